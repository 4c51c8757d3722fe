#include "platform/ui/color_contrast.h"

#include <gtest/gtest.h>

#include "platform/ui/theme.h"

namespace {

using platform::Color;
using platform::ContrastRatio;
using platform::ShadeForContrast;

TEST(ColorContrastTest, RatiosFollowTheRelativeLuminance) {
  const struct {
    Color a, b;
    float ratio;
  } cases[] = {
      {Color::Black(), Color::White(), 21},
      {Color::White(), Color::Black(), 21},
      {Color::White(), Color::White(), 1},
      {Color::FromBytes(0x77, 0x77, 0x77), Color::White(), 4.48f},
      // The orange hint as it was, on the selected cell's blue and on white.
      {platform::Theme::kWarning, platform::Theme::kSelection, 1.36f},
      {platform::Theme::kWarning, Color::White(), 2.04f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01f) << c.ratio;
  }
}

TEST(ColorContrastTest, AShadeIsTheColourWhenItReadsElseTheLightestDarkerOneThatDoes) {
  const Color dark_blue = Color::FromBytes(0x1F, 0x2A, 0x44);
  EXPECT_EQ(ShadeForContrast(dark_blue, {Color::White()}, 3), dark_blue);

  const Color orange = platform::Theme::kWarning;
  const Color shade = ShadeForContrast(orange, {Color::White(), platform::Theme::kSelection}, 3);
  EXPECT_GE(ContrastRatio(shade, Color::White()), 3);
  EXPECT_GE(ContrastRatio(shade, platform::Theme::kSelection), 3);
  // The same hue: every channel scaled by one factor.
  const float scale = shade.r / orange.r;
  EXPECT_LT(scale, 1);
  EXPECT_NEAR(shade.g, orange.g * scale, 1e-5f);
  EXPECT_NEAR(shade.b, orange.b * scale, 1e-5f);
  // One level lighter no longer reads over the blue.
  const float lighter = scale + 1.0f / 255;
  EXPECT_LT(ContrastRatio({orange.r * lighter, orange.g * lighter, orange.b * lighter, 1},
                          platform::Theme::kSelection),
            3);

  // Nothing reaches 21 over mid grey: black is the best there is.
  EXPECT_EQ(ShadeForContrast(orange, {Color::FromBytes(0x80, 0x80, 0x80)}, 21), Color::Black());
}

}  // namespace
