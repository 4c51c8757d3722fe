/*
 * Turns logic colours into theme colours and builds the pictures of the match and menus from
 * geometric shapes, with no image files. A picture takes one of two routes: several coloured
 * shapes go through LayeredSprite into a LayeredArt, which blends them when a raster is asked for,
 * while a single shape that the image will tint goes to hub::ShapeSprite. Coordinates are shares
 * of the picture's height with y up, so nothing here depends on pixels. Pictures that differ by
 * colour, face or state carry that difference in their key.
 */
#include "ludo/scenes/ludo_art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/hub/hub_art.h"
#include "platform/ui/theme.h"

namespace ludo::art {
namespace {

using platform::Vector2;

// Holds its layers by value, so a sprite stays drawable after the shapes built in the calling
// function are gone. Rasterize is const and reads the layers without changing them, so one art can
// be drawn at several sizes.
class LayeredArt final : public platform::SpriteArt {
 public:
  LayeredArt(std::string key, Layers layers, float aspect)
      : platform::SpriteArt(std::move(key)), layers_(std::move(layers)), aspect_(aspect) {}

  platform::PixelSize RasterSize(Vector2 drawnPixels) const override {
    // The tighter of the two drawn sides sets the height: with aspect 2 and a 300 by 100 area,
    // min(100, 150) gives 100 to the bucket. The width then follows from the bucketed height,
    // which keeps the raster at the aspect, and is at least 1 for very narrow art.
    const int height = platform::RasterBucket(std::min(drawnPixels.y, drawnPixels.x / aspect_));
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * aspect_))),
            height};
  }
  float aspect() const override { return aspect_; }
  bool keepsAspect() const override { return true; }
  // Each layer's coverage, in its colour, over what the earlier layers painted.
  void Rasterize(platform::RgbaImage& image, float) const override {
    // One shape unit is the full image height, also for wide art, where x runs from 0 to the
    // aspect.
    const float unit = static_cast<float>(image.height);
    platform::RgbaImage coverage(image.width, image.height);
    for (const auto& [shape, colour] : layers_) {
      platform::RasterizeShape(shape, coverage, unit);
      for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const float source = colour.a * static_cast<float>(coverage.pixels[i + 3]) / 255.0f;
        // Besides saving work, this skip keeps the division below defined: past it source is above
        // 0, so alpha is too, even on an empty pixel.
        if (source <= 0) continue;
        std::uint8_t* out = &image.pixels[i];
        const float below = static_cast<float>(out[3]) / 255.0f;
        const float alpha = source + below * (1 - source);
        const float channels[3] = {colour.r, colour.g, colour.b};
        for (int c = 0; c < 3; ++c) {
          const float under = static_cast<float>(out[c]) / 255.0f;
          // Pixels hold straight, not premultiplied, colour, so the weighted sum is divided by the
          // new alpha. A channel of 1 at source 0.5 over 0 at alpha 0.5 gives alpha 0.75 and 0.5 /
          // 0.75 = 0.667, stored as 170. On an empty pixel the layer's own colour comes out
          // unchanged.
          const float mixed = (channels[c] * source + under * below * (1 - source)) / alpha;
          out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
        }
        out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
      }
    }
  }

 private:
  Layers layers_;
  float aspect_;
};

platform::Sprite Switch(bool on) {
  const platform::Color track = on ? platform::Theme::kSuccess : platform::Theme::kLines;
  platform::Shape body;
  // The box is 2 units wide, centred on x = 1. The corner radius equals the half height, 0.44, so
  // the track ends in half circles, and the two knob places, 0.56 and 1.44, mirror each other
  // about that centre.
  body.Box({1, 0.5f}, {0.92f, 0.44f}, 0.44f);
  platform::Shape knob;
  knob.Circle({on ? 1.44f : 0.56f, 0.5f}, 0.34f);
  return LayeredSprite(on ? "ludo:switch_on" : "ludo:switch_off",
                       {{body, track}, {knob, platform::Theme::kSurface}}, 2);
}

// Pip places of each face in the unit square (y up).
std::vector<Vector2> Pips(int face) {
  // Three lines each way carry every face. The step of 0.23 must stay above the pip diameter of
  // 0.19 that DiceFace draws, or the columns of three on face 6 would merge.
  constexpr float lo = 0.27f, mid = 0.5f, hi = 0.73f;
  switch (face) {
    case 1:
      return {{mid, mid}};
    case 2:
      return {{lo, hi}, {hi, lo}};
    case 3:
      return {{lo, hi}, {mid, mid}, {hi, lo}};
    case 4:
      return {{lo, hi}, {hi, hi}, {lo, lo}, {hi, lo}};
    case 5:
      return {{lo, hi}, {hi, hi}, {mid, mid}, {lo, lo}, {hi, lo}};
    case 6:
      return {{lo, hi}, {hi, hi}, {lo, mid}, {hi, mid}, {lo, lo}, {hi, lo}};
    default:
      // Face 0 lands here, and without pips DiceFace gets an empty shape: the blank face.
      return {};
  }
}

}  // namespace

