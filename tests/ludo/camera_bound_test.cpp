#include <gtest/gtest.h>

#include "ludo/screen/ludo_camera_bound.h"
#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "tests/support/harness.h"

namespace ludo {
namespace {

class LudoCameraBoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::GameObject* canvas = platform::MakeCanvas("Canvas");
    platform::GameObject* root = platform::MakeRect(canvas, "BoardRoot");
    platform::Place(root, {0.5f, 0.5f}, {15, 15});
    bound = root->AddComponent<Ludo_CameraBound>();
    bound->targetBounds = {{1, -2}, {8, 10}};  // off centre, 16 x 20: width over height 0.8
  }

  void Screen(int width, int height) {
    platform::Screen& screen = harness.engine().screen();
    screen.widthPixels = width;
    screen.heightPixels = height;
    harness.StepFrames(2);  // the canvas scale follows the screen in the next frame's layout
  }

  // Where a board place shows on the screen, in pixels.
  platform::Vector2 OnScreen(platform::Vector2 place) const {
    return bound->transformAs<platform::RectTransform>().LocalToScreen(place);
  }

  kvtest::Harness harness;
  Ludo_CameraBound* bound = nullptr;
};

TEST_F(LudoCameraBoundTest, TheBoxFitsWholeAndCentredOnWideNarrowAndEqualScreens) {
  struct Case {
    int width, height;
    float size;        // half the visible height in board units
    bool fillsHeight;  // the box touches the top and bottom edges (else the sides)
  };
  const Case cases[] = {
      {1920, 1080, 10, true},                    // wider than the box: its half height
      {1080, 1920, 10 * 0.8f / 0.5625f, false},  // narrower: widened so the box stays whole
      {800, 1000, 10, true},                     // the box's own ratio
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Screen(c.width, c.height);
    EXPECT_NEAR(bound->orthographicSize(), c.size, 1e-4);
    EXPECT_NEAR(bound->pixelsPerUnit(), c.height / (2 * c.size), 1e-3);
    const platform::Vector2 low = OnScreen({1 - 8, -2 - 10});
    const platform::Vector2 high = OnScreen({1 + 8, -2 + 10});
    EXPECT_NEAR((low.x + high.x) / 2, c.width / 2.0f, 0.01);
    EXPECT_NEAR((low.y + high.y) / 2, c.height / 2.0f, 0.01);
    EXPECT_GE(low.x, -0.01f);
    EXPECT_GE(low.y, -0.01f);
    EXPECT_LE(high.x, c.width + 0.01f);
    EXPECT_LE(high.y, c.height + 0.01f);
    if (c.fillsHeight) {
      EXPECT_NEAR(high.y - low.y, c.height, 0.05);
    } else {
      EXPECT_NEAR(high.x - low.x, c.width, 0.05);
    }
  }
}

TEST_F(LudoCameraBoundTest, AScreenWithoutAreaKeepsTheLastFit) {
  Screen(1080, 1920);
  const float size = bound->orthographicSize();
  const platform::Vector3 scale = bound->transform().localScale();
  Screen(0, 0);
  EXPECT_EQ(bound->orthographicSize(), size);
  EXPECT_EQ(bound->transform().localScale(), scale);
  Screen(1080, 0);
  EXPECT_EQ(bound->orthographicSize(), size);
  EXPECT_EQ(bound->transform().localScale(), scale);
}

}  // namespace
}  // namespace ludo
