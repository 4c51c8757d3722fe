/*
 * Runs short lists of tutorial steps through the engine over an open hub and checks when each step
 * gives way to the next. A step ends by its popup's button, by a tap on its target or by its
 * delay, depending on its type and waitForClick. The end of the list clears isRunning and stores a
 * done mark in the preferences. The overlay is checked along the way, as consecutive highlights
 * share it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_services/popup_message.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/prefs/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "sudoku/tutorial/tutorial_engine.h"
#include "sudoku/tutorial/tutorial_overlay.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

class StepTutorialTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    OpenHub();
    // Looked up after OpenHub(), since the button belongs to the hub's screen.
    target = &platform::GameObject::Find("PlayButton")->transformAs<platform::RectTransform>();
  }
  static TutorialEngine& Engine() { return *TutorialEngine::Instance(); }
  static TutorialOverlay& Overlay() { return *TutorialOverlay::Instance(); }
  // Reads the stored value, not the engine's state; a key that was never written counts as not
  // done.
  static bool Done() { return platform::PlayerPrefs::GetInt(TutorialEngine::kDoneKey, 0) == 1; }
  static bool OverlayShown() {
    return Overlay().root && Overlay().root->gameObject().activeInHierarchy();
  }
  // autoDelay matters only with waitForClick false; a step that waits stays until its target is
  // tapped.
  TutorialStep Highlight(const std::string& message, bool waitForClick, float autoDelay = 0) {
    TutorialStep step;
    step.message = message;
    step.target = target;
    step.stepType = StepType::Highlight;
    step.waitForClick = waitForClick;
    step.autoDelay = autoDelay;
    return step;
  }

  platform::RectTransform* target = nullptr;
};

TEST_F(StepTutorialTest, AnEmptyListEndsAtOnceAndRecordsTheTutorialAsDone) {
  Engine().StartTutorial({});
  EXPECT_FALSE(Engine().isRunning);
  EXPECT_TRUE(Done());
}

TEST_F(StepTutorialTest, APopupStepShowsTheHintAndItsOkEndsTheTutorial) {
  TutorialStep step;
  step.message = "Tap a cell to begin.";
  step.stepType = StepType::Popup;
  Engine().StartTutorial({step});
  harness.StepSeconds(0.5);
  ASSERT_TRUE(Popup_Message::instance->isShowing);
  EXPECT_EQ(Popup_Message::instance->titleText->text(), "Hint");
  EXPECT_EQ(Popup_Message::instance->messageText->text(), "Tap a cell to begin.");
  EXPECT_EQ(TextOf("SingleButton"), "OK");
  EXPECT_TRUE(Engine().isRunning);
  // Showing the last step is not enough: the mark is stored only when the player dismisses it.
  EXPECT_FALSE(Done());
  Tap("SingleButton");
  EXPECT_FALSE(Engine().isRunning);
  EXPECT_TRUE(Done());
}

TEST_F(StepTutorialTest, AHighlightThatWaitsMovesOnOnlyWhenItsTargetIsTapped) {
  int started = 0;
  int completed = 0;
  TutorialStep first = Highlight("Start a game here", true);
  first.onStart = [&started] { ++started; };
  first.onComplete = [&completed] { ++completed; };
  Engine().StartTutorial({first, Highlight("And again", true)});
  // onStart runs inside StartTutorial, before any frame is stepped.
  EXPECT_EQ(started, 1);
  harness.StepSeconds(0.4);
  ASSERT_TRUE(OverlayShown());
  EXPECT_FLOAT_EQ(Overlay().root->alpha(), 1);
  EXPECT_EQ(Overlay().description->text(), "Start a game here");
  // The box sits on the target, 1.2 times its size.
  const platform::Rect box = Overlay().highlightBox->WorldRect();
  const platform::Rect aim = target->WorldRect();
  EXPECT_NEAR(box.center().x, aim.center().x, 1);
  EXPECT_NEAR(box.center().y, aim.center().y, 1);
  // The box pulses by scaling and its world size includes that scale, so it is divided out. For a
  // target 200 wide, a box measuring 252 at scale 1.05 gives 240, which is 1.2 times 200.
  const float pulse = Overlay().highlightBox->localScale().x;
  EXPECT_NEAR(box.width / pulse, aim.width * 1.2f, 1);

  harness.StepSeconds(5);
  EXPECT_EQ(Engine().currentStep->message, "Start a game here") << "it waits for the tap";
  // Reports the tap to the engine directly, so the button underneath does not start a game.
  Engine().OnUserClickedTarget();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Engine().currentStep->message, "And again");
  // The next highlight stays up after the last one's fade would have ended, with one pulse.
  harness.StepSeconds(0.5);
  EXPECT_TRUE(OverlayShown());
  EXPECT_FLOAT_EQ(Overlay().root->alpha(), 1);
  EXPECT_EQ(Overlay().description->text(), "And again");
  // Kill returns how many tweens it stopped. A result of 1 means that the second highlight did not
  // stack its pulse on top of the first.
  EXPECT_EQ(platform::Tweens::Kill(&Overlay().highlightBox.Checked()), 1);

  Engine().OnUserClickedTarget();
  EXPECT_TRUE(Done());
  harness.StepSeconds(0.3);
  EXPECT_FALSE(OverlayShown());
  // Once the tutorial has ended, a tap does nothing more.
  Engine().OnUserClickedTarget();
  // Only the first step carries the counter, and it stays at 1 after two further taps.
  EXPECT_EQ(completed, 1);
}

TEST_F(StepTutorialTest, StepsThatDoNotWaitMoveOnAfterTheirDelayAndIgnoreTaps) {
  int completed = 0;
  TutorialStep highlight = Highlight("Look here", false, 1.5f);
  highlight.onComplete = [&completed] { ++completed; };
  TutorialStep pause;
  pause.stepType = StepType::Auto;
  pause.autoDelay = 1.0f;
  Engine().StartTutorial({highlight, pause});
  harness.StepSeconds(0.5);
  // A tap 0.5 s into a 1.5 s delay neither skips the step nor counts as completing it.
  Engine().OnUserClickedTarget();
  EXPECT_EQ(Engine().currentStep->message, "Look here");
  // Brings the total to 1.6 s, just past the highlight's delay, so the 1 s pause has only begun.
  harness.StepSeconds(1.1);
  EXPECT_EQ(Engine().currentStep->stepType, StepType::Auto);
  // The overlay stays up until a later step replaces it; the timed path calls no onComplete.
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(Done());
  // The total is now 2.7 s, past the 2.5 s that both delays add up to.
  harness.StepSeconds(1.1);
  EXPECT_TRUE(Done());
  EXPECT_FALSE(Engine().isRunning);
}

}  // namespace
}  // namespace hub::hubtest
