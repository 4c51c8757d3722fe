/*
 * Checks the orthographic size, half the visible height, that shows a whole box given by its half
 * extents.
 */
#include "platform/core/camera_fit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FitCase {
  const char* name;
  float extentX, extentY, screenWidth, screenHeight;
  float expected;
};

TEST(CameraFitTest, KeepsTheWholeBoxOnEveryScreenShape) {
  const float last = 3.5f;
  // The size is the larger of extentY and extentX * height / width. On 1080 x 1920 a 5 x 5 box
  // needs 5 * 1920 / 1080 = 8.889; on 1920 x 1080 the width needs only 2.8, so 5 wins. Unusable
  // input returns last.
  const FitCase cases[] = {
      {"portrait, square box: the sides touch", 5, 5, 1080, 1920, 5 * 1920.0f / 1080.0f},
      {"landscape, square box: top and bottom touch", 5, 5, 1920, 1080, 5},
      {"screen of the box's shape", 4, 2, 800, 400, 2},
      {"tall box on a square screen", 2, 4, 500, 500, 4},
      {"no screen area keeps the last size", 5, 5, 0, 1920, last},
      {"no screen height keeps the last size", 5, 5, 1080, 0, last},
      {"a box without height keeps the last size", 5, 0, 1080, 1920, last},
      {"a non-finite screen keeps the last size", 5, 5, std::numeric_limits<float>::infinity(),
       1920, last},
  };
  for (const FitCase& c : cases) {
    EXPECT_NEAR(
        platform::OrthographicSizeToFit(c.extentX, c.extentY, c.screenWidth, c.screenHeight, last),
        c.expected, 1e-4f)
        << c.name;
  }
  EXPECT_NEAR(platform::OrthographicSizeToFit(5, 5, 1080, 1920, last), 8.8889f, 1e-3f);
}

}  // namespace
