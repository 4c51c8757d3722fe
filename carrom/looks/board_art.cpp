/*
 * Paints the carrom boards from code: two fixed tables of colours, and a painter that turns one
 * entry into a sprite. Shapes are laid out in board units and converted to the picture's unit
 * square by U, L and At, so the lines and pockets follow the constants of board_geometry.
 * BoardPicture stacks its layers from the frame up to the centre design; the order matters,
 * because later shapes cover earlier ones.
 */
#include <cmath>

#include "carrom/common/board_geometry.h"
#include "carrom/looks/look_catalogue.h"
#include "carrom/looks/painted_art.h"

namespace carrom::looks {
namespace {

using platform::Color;
using platform::Vector2;

// World units on the board to the picture's unit square.
float U(float world) {
  // The board's middle lands on 0.5, and the frame's two edges at -kFrame and kFrame land on 0 and
  // 1.
  return (world + board::kFrame) / (2 * board::kFrame);
}
// Converts a length, which unlike a position in U needs no shift: the full width of 2 x kFrame
// becomes 1.
float L(float world) {
  return world / (2 * board::kFrame);
}
Vector2 At(float x, float z) {
  return {U(x), U(z)};
}

// Adds the one pocket colour that all boards share. The values are given by position, so their
// order must match the fields of BoardLook.
BoardLook Look(const char* name, Color frame, Color surface, Color lines, Color accent, int pattern,
               Color background) {
  return {name, frame, surface, lines, accent, Color::FromBytes(24, 20, 18), pattern, background};
}

// Splits a 0xRRGGBB number into its bytes: 0xC0392B gives 192, 57 and 43.
Color Hex(int rgb) {
  return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A player's baseline along x (horizontal) or z: two lines and a circle at each end.
void Baseline(PaintedPicture& picture, const BoardLook& look, float offset, bool alongX) {
  const float half = board::kSliderRange;
  const float gap = board::kBaselineHalfGap;
  const float stroke = L(0.025f);
  // The two lines run one gap to either side of the baseline's middle, so the end circles, whose
  // radius is the same gap, touch both of them.
  for (float side : {-gap, gap}) {
    const Vector2 from = alongX ? At(-half, offset + side) : At(offset + side, -half);
    const Vector2 to = alongX ? At(half, offset + side) : At(offset + side, half);
    picture.Line(from, to, stroke, look.lines);
  }
  for (float end : {-half, half}) {
    const Vector2 center = alongX ? At(end, offset) : At(offset, end);
    // The filled circle comes after the lines and covers their ends; its outline follows, or the
    // fill would hide the outline's inner half.
    picture.Circle(center, L(gap), look.accent);
    picture.Ring(center, L(gap), stroke, look.lines);
  }
}

// The arrow from a corner toward the middle, with the ring it points at.
void CornerArrow(PaintedPicture& picture, const BoardLook& look, float sx, float sz) {
  const float stroke = L(0.022f);
  // With sx and sz at -1 or 1, one set of numbers serves all four corners: for -1 and 1 the arrow
  // runs from (-2.75, 2.75) to (-1.6, 1.6).
  const Vector2 tail = At(sx * 2.75f, sz * 2.75f);
  const Vector2 head = At(sx * 1.6f, sz * 1.6f);
  picture.Line(tail, head, stroke, look.lines);
  const Vector2 barb = At(sx * 1.6f, sz * 1.6f);
  // Both barbs start at the head and run back 0.25 toward the corner, one along x and one along z,
  // which puts them at 45 degrees to the shaft.
  picture.Line(barb, At(sx * 1.85f, sz * 1.6f), stroke, look.lines);
  picture.Line(barb, At(sx * 1.6f, sz * 1.85f), stroke, look.lines);
  picture.Ring(At(sx * 2.2f, sz * 2.2f), L(0.18f), stroke, look.lines);
}

// Draws two rings, then the design chosen by the look's pattern, and last the small disc, which
// has to come after the design to cover the point where its lines meet.
void Centre(PaintedPicture& picture, const BoardLook& look) {
  const Vector2 middle = At(0, 0);
  const float stroke = L(0.025f);
  picture.Ring(middle, L(0.95f), stroke, look.lines);
  picture.Ring(middle, L(0.85f), stroke * 0.6f, look.lines);
  // The remainder brings larger pattern numbers back to the four designs: 5 draws the rings, as 1
  // does.
  switch (look.pattern % 4) {
    case 0: {  // an eight-pointed star
      std::vector<Vector2> points;
      // Sixteen corners, 22.5 degrees apart, take turns between the tips at 0.8 and the notches at
      // 0.34, which gives eight points.
      for (int k = 0; k < 16; ++k) {
        const float angle = static_cast<float>(k) * platform::kPi / 8;
        const float reach = L(k % 2 == 0 ? 0.8f : 0.34f);
        points.push_back({middle.x + reach * std::cos(angle), middle.y + reach * std::sin(angle)});
      }
      platform::Shape star;
      star.Polygon(points);
      // The rectangle spans 0.8 each way from the middle, as far as the tips reach; a longer tip
      // needs a larger rectangle.
      picture.Add(star, look.accent.WithAlpha(0.85f),
                  {middle.x - L(0.8f), middle.y - L(0.8f), L(1.6f), L(1.6f)});
      break;
    }
    case 1:  // rings
      for (float r : {0.62f, 0.42f, 0.22f})
        picture.Ring(middle, L(r), stroke, look.accent);
      break;
    case 2:  // a flower of six petals
      // Each petal is a ring of radius 0.4 whose middle lies 0.4 from the centre, so all six pass
      // through the centre and reach out to 0.8, inside the 0.85 ring.
      for (int k = 0; k < 6; ++k) {
        const float angle = static_cast<float>(k) * platform::kPi / 3;
        picture.Ring({middle.x + L(0.4f) * std::cos(angle), middle.y + L(0.4f) * std::sin(angle)},
                     L(0.4f), stroke * 0.8f, look.accent);
      }
      break;
    default:  // a compass
      // Each line crosses the middle to both sides, so four of them at 45 degree steps make eight
      // directions.
      for (int k = 0; k < 4; ++k) {
        const float angle = static_cast<float>(k) * platform::kPi / 4;
        const Vector2 d{L(0.8f) * std::cos(angle), L(0.8f) * std::sin(angle)};
        picture.Line({middle.x - d.x, middle.y - d.y}, {middle.x + d.x, middle.y + d.y}, stroke,
                     look.accent);
      }
      break;
  }
  picture.Circle(middle, L(0.16f), look.accent);
  picture.Ring(middle, L(0.16f), stroke, look.lines);
}

}  // namespace

// The table is built at the first call and kept, so the returned reference stays valid afterwards.
// The pattern numbers run through 0 to 3 in turn, which gives neighbouring boards different
// centres.
const std::vector<BoardLook>& BoardSet1() {
  static const std::vector<BoardLook> boards = {
      Look("Classic", Hex(0x5A3A22), Hex(0xF1D9A7), Hex(0x3B2414), Hex(0xC0392B), 0, Hex(0x2E4057)),
      Look("Maple", Hex(0x7B4B2A), Hex(0xF6E3BC), Hex(0x4A2C17), Hex(0x2E86AB), 1, Hex(0x1B3B36)),
      Look("Walnut", Hex(0x3E2616), Hex(0xE2C290), Hex(0x2A170B), Hex(0xD35400), 2, Hex(0x3D2C5E)),
      Look("Teak", Hex(0x8E5B32), Hex(0xEFD3A0), Hex(0x5B3619), Hex(0x27AE60), 3, Hex(0x5C2A2A)),
      Look("Ebony", Hex(0x1E1B18), Hex(0xD8C8A8), Hex(0x1E1B18), Hex(0xB03A2E), 0, Hex(0x17313B)),
      Look("Birch", Hex(0xA57C52), Hex(0xFAF0DC), Hex(0x6B4A2B), Hex(0x8E44AD), 1, Hex(0x264653)),
      Look("Ocean", Hex(0x1D3557), Hex(0xDCEBF2), Hex(0x1D3557), Hex(0xE63946), 2, Hex(0x0B2027)),
      Look("Forest", Hex(0x2D4A2B), Hex(0xE4EBCF), Hex(0x2D4A2B), Hex(0xDDA15E), 3, Hex(0x3A2E1F)),
      Look("Royal", Hex(0x4A1E5C), Hex(0xF3E6F7), Hex(0x4A1E5C), Hex(0xF1C40F), 0, Hex(0x1F1D36)),
      Look("Desert", Hex(0x9C6B30), Hex(0xF7E2B5), Hex(0x7A4E1F), Hex(0x1A759F), 1, Hex(0x4A3B2A)),
      Look("Crimson", Hex(0x7D1D1D), Hex(0xF6DCCB), Hex(0x5C1010), Hex(0x1B4965), 2, Hex(0x2B1B17)),
      Look("Slate", Hex(0x37474F), Hex(0xE7ECEF), Hex(0x263238), Hex(0xFF7043), 3, Hex(0x1C2833)),
  };
  return boards;
}

// Kept like the first table. Neon and Lava have bright lines on a dark surface, so painting code
// cannot assume that a look's lines are darker than its surface.
const std::vector<BoardLook>& BoardSet2() {
  static const std::vector<BoardLook> boards = {
      Look("Neon", Hex(0x14142B), Hex(0x2A2A4A), Hex(0x00E5FF), Hex(0xFF2E88), 0, Hex(0x07071A)),
      Look("Jade", Hex(0x0F3D3E), Hex(0xD8F3E6), Hex(0x0F3D3E), Hex(0xE9C46A), 1, Hex(0x102A2B)),
      Look("Marble", Hex(0x5D5D5D), Hex(0xF4F4F2), Hex(0x3C3C3C), Hex(0xB8860B), 2, Hex(0x242424)),
      Look("Sunset", Hex(0x6D2E46), Hex(0xFDE2C8), Hex(0x6D2E46), Hex(0xF08A4B), 3, Hex(0x2D1E2F)),
      Look("Glacier", Hex(0x2B4C7E), Hex(0xEAF6FF), Hex(0x2B4C7E), Hex(0x5FA8D3), 0, Hex(0x16213E)),
      Look("Lava", Hex(0x2B0F0F), Hex(0x3D1F1A), Hex(0xFF6B35), Hex(0xFFD23F), 1, Hex(0x120606)),
  };
  return boards;
}

platform::Sprite BoardPicture(const BoardLook& look) {
  PaintedPicture picture;
  platform::Shape frame;
  // Box takes half sizes: 0.5 each way from the middle fills the whole unit square.
  frame.Box({0.5f, 0.5f}, {0.5f, 0.5f}, L(0.18f));
  picture.Add(frame, look.frame);
  platform::Shape edge;
  // Reaches 0.06 beyond the surface on each side. The surface painted over it leaves that much
  // visible as a rim, in the frame's colour taken 35 percent toward black.
  edge.Box({0.5f, 0.5f}, {L(board::kField + 0.06f), L(board::kField + 0.06f)}, L(0.05f));
  picture.Add(edge, Color::Lerp(look.frame, Color::Black(), 0.35f));
  platform::Shape surface;
  surface.Box({0.5f, 0.5f}, {L(board::kField), L(board::kField)}, L(0.02f));
  picture.Add(surface, look.surface);
  for (float sx : {-1.0f, 1.0f}) {
    for (float sz : {-1.0f, 1.0f}) {
      const Vector2 spot = At(sx * board::kPocketSpot, sz * board::kPocketSpot);
      // The wider circle goes first, so that 0.04 of it remains as a rim around the pocket.
      picture.Circle(spot, L(board::kPocketHole + 0.04f), look.lines);
      picture.Circle(spot, L(board::kPocketHole), look.pocket);
      CornerArrow(picture, look, sx, sz);
    }
  }
  // Two offsets with two directions each give the four players' baselines.
  for (float side : {-board::kBaseline, board::kBaseline}) {
    Baseline(picture, look, side, true);
    Baseline(picture, look, side, false);
  }
  Centre(picture, look);
  return picture.ToSprite("carrom:board:" + look.name);
}

}  // namespace carrom::looks
