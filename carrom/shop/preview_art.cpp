/*
 * Paints the preview's layers in a unit square whose middle is (0.5, 0.5), so positions and radii
 * are fractions of the picture's side. The list functions paint their pictures on the first call
 * and hand out the same vector afterwards, while the pockets are painted on each call.
 */
#include "carrom/shop/preview_art.h"

#include <cmath>
#include <string>

#include "carrom/looks/painted_art.h"

namespace carrom::preview_art {
namespace {

using platform::Color;
using platform::Vector2;

constexpr Vector2 kMiddle{0.5f, 0.5f};
constexpr float kPocket = 0.39f;  // the pockets' distance from the middle
constexpr float kPi = 3.14159265f;

platform::Sprite Base(Color frame, Color surface, const std::string& key) {
  PaintedPicture picture;
  platform::Shape outer;
  outer.Box(kMiddle, {0.5f, 0.5f}, 0.05f);
  picture.Add(outer, frame);
  // Added after the frame, the smaller field covers its middle and leaves the frame's colour as a
  // border.
  platform::Shape field;
  field.Box(kMiddle, {0.44f, 0.44f}, 0.01f);
  picture.Add(field, surface);
  return picture.ToSprite("carrom:preview:base:" + key);
}

// Draws one side's motif four times, turned by a quarter each time. A kind other than 0 or 1 gets
// the third motif.
platform::Sprite Design(int kind, Color ink) {
  PaintedPicture picture;
  for (int side = 0; side < 4; ++side) {
    const float angle = static_cast<float>(side) * kPi / 2;
    const Vector2 along{std::cos(angle), std::sin(angle)};
    const Vector2 across{-along.y, along.x};
    // Maps a step outwards (a) and a step sideways (b) to a point of the picture. For side 1 the
    // outward direction is (0, 1) and the sideways one (-1, 0), so at(0.3, -0.22) lands on (0.72,
    // 0.8).
    const auto at = [&](float a, float b) {
      return Vector2{0.5f + along.x * a + across.x * b, 0.5f + along.y * a + across.y * b};
    };
    if (kind == 0) {
      picture.Line(at(0.3f, -0.22f), at(0.3f, 0.22f), 0.004f, ink);
      picture.Line(at(0.34f, -0.22f), at(0.34f, 0.22f), 0.004f, ink);
    } else if (kind == 1) {
      picture.Line(at(0.18f, 0.18f), at(0.3f, 0.3f), 0.005f, ink);
      picture.Ring(at(0.32f, 0), 0.025f, 0.004f, ink);
    } else {
      picture.Ring(at(0.3f, -0.2f), 0.02f, 0.004f, ink);
      picture.Ring(at(0.3f, 0.2f), 0.02f, 0.004f, ink);
      // The line ends at 0.18 because the rings, centred at 0.2 with radius 0.02, begin there.
      picture.Line(at(0.3f, -0.18f), at(0.3f, 0.18f), 0.006f, ink);
    }
  }
  return picture.ToSprite("carrom:preview:design:" + std::to_string(kind));
}

platform::Sprite Mandala(int kind, Color ink, Color fill) {
  PaintedPicture picture;
  picture.Ring(kMiddle, 0.14f, 0.005f, ink);
  const int petals = kind == 0 ? 8 : 12;
  for (int i = 0; i < petals; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(petals);
    // Petals stay inside the 0.14 ring: 0.09 + 0.03 reaches 0.12 for kind 0, and 0.11 + 0.018
    // reaches 0.128 for the other.
    const float r = kind == 0 ? 0.09f : 0.11f;
    picture.Circle({0.5f + r * std::cos(angle), 0.5f + r * std::sin(angle)},
                   kind == 0 ? 0.03f : 0.018f, fill);
  }
  picture.Circle(kMiddle, 0.04f, ink);
  return picture.ToSprite("carrom:preview:mandala:" + std::to_string(kind));
}

}  // namespace

const std::vector<platform::Sprite>& Bases() {
  static const std::vector<platform::Sprite> bases = {
      Base(Color::FromBytes(0x6B, 0x3E, 0x1F), Color::FromBytes(0xF3, 0xD9, 0xA4), "maple"),
      Base(Color::FromBytes(0x1F, 0x2A, 0x3A), Color::FromBytes(0xC9, 0xD6, 0xE3), "slate")};
  return bases;
}

const std::vector<platform::Sprite>& Designs() {
  static const std::vector<platform::Sprite> designs = {
      Design(0, Color::FromBytes(0x3A, 0x22, 0x10)), Design(1, Color::FromBytes(0xB2, 0x22, 0x22)),
      Design(2, Color::FromBytes(0x1B, 0x5E, 0x20))};
  return designs;
}

const std::vector<platform::Sprite>& Mandalas() {
  static const std::vector<platform::Sprite> mandalas = {
      Mandala(0, Color::FromBytes(0x8B, 0x1A, 0x1A), Color::FromBytes(0xE5, 0x73, 0x3B)),
      Mandala(1, Color::FromBytes(0x1A, 0x3A, 0x8B), Color::FromBytes(0x3B, 0xB5, 0xE5))};
  return mandalas;
}

platform::Sprite Holes() {
  PaintedPicture picture;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      // The signs pick the corner, with centres at 0.11 and 0.89 on both axes.
      picture.Circle({0.5f + sx * kPocket, 0.5f + sy * kPocket}, 0.045f,
                     Color::FromBytes(20, 20, 20));
    }
  }
  return picture.ToSprite("carrom:preview:holes");
}

}  // namespace carrom::preview_art
