/*
 * Follows toasts from the call that shows them to their destruction, on a simulated clock. The
 * manager builds a toast from the template for its style under a parent object, the toast grows in
 * width, waits for its closing time, shrinks and is destroyed. The tests watch the horizontal
 * scale for the animation and hold the object through a handle, which turns false when the object
 * is gone. Taps, time scale, the hand pointer and missing templates or parents are the ways that
 * path can be changed or cut short.
 */
#include <string>
#include <vector>

#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::TOAST_COLOR;
using hub::TQ_Toast;
using hub::TQ_ToastManager;
using platform::GameObject;
using platform::Handle;

class ToastTest : public uiservices_test::UiServicesTest {
 protected:
  TQ_ToastManager& manager() { return *TQ_ToastManager::instance.Get(); }
  GameObject* safeArea() { return manager()._safeArea.Get(); }
  GameObject* questParent() { return manager()._questParent.Get(); }
  // Only the x scale is animated, while y stays at 1. The handle is dereferenced, so the toast
  // must still exist.
  static float Width(const Handle<GameObject>& toast) { return toast->transform().localScale().x; }
};

// One row per style that has a template: how long it stays up, and whether it goes under the quest
// parent or the safe area.
struct VisibleStyle {
  TOAST_COLOR color;
  float closeTime;
  bool quest;
};

TEST_F(ToastTest, EveryVisibleStyleGrowsInClosesAfterItsTimeAndLeavesNothingBehind) {
  const std::vector<VisibleStyle> styles = {
      {TOAST_COLOR::RED, 2, false},         {TOAST_COLOR::GREEN, 2, false},
      {TOAST_COLOR::GREY, 2, false},        {TOAST_COLOR::YELLOW, 2, false},
      {TOAST_COLOR::BLACK, 2, false},       {TOAST_COLOR::QUEST, 3, true},
      {TOAST_COLOR::UNLOCK_AT, 2.5f, false}};
  for (const VisibleStyle& style : styles) {
    SCOPED_TRACE(platform::EnumName(style.color));
    GameObject* parent = style.quest ? questParent() : safeArea();
    TQ_Toast* shown = manager().ShowToast("Saved to your profile", style.color);
    ASSERT_NE(shown, nullptr);
    // The raw `shown` pointer would dangle once the toast is destroyed; the handle can still be
    // asked.
    Handle<GameObject> toast(&shown->gameObject());
    EXPECT_EQ(toast->parent(), parent);
    EXPECT_EQ(shown->_color, style.color);
    EXPECT_EQ(shown->_text->text(), "Saved to your profile");
    EXPECT_FLOAT_EQ(Width(toast), 0);
    EXPECT_FLOAT_EQ(toast->transform().localScale().y, 1);

    // Growth takes 0.3 s, so the width is near one half here; the wide bounds leave room for a
    // frame either way.
    harness.StepSeconds(0.15);  // half way through the in-out-back growth
    EXPECT_GT(Width(toast), 0.2f);
    EXPECT_LT(Width(toast), 0.8f);
    harness.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Width(toast), 1);

    // For a 2 s style 0.35 s has passed, so this steps 1.6 s to 1.95 s. The next steps reach 2.05
    // s, during the 0.1 s shrink, and 2.15 s, after it.
    harness.StepSeconds(style.closeTime - 0.35 - 0.05);
    ASSERT_TRUE(toast);
    EXPECT_FLOAT_EQ(Width(toast), 1) << "still up just before its time";
    harness.StepSeconds(0.1);
    ASSERT_TRUE(toast);
    EXPECT_LT(Width(toast), 1) << "shrinking once its time is up";
    harness.StepSeconds(0.1);
    EXPECT_FALSE(toast) << "destroyed once it has shrunk";
    harness.Step();
    EXPECT_TRUE(parent->children().empty());
  }
}

TEST_F(ToastTest, TheCloseTimeIsRealTimeAtTheTimeScaleOfTheMomentItIsShown) {
  harness.engine().SetTimeScale(2);
  Handle<GameObject> toast(&manager().ShowToast("Double speed", TOAST_COLOR::GREY)->gameObject());
  // At double speed this is 3.9 s of game time. A close counted as 2 s of game time would have
  // come after 1 s, so the toast still being up shows that real time counts.
  harness.StepSeconds(1.95);
  ASSERT_TRUE(toast);
  EXPECT_FLOAT_EQ(Width(toast), 1);
  harness.StepSeconds(0.15);  // 2 s of real time, then the 0.1 s game-time shrink
  EXPECT_FALSE(toast);
}

TEST_F(ToastTest, ATapClosesTheToastAndCancelsItsScheduledClose) {
  TQ_Toast* shown = manager().ShowToast("Tap me", TOAST_COLOR::GREEN);
  Handle<GameObject> toast(&shown->gameObject());
  // Fully grown, and well before the 2 s close, so that call is still pending.
  harness.StepSeconds(0.5);
  EXPECT_TRUE(shown->IsInvoking("CloseToast"));
  uitest::Tap(harness, toast.Get());
  // The tap only starts the shrink, so the object is still there, but the scheduled close must
  // already be cancelled or it would fire on a toast that is closing.
  ASSERT_TRUE(toast);
  EXPECT_FALSE(shown->IsInvoking());
  harness.StepSeconds(0.12);
  EXPECT_FALSE(toast);
}

