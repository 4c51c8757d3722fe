#pragma once

#include <initializer_list>

#include "platform/core/math.h"

namespace platform {

// Legibility of one colour over another, by the sRGB relative luminance (alpha is not read:
// both colours count as opaque).
float RelativeLuminance(Color colour);
// From 1 (the same luminance) to 21 (black on white); 3 is the least for large text.
float ContrastRatio(Color a, Color b);

// The colour itself when it reaches the ratio over every background; else the lightest darker
// shade of it (all three channels scaled down together, so the hue stays) that does. Black when
// none does.
Color ShadeForContrast(Color colour, std::initializer_list<Color> backgrounds, float ratio);

}  // namespace platform
