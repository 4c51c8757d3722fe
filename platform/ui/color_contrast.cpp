/*
 * Scores the legibility of two colours from their luminance and darkens a colour until it passes
 * over each background given.
 */
#include "platform/ui/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Undoes the sRGB transfer curve, since the luminance weights apply to linear light.
float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

bool ReadableOverAll(Color colour, std::initializer_list<Color> backgrounds, float ratio) {
  return std::all_of(backgrounds.begin(), backgrounds.end(),
                     [&](Color background) { return ContrastRatio(colour, background) >= ratio; });
}

}  // namespace

float RelativeLuminance(Color colour) {
  return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a);
  const float lb = RelativeLuminance(b);
  // The 0.05 keeps the divisor above zero: white over black is 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color ShadeForContrast(Color colour, std::initializer_list<Color> backgrounds, float ratio) {
  // Steps of one level of an 8-bit channel, from the colour itself down to black.
  constexpr int kSteps = 255;
  // Counts down from full scale, so the first shade that passes is the lightest; with no
  // backgrounds the colour returns unchanged.
  for (int step = kSteps; step >= 0; --step) {
    const float scale = static_cast<float>(step) / kSteps;
    const Color shade{colour.r * scale, colour.g * scale, colour.b * scale, colour.a};
    if (ReadableOverAll(shade, backgrounds, ratio)) return shade;
  }
  return Color::Black().WithAlpha(colour.a);
}

}  // namespace platform