TEST_F(ToastTest, ATapWhileItStillGrowsShrinksItAway) {
  TQ_Toast* shown = manager().ShowToast("Quick", TOAST_COLOR::RED);
  Handle<GameObject> toast(&shown->gameObject());
  // A third of the way through the growth, so the shrink has to take over from a running
  // animation.
  harness.StepSeconds(0.1);
  shown->Click_Hide();
  harness.StepSeconds(0.12);
  EXPECT_FALSE(toast);
}

TEST_F(ToastTest, TwoToastsOfOneFrameAreBothUpAndClosingOneLeavesTheOther) {
  TQ_Toast* first = manager().ShowToast("First", TOAST_COLOR::GREEN);
  TQ_Toast* second = manager().ShowToast("Second", TOAST_COLOR::RED);
  Handle<GameObject> first_object(&first->gameObject());
  Handle<GameObject> second_object(&second->gameObject());
  harness.StepSeconds(0.4);
  EXPECT_EQ(safeArea()->children().size(), 2u);
  EXPECT_FLOAT_EQ(Width(first_object), 1);
  EXPECT_FLOAT_EQ(Width(second_object), 1);
  // Stacked, not on top of each other.
  EXPECT_NE(uitest::CenterOf(first_object.Get()).y, uitest::CenterOf(second_object.Get()).y);

  first->CloseToast();
  harness.StepSeconds(0.15);
  EXPECT_FALSE(first_object);
  ASSERT_TRUE(second_object);
  EXPECT_FLOAT_EQ(Width(second_object), 1);
}

TEST_F(ToastTest, StylesWithoutATemplateShowNothingAndSayNothing) {
  // Messages from building the services are dropped, so the counts below cover only these calls.
  harness.logs().Clear();
  EXPECT_EQ(manager().ShowToast("Tutorial", TOAST_COLOR::TUTE), nullptr);
  EXPECT_EQ(manager().ShowToast("Hand", TOAST_COLOR::HAND), nullptr);
  // A value outside the named styles must take the same quiet path.
  EXPECT_EQ(manager().ShowToast("Unknown", static_cast<TOAST_COLOR>(42)), nullptr);
  harness.Step();
  EXPECT_TRUE(safeArea()->children().empty());
  EXPECT_TRUE(questParent()->children().empty());
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 0);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
}

TEST_F(ToastTest, TheHandGoesOverItsTargetStaysUntilClosedAndGoesAtOnce) {
  GameObject* target = platform::MakeRect(safeArea()->parent(), "Target");
  TQ_Toast* hand = manager().ShowToastHand(&target->transform());
  ASSERT_NE(hand, nullptr);
  Handle<GameObject> hand_object(&hand->gameObject());
  EXPECT_EQ(hand_object->parent(), target);
  EXPECT_EQ(hand->_color, TOAST_COLOR::HAND);
  EXPECT_EQ(hand->_text->text(), "");
  EXPECT_FLOAT_EQ(Width(hand_object), 0);
  // Far beyond the longest closing time of the other styles, 3 s, so no close was scheduled.
  harness.StepSeconds(10);
  ASSERT_TRUE(hand_object);
  EXPECT_FLOAT_EQ(Width(hand_object), 1);
  // No step follows: the object must be gone when the call returns.
  hand->CloseToast();
  EXPECT_FALSE(hand_object) << "a hand has no shrink";
}

TEST_F(ToastTest, AToastThatIsNotTemporaryStaysAtZeroWidth) {
  // A copy taken before the template is replaced. The lambda captures it by value; calling the
  // manager's own field from inside would make the builder call itself without end.
  const hub::ToastTemplate grey = manager()._toastGrey;
  manager()._toastGrey = {[grey](GameObject* parent) {
    TQ_Toast* toast = grey.build(parent);
    // Cleared while the toast is being built, before ShowToast goes on to animate or schedule
    // anything.
    toast->_isTemp = false;
    return toast;
  }};
  Handle<GameObject> toast(&manager().ShowToast("Kept", TOAST_COLOR::GREY)->gameObject());
  // Past the 2 s of a grey toast, so neither the growth nor the scheduled close has happened.
  harness.StepSeconds(2.5);
  ASSERT_TRUE(toast);
  EXPECT_FLOAT_EQ(Width(toast), 0);
}

TEST_F(ToastTest, AToastWithoutAParentIsAWarningAndNothingShows) {
  // Red toasts go under the safe area, so clearing it leaves this one without a parent.
  manager()._safeArea = nullptr;
  EXPECT_EQ(manager().ShowToast("Lost", TOAST_COLOR::RED), nullptr);
  EXPECT_TRUE(harness.logs().Has("[Toast] No parent"));
}

}  // namespace