platform::Color ColourOf(Ludo_PEG_COLOR color) {
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return platform::Theme::kDanger;
    case Ludo_PEG_COLOR::GREEN:
      return platform::Theme::kSuccess;
    case Ludo_PEG_COLOR::YELLOW:
      return platform::Color::FromBytes(0xF4, 0xC0, 0x1E);
    case Ludo_PEG_COLOR::BLUE:
      // Blue leaves the switch for the shared return, which gives the function a result on every
      // path.
      break;
  }
  return platform::Theme::kPrimary;
}

platform::Color Darker(platform::Color color) {
  // A channel of 0.5 becomes 0.36 here and 0.86 in Lighter. The input's alpha is put back at the
  // end, so the mix with an opaque colour cannot change how translucent the shade is.
  return platform::Color::Lerp(color, platform::Color::Black(), 0.28f).WithAlpha(color.a);
}

platform::Color Lighter(platform::Color color) {
  return platform::Color::Lerp(color, platform::Color::White(), 0.72f).WithAlpha(color.a);
}

namespace {

std::string ColourKey(Ludo_PEG_COLOR color) {
  return std::to_string(ColourOrderIndex(color));
}

platform::Sprite PanelArt(Ludo_PEG_COLOR color) {
  const platform::Color colour = ColourOf(color);
  const float width = kSeatPanelAspect;
  platform::Shape body;
  // Box takes a centre and half extents, so this leaves a margin of 0.02 on all four sides; the
  // outline sits 0.06 further in.
  body.Box({width / 2, 0.5f}, {width / 2 - 0.02f, 0.48f}, 0.2f);
  platform::Shape shine;
  shine.Box({width / 2, 0.5f}, {width / 2 - 0.08f, 0.42f}, 0.16f).Outline(0.012f);
  return LayeredSprite("ludo:panel" + ColourKey(color),
                       {{body, colour}, {std::move(shine), Lighter(colour).WithAlpha(0.6f)}},
                       width);
}

platform::Sprite TileArt(Ludo_PEG_COLOR color) {
  return RoundedSquare("ludo:tile" + ColourKey(color), ColourOf(color), 0.11f);
}

platform::Sprite PegArt(Ludo_PEG_COLOR color) {
  const platform::Color colour = ColourOf(color);
  const Vector2 middle{0.5f, 0.5f};
  // The discs share a centre and are painted from the largest to the smallest, so each shows as a
  // band around the next: 0.07 of rim, then 0.09 of the darker edge. Another order would hide the
  // smaller ones.
  platform::Shape rim, edge, face, crown;
  rim.Circle(middle, 0.5f);
  edge.Circle(middle, 0.43f);
  face.Circle(middle, 0.34f);
  crown.Ring(middle, 0.14f, 0.035f);
  return LayeredSprite("ludo:peg" + ColourKey(color), {{rim, platform::Theme::kSurface},
                                                       {edge, Darker(colour)},
                                                       {face, colour},
                                                       {crown, platform::Color::White()}});
}

}  // namespace

platform::Sprite RoundedSquare(const std::string& key, platform::Color colour, float radius) {
  platform::Shape square;
  // Half extents of 0.5 fill the whole square without a margin, so the picture reaches the edges
  // of its image.
  square.Box({0.5f, 0.5f}, {0.5f, 0.5f}, radius);
  return LayeredSprite(key, {{square, colour}});
}

std::vector<platform::Sprite> ArtSet(Ludo_PEG_COLOR color) {
  // The order must match kPanelEntry, kTileEntry and kPegEntry, by which the set is indexed.
  return {PanelArt(color), TileArt(color), PegArt(color)};
}

platform::Sprite BaseArt(Ludo_PEG_COLOR color) {
  const platform::Color colour = ColourOf(color);
  platform::Shape house, yard, spots;
  house.Box({0.5f, 0.5f}, {0.47f, 0.47f}, 0.1f);
  yard.Box({0.5f, 0.5f}, {0.34f, 0.34f}, 0.08f);
  // Four discs in one shape, as they share a colour. They span 0.24 to 0.44 and 0.56 to 0.76,
  // inside the yard's 0.16 to 0.84.
  for (float x : {0.34f, 0.66f}) {
    for (float y : {0.34f, 0.66f})
      spots.Circle({x, y}, 0.1f);
  }
  return LayeredSprite("ludo:base" + ColourKey(color),
                       {{house, colour}, {yard, platform::Theme::kSurface}, {spots, colour}});
}

platform::Sprite WinnerArt(Ludo_PEG_COLOR color) {
  const platform::Color colour = ColourOf(color);
  platform::Shape peg, head, crown, band;
  peg.Polygon({{0.26f, 0.08f}, {0.74f, 0.08f}, {0.6f, 0.5f}, {0.4f, 0.5f}}, 0.03f);
  head.Circle({0.5f, 0.56f}, 0.17f);
  crown.Polygon({{0.3f, 0.74f},
                 {0.7f, 0.74f},
                 {0.74f, 0.95f},
                 {0.61f, 0.84f},
                 {0.5f, 0.97f},
                 {0.39f, 0.84f},
                 {0.26f, 0.95f}});
  band.Box({0.5f, 0.14f}, {0.26f, 0.04f}, 0.02f);
  return LayeredSprite(
      "ludo:winner" + ColourKey(color),
      {{peg, colour}, {head, colour}, {band, Darker(colour)}, {crown, platform::Theme::kAccent}});
}

