// The app's screens drawn frame after frame into one window, as a player sees them: most
// frames redraw only what changed (or nothing), and what the window shows is always the picture
// a whole redraw makes.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/damage.h"
#include "tests/app/hub/hub_fixture.h"
#include "tests/support/redraw.h"

namespace hub::hubtest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class HubRedrawTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    window.emplace(renderer);
  }
  void TearDown() override {
    window.reset();
    HubTest::TearDown();
  }

  void ExpectWholePicture(const char* where) {
    EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0) << where;
  }

  kvtest::CountingRenderer renderer{kWidth, kHeight};
  std::optional<kvtest::WindowOfRenderer> window;
};

TEST_F(HubRedrawTest, PartialFramesAlwaysShowTheWholePicture) {
  OpenHub();
  harness.StepSeconds(1.0);
  ExpectWholePicture("the hub, settled");
  renderer.ResetCounts();
  harness.StepFrames(30);
  EXPECT_EQ(renderer.presents, 0) << "the settled hub draws nothing";

  Tap("PlayButton");
  for (int i = 0; i < 4; ++i) {
    harness.StepFrames(5);
    ExpectWholePicture("the mode chooser opening");
  }
  Tap("ModesCloseButton");
  harness.StepSeconds(0.5);
  ExpectWholePicture("the mode chooser closed");

  Tap("MeTab");
  harness.StepFrames(7);
  ExpectWholePicture("the me tab coming in");
  harness.StepSeconds(0.5);
  Tap("ReferralToggle");
  harness.StepFrames(3);
  ExpectWholePicture("a toggle turning");
  harness.StepSeconds(0.5);
  ExpectWholePicture("the me tab");

  Tap("HomeTab");
  harness.StepSeconds(0.5);
  StartGame(Difficulty::Easy, 1);
  harness.StepSeconds(0.5);
  ExpectWholePicture("the game");
  renderer.ResetCounts();
  harness.StepSeconds(2.0);
  // The game's clock ticks once a second: a partial frame each time, idle frames between.
  EXPECT_GE(renderer.presents, 1);
  EXPECT_LT(renderer.presents, 20);
  EXPECT_EQ(renderer.wholeFrames, 0);
  ExpectWholePicture("the game after its clock ticked");
}

}  // namespace
}  // namespace hub::hubtest
