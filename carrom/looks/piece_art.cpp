/*
 * Paints the strikers and the coins from two tables of colours. Each picture function looks up its
 * row, falls back to row 0 for an index outside the table, and stacks shapes from the outer rim
 * inwards on the unit square. The finished sprite gets a key made of the piece's kind and its
 * number. The tables are built on first use and returned by reference, so a looked-up row stays
 * valid while the picture is painted.
 */
#include <cmath>
#include <string>

#include "carrom/looks/look_catalogue.h"
#include "carrom/looks/painted_art.h"

namespace carrom::looks {
namespace {

using platform::Color;
using platform::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};

// Takes 0xRRGGBB: 0x3D6DF2 gives the bytes 61, 109 and 242.
Color Hex(int rgb) {
  return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Lerp may blend alpha along with the colour, so the original alpha is put back afterwards. With
// 0.35, a channel of 1.0 drops to 0.65.
Color Shade(Color color, float towardBlack) {
  return Color::Lerp(color, Color::Black(), towardBlack).WithAlpha(color.a);
}

Color Light(Color color, float towardWhite) {
  return Color::Lerp(color, Color::White(), towardWhite).WithAlpha(color.a);
}

// Angle 0 points right and angles grow anticlockwise, as y runs upwards. A radius of 0.5 touches
// the edge of the picture.
Vector2 Polar(float radius, float radians) {
  return {kMiddle.x + radius * std::cos(radians), kMiddle.y + radius * std::sin(radians)};
}

// A star of `points` tips between two radii about the middle.
platform::Shape Star(int points, float outer, float inner, float turn = 0) {
  std::vector<Vector2> corners;
  for (int k = 0; k < 2 * points; ++k) {
    // Tips and notches alternate, so neighbouring corners are half a tip apart: 12 points give 24
    // corners at 15 degrees each. Even corners take the outer radius, which puts the first tip at
    // angle `turn`.
    const float angle = turn + static_cast<float>(k) * platform::kPi / static_cast<float>(points);
    corners.push_back(Polar(k % 2 == 0 ? outer : inner, angle));
  }
  platform::Shape shape;
  shape.Polygon(corners);
  return shape;
}

// Draws the tier's emblem on the striker's face. No shape reaches further than 0.35 from the
// middle, which keeps it within the face of radius 0.4 that StrikerPicture paints first.
void Emblem(PaintedPicture& picture, const StrikerLook& look, int variant) {
  switch (look.tier) {
    case 0:  // plain rings
      picture.Ring(kMiddle, 0.3f, 0.025f, look.emblem);
      // Only this tier uses the variant: the disc's radius is 0.1, 0.13 or 0.16, well inside the
      // ring, whose inner edge is at 0.275.
      picture.Circle(kMiddle, 0.1f + 0.03f * static_cast<float>(variant), look.emblem);
      break;
    case 1: {  // a crescent moon
      platform::Shape moon;
      // The circle cut away sits up and to the right of the middle, so the crescent that remains
      // lies to the lower left.
      moon.Circle(kMiddle, 0.26f).Circle({0.6f, 0.58f}, 0.22f, platform::Shape::Op::Subtract);
      picture.Add(moon, look.emblem);
      break;
    }
    case 2:  // a globe
      picture.Circle(kMiddle, 0.27f, look.emblem);
      // The outline, cross and inner ring use the face colour, so they look like gaps in the
      // emblem. The order matters, since the disc would cover them if it came later.
      picture.Ring(kMiddle, 0.27f, 0.02f, look.face);
      picture.Line({0.23f, 0.5f}, {0.77f, 0.5f}, 0.018f, look.face);
      picture.Line({0.5f, 0.23f}, {0.5f, 0.77f}, 0.018f, look.face);
      picture.Ring({0.5f, 0.5f}, 0.14f, 0.016f, look.face);
      break;
    case 3:  // a sun with rays
      picture.Add(Star(12, 0.33f, 0.22f), look.emblem);
      picture.Circle(kMiddle, 0.18f, Light(look.emblem, 0.3f));
      break;
    // Takes tier 4 and any value without a case of its own.
    default: {  // the dragon's claw marks
      for (int k = 0; k < 3; ++k) {
        // The marks are centred at x = 0.36, 0.50 and 0.64, and each leans right by 0.12 from
        // bottom to top.
        const float x = 0.36f + 0.14f * static_cast<float>(k);
        picture.Line({x - 0.06f, 0.28f}, {x + 0.06f, 0.72f}, 0.03f, look.emblem);
      }
      picture.Ring(kMiddle, 0.33f, 0.02f, look.emblem);
      break;
    }
  }
}

platform::Sprite Coin(const std::string& key, Color body, Color ring, int pattern) {
  PaintedPicture picture;
  // The darker disc is larger by 0.04, and that difference shows as a rim around the body.
  picture.Circle(kMiddle, 0.5f, Shade(body, 0.35f));
  picture.Circle(kMiddle, 0.46f, body);
  // The remainder maps larger pattern numbers onto the four designs, so 5 would draw the same as
  // 1.
  switch (pattern % 4) {
    case 0:
      picture.Ring(kMiddle, 0.33f, 0.035f, ring);
      picture.Ring(kMiddle, 0.18f, 0.03f, ring);
      break;
    case 1:
      picture.Ring(kMiddle, 0.3f, 0.06f, ring);
      break;
    case 2:
      for (int k = 0; k < 8; ++k)
        picture.Circle(Polar(0.3f, static_cast<float>(k) * platform::kPi / 4), 0.05f, ring);
      break;
    default:
      picture.Add(Star(6, 0.3f, 0.15f), ring);
      break;
  }
  // A faint highlight at the upper left, painted last so that it also lies over the pattern. At
  // alpha 0.25 it lifts a channel of 0 to 0.25.
  picture.Circle({0.38f, 0.64f}, 0.09f, Color::White().WithAlpha(0.25f));
  return picture.ToSprite(key);
}

}  // namespace

const std::vector<StrikerLook>& Strikers() {
  // Row order carries meaning: a row's position is its shop index, and StrikerPicture relies on
  // three rows per tier to number the variants. Moving a row changes which striker an index shows.
  static const std::vector<StrikerLook> strikers = {
      {Hex(0xB0B7C3), Hex(0xF4F6FB), Hex(0x3D6DF2), 0},
      {Hex(0xC9A227), Hex(0xFFF8E1), Hex(0xC0392B), 0},
      {Hex(0x2E7D32), Hex(0xF1F8E9), Hex(0x1B5E20), 0},
      {Hex(0x546E7A), Hex(0xECEFF1), Hex(0xB0BEC5), 1},
      {Hex(0x283593), Hex(0xE8EAF6), Hex(0xFFD54F), 1},
      {Hex(0x4A148C), Hex(0xF3E5F5), Hex(0xE1BEE7), 1},
      {Hex(0x1565C0), Hex(0xE3F2FD), Hex(0x43A047), 2},
      {Hex(0x00695C), Hex(0xE0F2F1), Hex(0x1E88E5), 2},
      {Hex(0x5D4037), Hex(0xEFEBE9), Hex(0x26A69A), 2},
      {Hex(0xEF6C00), Hex(0xFFF3E0), Hex(0xFFB300), 3},
      {Hex(0xD84315), Hex(0xFBE9E7), Hex(0xFFCA28), 3},
      {Hex(0xF9A825), Hex(0xFFFDE7), Hex(0xFF7043), 3},
      {Hex(0xB71C1C), Hex(0x2B0A0A), Hex(0xFF5252), 4},
      {Hex(0x1B5E20), Hex(0x0B1F0C), Hex(0x76FF03), 4},
      {Hex(0x311B92), Hex(0x120A2E), Hex(0xE040FB), 4},
  };
  return strikers;
}

platform::Sprite StrikerPicture(int index) {
  const std::vector<StrikerLook>& all = Strikers();
  // The index is corrected before the key is built, so a number outside the table shares both the
  // look and the key of striker 0.
  if (index < 0 || index >= static_cast<int>(all.size())) index = 0;
  const StrikerLook& look = all[static_cast<std::size_t>(index)];
  PaintedPicture picture;
  picture.Circle(kMiddle, 0.5f, Shade(look.rim, 0.3f));
  picture.Circle(kMiddle, 0.46f, look.rim);
  picture.Circle(kMiddle, 0.4f, look.face);
  // With three strikers to a tier, the remainder is the place within the tier: index 2 is variant
  // 2 of tier 0 and gets the largest disc.
  Emblem(picture, look, index % 3);
  picture.Circle({0.36f, 0.66f}, 0.08f, Color::White().WithAlpha(0.3f));
  return picture.ToSprite("carrom:striker:" + std::to_string(index));
}

const std::vector<PuckSetLook>& PuckSets() {
  // Values fill PuckSetLook in the order its fields are declared: the black, white and queen
  // bodies, their rings in the same order, then the pattern. Inserting a field in the struct would
  // shift these columns.
  static const std::vector<PuckSetLook> sets = {
      {Hex(0x222222), Hex(0xF3E9D2), Hex(0xC62828), Hex(0x555555), Hex(0xC9B68F), Hex(0xFFCDD2), 0},
      {Hex(0x3E2723), Hex(0xFFF3E0), Hex(0xD81B60), Hex(0x795548), Hex(0xD7B98E), Hex(0xF8BBD0), 1},
      {Hex(0x0D47A1), Hex(0xE3F2FD), Hex(0xFFC107), Hex(0x42A5F5), Hex(0x90CAF9), Hex(0xFFF176), 2},
      {Hex(0x1B5E20), Hex(0xF1F8E9), Hex(0xE65100), Hex(0x66BB6A), Hex(0xAED581), Hex(0xFFB74D), 3},
      {Hex(0x4A148C), Hex(0xF3E5F5), Hex(0x00BFA5), Hex(0xAB47BC), Hex(0xCE93D8), Hex(0x64FFDA), 0},
      {Hex(0x263238), Hex(0xECEFF1), Hex(0xFF5252), Hex(0x78909C), Hex(0xB0BEC5), Hex(0xFF8A80), 1},
      {Hex(0xB71C1C), Hex(0xFFEBEE), Hex(0x212121), Hex(0xE57373), Hex(0xEF9A9A), Hex(0x757575), 2},
      {Hex(0x004D40), Hex(0xE0F7FA), Hex(0xFFD600), Hex(0x26A69A), Hex(0x80DEEA), Hex(0xFFFF8D), 3},
      {Hex(0x311B92), Hex(0xFFF8E1), Hex(0xF50057), Hex(0x7C4DFF), Hex(0xFFE082), Hex(0xFF80AB), 0},
      {Hex(0x3E2723), Hex(0xFFFDE7), Hex(0x2962FF), Hex(0xA1887F), Hex(0xFFF59D), Hex(0x82B1FF), 1},
      {Hex(0x1A237E), Hex(0xFCE4EC), Hex(0x00C853), Hex(0x5C6BC0), Hex(0xF48FB1), Hex(0xB9F6CA), 2},
      {Hex(0x212121), Hex(0xFAFAFA), Hex(0xFFAB00), Hex(0xFFD740), Hex(0xBDBDBD), Hex(0xFFE57F), 3},
  };
  return sets;
}

namespace {
// Returns a row of the static table, so the reference outlives the call. A number outside the
// table gives set 0.
const PuckSetLook& SetAt(int set) {
  const std::vector<PuckSetLook>& all = PuckSets();
  if (set < 0 || set >= static_cast<int>(all.size())) set = 0;
  return all[static_cast<std::size_t>(set)];
}
}  // namespace

platform::Sprite BlackCoinPicture(int set) {
  const PuckSetLook& look = SetAt(set);
  // The kind is part of the key because the three pieces of a set share a number but not a look.
  return Coin("carrom:black:" + std::to_string(set), look.black, look.blackRing, look.pattern);
}

platform::Sprite WhiteCoinPicture(int set) {
  const PuckSetLook& look = SetAt(set);
  return Coin("carrom:white:" + std::to_string(set), look.white, look.whiteRing, look.pattern);
}

platform::Sprite QueenPicture(int set) {
  const PuckSetLook& look = SetAt(set);
  // The queen has a ring colour of her own but shares the set's pattern with the other pieces.
  return Coin("carrom:queen:" + std::to_string(set), look.queen, look.queenRing, look.pattern);
}

}  // namespace carrom::looks