platform::Sprite LayeredSprite(const std::string& key, Layers layers, float aspect) {
  return platform::Sprite(std::make_shared<LayeredArt>(key, std::move(layers), aspect));
}

platform::Sprite DiceFace(int face) {
  platform::Shape shape;
  for (Vector2 pip : Pips(face))
    shape.Circle(pip, 0.095f);
  return hub::ShapeSprite("ludo:dice" + std::to_string(face), shape);
}

platform::Sprite CentreTriangle(Ludo_PEG_COLOR color) {
  const Vector2 middle{0.5f, 0.5f};
  std::vector<Vector2> points;
  // Each triangle rests on one side, red left, green top, yellow right and blue bottom, and the
  // four together fill the square without overlap.
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      points = {{0, 0}, {0, 1}, middle};
      break;
    case Ludo_PEG_COLOR::GREEN:
      points = {{0, 1}, {1, 1}, middle};
      break;
    case Ludo_PEG_COLOR::YELLOW:
      points = {{1, 1}, {1, 0}, middle};
      break;
    case Ludo_PEG_COLOR::BLUE:
      points = {{1, 0}, {0, 0}, middle};
      break;
  }
  platform::Shape shape;
  shape.Polygon(std::move(points));
  return hub::ShapeSprite("ludo:centre" + std::to_string(static_cast<int>(color)), shape);
}

platform::Sprite ArrowRight() {
  platform::Shape shape;
  shape.Polygon({{0.2f, 0.2f}, {0.85f, 0.5f}, {0.2f, 0.8f}, {0.36f, 0.5f}}, 0.04f);
  return hub::ShapeSprite("ludo:arrow", shape);
}

platform::Sprite Sunburst() {
  constexpr int kRays = 12;
  constexpr float kPi = 3.14159265f;
  const Vector2 middle{0.5f, 0.5f};
  platform::Shape shape;
  for (int ray = 0; ray < kRays; ++ray) {
    const float angle = 2 * kPi * static_cast<float>(ray) / kRays;
    // Each ray widens outwards to a little more than half its share of the turn.
    const float inner = kPi / kRays / 6;
    // Both values are half angles: with 12 rays, 30 degrees apart, a ray is 5 degrees wide at its
    // inner end and about 16.7 at the outer.
    const float outer = kPi / kRays / 1.8f;
    auto at = [&](float a, float r) {
      return Vector2{middle.x + r * std::cos(a), middle.y + r * std::sin(a)};
    };
    shape.Polygon({at(angle - inner, 0.1f), at(angle - outer, 0.5f), at(angle + outer, 0.5f),
                   at(angle + inner, 0.1f)});
  }
  // The hub's radius of 0.16 covers the rays' blunt inner ends at 0.1 and joins them into one
  // figure.
  shape.Circle(middle, 0.16f);
  return hub::ShapeSprite("ludo:sunburst", shape);
}

platform::Sprite ThemeSwatch() {
  const Vector2 middle{0.5f, 0.5f};
  constexpr float kRadius = 0.42f;
  // Quarters anticlockwise from the upper right: green, red, blue, yellow, as the board.
  const Ludo_PEG_COLOR quarters[] = {Ludo_PEG_COLOR::GREEN, Ludo_PEG_COLOR::RED,
                                     Ludo_PEG_COLOR::BLUE, Ludo_PEG_COLOR::YELLOW};
  Layers layers;
  for (int q = 0; q < 4; ++q) {
    platform::Shape quarter;
    quarter.Circle(middle, kRadius);
    // A quarter is a whole disc minus two boxes, each covering half of the square. For q = 0 both
    // signs are -1, so the boxes take the left and lower halves and leave the upper right.
    const float sx = q == 0 || q == 3 ? -1.0f : 1.0f;  // the side to cut away
    const float sy = q >= 2 ? 1.0f : -1.0f;
    quarter.Box({middle.x + sx * 0.5f, 0.5f}, {0.5f, 0.6f}, 0, 0, platform::Shape::Op::Subtract);
    quarter.Box({0.5f, middle.y + sy * 0.5f}, {0.6f, 0.5f}, 0, 0, platform::Shape::Op::Subtract);
    layers.emplace_back(std::move(quarter), ColourOf(quarters[q]));
  }
  // Painted last, so it lies over the outer edges of the quarters.
  platform::Shape rim;
  rim.Ring(middle, kRadius, 0.035f);
  layers.emplace_back(std::move(rim), platform::Theme::kSurface);
  return LayeredSprite("ludo:theme_swatch", std::move(layers));
}

platform::Sprite SwitchOn() {
  return Switch(true);
}

platform::Sprite SwitchOff() {
  return Switch(false);
}

}  // namespace ludo::art
