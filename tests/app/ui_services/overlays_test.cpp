/*
 * Drives the two loading overlays and the reward popup on a simulated clock. Each test reaches a
 * view through its static `instance`, calls it, steps the harness and then reads whether the
 * view's object is active, so timed hides and animations are checked by stepping to just before
 * and just after their moment. Pending hides are the state that carries over between calls, which
 * is why several tests issue a second call while a first hide is still waiting.
 */
#include "app/ui_services/loading_views.h"
#include "app/ui_services/popup_reward.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::Popup_Reward;
using hub::View_JustLoading;
using hub::View_ScreenLoading;

class OverlaysTest : public uiservices_test::UiServicesTest {
 protected:
  // The accessors dereference `instance` unchecked, so a test may use them only once the fixture
  // has built the views.
  View_JustLoading& just() { return *View_JustLoading::instance.Get(); }
  View_ScreenLoading& screen() { return *View_ScreenLoading::instance.Get(); }
  Popup_Reward& reward() { return *Popup_Reward::instance.Get(); }
  bool JustShown() { return just()._view->activeSelf(); }
  bool ScreenShown() { return screen()._view->activeSelf(); }
};

TEST_F(OverlaysTest, JustLoadingShowsItsTextUntilHiddenOrTapped) {
  EXPECT_FALSE(JustShown());
  just().Show("Buying...");
  EXPECT_TRUE(JustShown());
  EXPECT_EQ(just()._text->text(), "Buying...");
  harness.StepSeconds(5);
  EXPECT_TRUE(JustShown()) << "no time limit of its own";
  just().Hide();
  EXPECT_FALSE(JustShown());

  just().Show("Tap me");
  harness.Step();
  // 600 units off the centre, so the tap must be caught by the overlay's wider area and not just
  // by its middle.
  uitest::Tap(harness, uitest::CenterOf(just()._view.Get()) + platform::Vector2{0, 600});
  EXPECT_FALSE(JustShown());
}

TEST_F(OverlaysTest, ShowCollapsingHidesAfterHalfASecondUnlessHiddenFirst) {
  just().ShowCollapsing("Saved");
  // 0.45 s and then 0.55 s in total bracket the half second.
  harness.StepSeconds(0.45);
  EXPECT_TRUE(JustShown());
  harness.StepSeconds(0.1);
  EXPECT_FALSE(JustShown());

  just().ShowCollapsing("Saved");
  harness.StepSeconds(0.1);
  just().Hide();  // cancels the pending hide
  just().Show("Working");
  // A surviving hide would fire 0.4 s into this second, since 0.1 s of its 0.5 s had already
  // passed.
  harness.StepSeconds(1);
  EXPECT_TRUE(JustShown());
}

TEST_F(OverlaysTest, ScreenLoadingHidesWhenToldLaterOrAtOnceAndShowCancelsAPendingHide) {
  screen().Show("Loading level");
  EXPECT_TRUE(ScreenShown());
  EXPECT_EQ(screen()._text->text(), "Loading level");
  screen().HideDelayed(1);
  harness.StepSeconds(0.9);
  EXPECT_TRUE(ScreenShown());
  harness.StepSeconds(0.15);
  EXPECT_FALSE(ScreenShown());

  screen().Show("Again");
  screen().HideDelayed(0.5f);
  screen().Show("Still loading");
  harness.StepSeconds(1);
  EXPECT_TRUE(ScreenShown()) << "Show cancels the pending hide";

  screen().HideDelayed(0.5f);
  screen().HideDelayed(2);  // replaces the first
  // At 1 s the first hide (0.5 s) would have fired and the second (2 s) is not yet due, so a
  // visible view proves the replacement.
  harness.StepSeconds(1);
  EXPECT_TRUE(ScreenShown());
  screen().Click_Action();
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(screen().IsInvoking("Hide"));
}

TEST_F(OverlaysTest, AScreenLoadingWithoutItsPartsSkipsThem) {
  platform::GameObject* bare = platform::CreateGameObject("BareLoading");
  auto* loading = bare->AddComponent<View_ScreenLoading>();
  loading->Show("Nothing to show it on");
  // The delayed hide falls due within the 0.2 s step, so the timed path also runs without the
  // parts.
  loading->HideDelayed(0.1f);
  harness.StepSeconds(0.2);
  loading->Hide();
  loading->Click_Action();
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
}

TEST_F(OverlaysTest, TheRewardPopupPopsInWithItsAmountAndCollectClosesIt) {
  reward().Show(platform::Sprite::Icon(platform::IconKind::Coin), 250);
  platform::GameObject* holder = reward().holder.Get();
  EXPECT_TRUE(reward().root->activeSelf());
  EXPECT_EQ(reward().amountText->text(), "+250");
  EXPECT_EQ(reward().icon->sprite().key(), "icon:Coin");
  EXPECT_FLOAT_EQ(reward().canvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(holder->transform().localScale().x, 0);

  float largest = 0;
  // The final scale is 1, so only sampling frame by frame can see the overshoot; 0.45 s is about
  // 27 steps.
  for (double t = 0; t < 0.45; t += 1.0 / 60.0) {
    harness.Step();
    largest = std::max(largest, holder->transform().localScale().x);
  }
  EXPECT_FLOAT_EQ(reward().canvasGroup->alpha(), 1);
  EXPECT_NEAR(holder->transform().localScale().x, 1, 1e-5);
  EXPECT_GT(largest, 1.05f) << "it overshoots and punches on its way in";

  reward().Collect();
  // Closing is animated too: the root stays active at 0.15 s and is off by 0.25 s.
  harness.StepSeconds(0.15);
  EXPECT_TRUE(reward().root->activeSelf());
  harness.StepSeconds(0.1);
  EXPECT_FALSE(reward().root->activeSelf());
  EXPECT_FLOAT_EQ(holder->transform().localScale().x, 0);
}

TEST_F(OverlaysTest, CollectingWhileItStillPopsInClosesIt) {
  reward().Show(platform::Sprite::Icon(platform::IconKind::Star), 5);
  // Well inside the entry animation, so closing has to win over a scale that is still growing.
  harness.StepSeconds(0.1);
  uitest::Tap(harness, platform::GameObject::Find("CollectButton"));
  harness.StepSeconds(0.3);
  EXPECT_FALSE(reward().root->activeSelf());
}

}  // namespace
