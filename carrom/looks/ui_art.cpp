/*
 * Paints the carrom pictures in code: shapes are collected in a PaintedPicture, and ToSprite turns
 * them into a sprite under a text key. Positions are fractions of the picture with y growing
 * upwards, except that a track is twelve units long. Slider tracks and avatars are painted on the
 * first call, kept in function-local statics and handed out by reference, while the CPU avatar,
 * ring, glow and arrow are painted anew by each call.
 */
#include <string>

#include "carrom/looks/look_catalogue.h"
#include "carrom/looks/painted_art.h"

namespace carrom::looks {
namespace {

using platform::Color;
using platform::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};

// Splits 0xRRGGBB into its three bytes: 0x3B2A1F gives 59, 42 and 31. Bits above the lowest 24 are
// dropped.
Color Hex(int rgb) {
  return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A person's head and shoulders on a round backdrop.
platform::Sprite Person(const std::string& key, Color backdrop, Color figure) {
  PaintedPicture picture;
  picture.Circle(kMiddle, 0.5f, backdrop);
  platform::Shape body;
  body.Circle({0.5f, 0.12f}, 0.32f).Box({0.5f, -0.1f}, {0.5f, 0.1f});
  // The last argument is the rectangle to paint in, as x, y, width and height: the circle of
  // radius 0.32 round (0.5, 0.12) spans 0.18 to 0.82 across and tops out at 0.44.
  picture.Add(body, figure, {0.18f, 0, 0.64f, 0.44f});
  picture.Circle({0.5f, 0.6f}, 0.19f, figure);
  return picture.ToSprite(key);
}

// A slider track: a long rounded band with a pattern along it.
platform::Sprite Track(const std::string& key, Color band, Color mark, int pattern) {
  constexpr float kLength = 12;
  PaintedPicture picture;
  picture.SetAspect(kLength);
  platform::Shape shape;
  shape.Box({kLength / 2, 0.5f}, {kLength / 2, 0.5f}, 0.5f);
  picture.Add(shape, band, {0, 0, kLength, 1});
  // Marks sit half a unit apart from 0.5 to 11.5; starting at 1 and stopping before 24 keeps them
  // off the rounded ends.
  for (int k = 1; k < 24; ++k) {
    const float x = static_cast<float>(k) * kLength / 24;
    if (pattern == 0) {
      picture.Circle({x, 0.5f}, 0.12f, mark);
    } else if (pattern == 1) {
      picture.Line({x - 0.06f, 0.25f}, {x + 0.06f, 0.75f}, 0.05f, mark);
    } else {
      picture.Ring({x, 0.5f}, 0.16f, 0.04f, mark);
    }
  }
  return picture.ToSprite(key);
}

}  // namespace

const std::vector<platform::Sprite>& SliderBackgrounds() {
  static const std::vector<platform::Sprite> tracks = {
      Track("carrom:slider:0", Hex(0x3B2A1F), Hex(0xD9B98A), 0),
      Track("carrom:slider:1", Hex(0x1F3B4D), Hex(0x9BD1E5), 1),
      Track("carrom:slider:2", Hex(0x40234A), Hex(0xE0B0FF), 2),
      Track("carrom:slider:3", Hex(0x213A2A), Hex(0xA8E6B8), 0),
  };
  return tracks;
}

const std::vector<platform::Sprite>& Avatars() {
  static const std::vector<platform::Sprite> avatars = [] {
    const Color backdrops[] = {Hex(0x3D6DF2), Hex(0xE5484D), Hex(0x2EB67D), Hex(0xF5A524),
                               Hex(0x8E44AD), Hex(0x16A085), Hex(0xD35400), Hex(0x34495E),
                               Hex(0xC0392B), Hex(0x2980B9), Hex(0x27AE60), Hex(0x7F8C8D)};
    const Color figures[] = {Hex(0xFFE0B2), Hex(0xFFCCBC), Hex(0xD7CCC8), Hex(0xFFF3E0),
                             Hex(0xF8BBD0), Hex(0xB2DFDB), Hex(0xFFE0B2), Hex(0xCFD8DC),
                             Hex(0xFFECB3), Hex(0xD7CCC8), Hex(0xFFCCBC), Hex(0xF5F5F5)};
    std::vector<platform::Sprite> list;
    // The bound has to match both colour arrays, twelve entries each; a higher one would read past
    // their ends.
    for (int i = 0; i < 12; ++i) {
      list.push_back(Person("carrom:avatar:" + std::to_string(i), backdrops[i], figures[i]));
    }
    return list;
  }();
  return avatars;
}

platform::Sprite CpuAvatar() {
  PaintedPicture picture;
  picture.Circle(kMiddle, 0.5f, Hex(0x263238));
  platform::Shape head;
  head.Box({0.5f, 0.5f}, {0.27f, 0.22f}, 0.07f);
  picture.Add(head, Hex(0xB0BEC5), {0.2f, 0.25f, 0.6f, 0.5f});
  picture.Circle({0.4f, 0.54f}, 0.06f, Hex(0x00E5FF));
  picture.Circle({0.6f, 0.54f}, 0.06f, Hex(0x00E5FF));
  picture.Line({0.4f, 0.38f}, {0.6f, 0.38f}, 0.02f, Hex(0x37474F));
  // The antenna starts at the head's top edge, 0.5 + 0.22 = 0.72, and ends inside the bulb, which
  // reaches down to 0.82.
  picture.Line({0.5f, 0.72f}, {0.5f, 0.84f}, 0.02f, Hex(0xB0BEC5));
  picture.Circle({0.5f, 0.86f}, 0.04f, Hex(0xFF5252));
  return picture.ToSprite("carrom:avatar:cpu");
}

platform::Sprite PowerRing() {
  PaintedPicture picture;
  picture.Ring(kMiddle, 0.46f, 0.035f, Color::White());
  picture.Ring(kMiddle, 0.38f, 0.012f, Color::White().WithAlpha(0.6f));
  return picture.ToSprite("carrom:power_ring");
}

platform::Sprite Glow() {
  PaintedPicture picture;
  // Radii shrink from 0.5 to 0.35 in steps equal to the ring width while alpha climbs from 0.12 to
  // 0.62, so the glow brightens inwards.
  for (int k = 0; k < 6; ++k) {
    const float radius = 0.5f - 0.03f * static_cast<float>(k);
    picture.Ring(kMiddle, radius, 0.03f,
                 Color::White().WithAlpha(0.12f + 0.1f * static_cast<float>(k)));
  }
  return picture.ToSprite("carrom:glow");
}

platform::Sprite AimArrow() {
  PaintedPicture picture;
  platform::Shape arrow;
  arrow.Polygon({{0.44f, 0.55f},
                 {0.56f, 0.55f},
                 {0.56f, 0.8f},
                 {0.64f, 0.8f},
                 {0.5f, 1.0f},
                 {0.36f, 0.8f},
                 {0.44f, 0.8f}});
  picture.Add(arrow, Color::White(), {0.3f, 0.5f, 0.4f, 0.5f});
  return picture.ToSprite("carrom:aim_arrow");
}

}  // namespace carrom::looks
