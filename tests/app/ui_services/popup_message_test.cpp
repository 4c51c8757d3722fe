/*
 * Checks the message popup as a queue with one visible slot: a request shows at once when nothing
 * is up and otherwise waits until the current popup has finished animating out. A button handler
 * marks the popup as hiding and runs its callback straight away, while the next title appears only
 * after the animation. Because one set of objects is reused for every request, the tests step past
 * the exit before showing another, unless queueing is what they want. Most waits are 0.3 s, just
 * over the 0.25 s animation.
 */
#include <string>
#include <vector>

#include "app/ui_services/popup_message.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/app/ui_services/ui_services_fixture.h"

namespace {

using hub::Popup_Message;
using hub::PopupRequest;

class PopupMessageTest : public uiservices_test::UiServicesTest {
 protected:
  Popup_Message& popup() { return *Popup_Message::instance.Get(); }
  std::string Title() { return popup().titleText->text(); }
  bool RootShown() { return popup().root->activeSelf(); }

  // Steps until the popup shows a title other than `title` (or nothing shows); the seconds.
  double SecondsUntilNext(const std::string& title) {
    // Runs at least one frame and gives up after 600, so a popup that never goes ends in a failed
    // check and not in an endless loop. The change is seen by title alone, so two popups in a row
    // need different titles.
    const double start = platform::Time::time();
    for (int frame = 0; frame < 600; ++frame) {
      harness.Step();
      if (!popup().isShowing || Title() != title) break;
    }
    return platform::Time::time() - start;
  }
};

TEST_F(PopupMessageTest, QueuedPopupsShowOneAtATimeInCallOrderEachAfterThePreviousHasGone) {
  popup().ShowSimple("First", "one");
  popup().ShowSimple("Second", "two");
  popup().ShowSimple("Third", "three");
  EXPECT_TRUE(popup().isShowing);
  EXPECT_TRUE(RootShown());
  EXPECT_EQ(Title(), "First");
  // The first request went straight on screen, so only the other two are waiting.
  EXPECT_EQ(popup().queue.size(), 2u);
  harness.StepSeconds(1);
  EXPECT_EQ(Title(), "First") << "nothing replaces a popup until it is closed";

  std::vector<std::string> seen = {Title()};
  for (int i = 0; i < 2; ++i) {
    const std::string before = Title();
    popup().ClickConfirm();
    // The hiding flag is set within the click, before any frame has passed.
    EXPECT_TRUE(popup().isHiding());
    const double waited = SecondsUntilNext(before);
    // With an animation of 0.25 s the wait must fall between 0.25 and 0.30 s; the 1e-6 absorbs
    // rounding in the clock.
    EXPECT_GE(waited, popup().animTime - 1e-6) << "shown only after the 0.25 s animation out";
    EXPECT_LT(waited, popup().animTime + 0.05);
    ASSERT_TRUE(popup().isShowing);
    seen.push_back(Title());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"First", "Second", "Third"}));
  popup().ClickConfirm();
  harness.StepSeconds(0.4);
  EXPECT_FALSE(popup().isShowing);
  EXPECT_FALSE(RootShown());
}

TEST_F(PopupMessageTest, TheAnimationsFadeAndScaleInAndOut) {
  popup().ShowSimple("Hello", "there");
  // Read before any step, so Show itself must set the starting values; otherwise the popup would
  // flash at full size for a frame.
  EXPECT_FLOAT_EQ(popup().canvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(popup().panel->transform().localScale().x, 0.8f);
  harness.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(popup().canvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(popup().panel->transform().localScale().x, 1);
  popup().Hide();
  harness.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(popup().canvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(popup().panel->transform().localScale().x, 0.8f);
  EXPECT_FALSE(RootShown());
}

TEST_F(PopupMessageTest, ConfirmRunsTheCallbackAtOnceBeforeTheNextPopupShows) {
  std::vector<std::string> events;
  popup().ShowSimple("Welcome", "Let's play", "Start", [&] {
    // The text is put together when the callback runs, so it records the title and hiding flag of
    // that moment: the old title is still up and the exit has already begun.
    events.push_back("confirmed while " + Title() + (popup().isHiding() ? " hides" : ""));
  });
  popup().ShowSimple("Next", "after");
  harness.StepSeconds(0.5);
  popup().ClickConfirm();
  EXPECT_EQ(events, (std::vector<std::string>{"confirmed while Welcome hides"}));
  SecondsUntilNext("Welcome");
  EXPECT_EQ(Title(), "Next");
  // Counted again after the change of popup, so a callback repeated at the end of the animation
  // would show.
  EXPECT_EQ(events.size(), 1u);
}

// One row of the label table. `single` is compared only when `dual` is false, and `confirm` and
// `cancel` only when it is true, so the labels that don't apply are left empty.
struct LabelCase {
  const char* name;
  PopupRequest request;
  bool subtitleShown;
  bool dual;
  std::string single, confirm, cancel;
};

TEST_F(PopupMessageTest, SubtitleAndButtonLabelsFollowTheRequest) {
  // Each request is a copy of a simpler one with a few fields changed, so the rows without texts
  // test the default labels.
  PopupRequest plain;
  plain.title = "T";
  PopupRequest subtitled = plain;
  subtitled.subtitle = "A subtitle";
  subtitled.confirmText = "Claim";
  PopupRequest dual = plain;
  dual.useDualButtons = true;
  PopupRequest dual_named = dual;
  dual_named.confirmText = "Retry";
  dual_named.cancelText = "Leave";
  const std::vector<LabelCase> cases = {
      {"no subtitle, no button text", plain, false, false, "OK", "", ""},
      {"subtitle and button text", subtitled, true, false, "Claim", "", ""},
      {"two buttons without texts", dual, false, true, "", "OK", "Cancel"},
      {"two buttons with texts", dual_named, false, true, "", "Retry", "Leave"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one popup, so their order matters: the third row, without a subtitle, follows
    // one that showed a subtitle and must hide it again.
    popup().Show(c.request);
    EXPECT_EQ(popup().subtitleText->gameObject().activeSelf(), c.subtitleShown);
    if (c.subtitleShown) {
      EXPECT_EQ(popup().subtitleText->text(), c.request.subtitle);
    }
    EXPECT_EQ(popup().dualButtonObj->activeSelf(), c.dual);
    EXPECT_EQ(popup().singleButtonObj->activeSelf(), !c.dual);
    if (c.dual) {
      EXPECT_EQ(popup().confirmText->text(), c.confirm);
      EXPECT_EQ(popup().cancelText->text(), c.cancel);
    } else {
      EXPECT_EQ(popup().singleButtonText->text(), c.single);
    }
    popup().ClickClose();
    harness.StepSeconds(0.3);
    // If the popup were still up, the next request would be queued and the checks would read the
    // old row's labels.
    ASSERT_FALSE(popup().isShowing);
  }
}

TEST_F(PopupMessageTest, ShowConfirmAsksYesOrNoAndOnlyYesRunsTheCallback) {
  int yes = 0;
  popup().ShowConfirm("Leave?", "Your game is saved", [&] { ++yes; });
  EXPECT_EQ(popup().confirmText->text(), "Yes");
  EXPECT_EQ(popup().cancelText->text(), "No");
  popup().ClickCancel();
  // Waits for the exit so that the second question is shown and not queued.
  harness.StepSeconds(0.3);
  EXPECT_EQ(yes, 0);
  popup().ShowConfirm("Leave?", "Your game is saved", [&] { ++yes; });
  popup().ClickConfirm();
  // No step is needed: the callback runs inside the click.
  EXPECT_EQ(yes, 1);
}

TEST_F(PopupMessageTest, CancelRunsOnCancelAndCloseRunsNeither) {
  int confirmed = 0;
  int cancelled = 0;
  PopupRequest request;
  request.title = "Choose";
  request.useDualButtons = true;
  request.onConfirm = [&] { ++confirmed; };
  request.onCancel = [&] { ++cancelled; };
  popup().Show(request);
  popup().ClickCancel();
  harness.StepSeconds(0.3);
  // The same request is shown again, so the final count of one cancel comes from the first round,
  // and closing added nothing.
  popup().Show(request);
  popup().ClickClose();
  harness.StepSeconds(0.3);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(PopupMessageTest, TapsOnAHidingPopupAreIgnoredSoTheCallbackRunsOnce) {
  int confirmed = 0;
  popup().ShowSimple("Once", "tap twice", "OK", [&] { ++confirmed; });
  popup().ShowSimple("Second", "must stay");
  harness.StepSeconds(0.4);
  platform::GameObject* button = popup().singleButtonObj.Get();
  uitest::Tap(harness, button);
  EXPECT_EQ(confirmed, 1);
  uitest::Tap(harness, button);  // the panel is still on its way out
  // Calling the handlers directly skips the hit test, so the handlers themselves must ignore a
  // popup that is hiding, whatever the input system lets through.
  popup().ClickConfirm();
  popup().ClickCancel();
  popup().ClickClose();
  popup().Hide();
  EXPECT_EQ(confirmed, 1);
  SecondsUntilNext("Once");
  ASSERT_EQ(Title(), "Second");
  // Much longer than the exit animation, so a hide left over from the ignored calls would have
  // closed the second popup by now.
  harness.StepSeconds(1);
  EXPECT_TRUE(popup().isShowing) << "no second hide may close the next popup";
  EXPECT_FALSE(popup().isHiding());
  EXPECT_EQ(Title(), "Second");
}

TEST_F(PopupMessageTest, AnAutoCloseHidesItsOwnPopupAndNeverTheNextOne) {
  PopupRequest timed;
  timed.title = "Timed";
  timed.autoCloseTime = 1;
  popup().Show(timed);
  popup().ShowSimple("Next", "stays up");
  harness.StepSeconds(0.1);
  popup().ClickConfirm();  // closed by hand before its auto close
  SecondsUntilNext("Timed");
  ASSERT_EQ(Title(), "Next");
  // The first popup was closed at 0.1 s and its successor came up at about 0.35 s. The old auto
  // close was due at 1 s, and this step runs to about 1.85 s, so a timer left running would have
  // hit the wrong popup.
  harness.StepSeconds(1.5);
  EXPECT_TRUE(popup().isShowing);
  EXPECT_FALSE(popup().isHiding());
  EXPECT_EQ(Title(), "Next");
  popup().ClickConfirm();
  harness.StepSeconds(0.3);

  PopupRequest alone = timed;
  alone.title = "Alone";
  alone.autoCloseTime = 0.5f;
  popup().Show(alone);
  // With a limit of 0.5 s the popup is untouched at 0.45 s, hiding at 0.55 s and gone by 0.85 s,
  // since the exit takes another 0.25 s.
  harness.StepSeconds(0.45);
  EXPECT_FALSE(popup().isHiding());
  harness.StepSeconds(0.1);
  EXPECT_TRUE(popup().isHiding());
  harness.StepSeconds(0.3);
  EXPECT_FALSE(popup().isShowing);
}

TEST_F(PopupMessageTest, EveryButtonClicksWhileSoundsAreOnAndOnlyThen) {
  popup().ShowSimple("Sound", "on");
  popup().ClickConfirm();
  EXPECT_EQ(PlaysOf("sudoku_click"), 1);
  harness.StepSeconds(0.3);
  hub::PrefBool::SetBool("sounds", false);
  popup().ShowSimple("Sound", "off");
  popup().ClickConfirm();
  // The count is a running total, so still one means the second click was silent.
  EXPECT_EQ(PlaysOf("sudoku_click"), 1);
}

TEST_F(PopupMessageTest, WithoutASoundPlayerTheButtonsStillWorkAndSaySo) {
  // With the player gone the click sound can only log a message; the callback and the hide must
  // still follow.
  platform::Destroy(platform::GameObject::Find("YV_AudioManager"));
  int confirmed = 0;
  popup().ShowSimple("Quiet", "no player", "OK", [&] { ++confirmed; });
  popup().ClickConfirm();
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(harness.logs().Has("No YV_AudioManager is present"));
  SecondsUntilNext("Quiet");
  EXPECT_FALSE(popup().isShowing);
}

TEST_F(PopupMessageTest, TheButtonsAndCloseCrossAreWiredToTheHandlers) {
  int confirmed = 0;
  int cancelled = 0;
  PopupRequest request;
  request.title = "Wired";
  request.useDualButtons = true;
  request.onConfirm = [&] { ++confirmed; };
  request.onCancel = [&] { ++cancelled; };
  // Taps the real buttons, so this covers their wiring and not only the handlers. Each round waits
  // for the entry and the exit, so every request is shown directly.
  for (const char* button : {"ConfirmButton", "CancelButton", "CloseButton"}) {
    SCOPED_TRACE(button);
    popup().Show(request);
    harness.StepSeconds(0.3);
    uitest::Tap(harness, platform::GameObject::Find(button));
    EXPECT_TRUE(popup().isHiding());
    harness.StepSeconds(0.3);
  }
  // Three taps give one confirm and one cancel, so the close cross ran neither callback.
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(PopupMessageTest, WhileShownThePopupTakesTheTapsMeantForTheScreenBehind) {
  platform::GameObject* screen = platform::MakeCanvas("Screen");
  int behind = 0;
  platform::Button* under = platform::MakeButton(screen, "Under", "Behind", [&] { ++behind; });
  popup().ShowSimple("Modal", "blocks");
  harness.StepSeconds(0.3);
  uitest::Tap(harness, &under->gameObject());
  EXPECT_EQ(behind, 0);
  popup().ClickClose();
  harness.StepSeconds(0.3);
  // The same tap gets through once the popup is gone, which shows that the zero above was the
  // popup's doing and not a badly aimed tap.
  uitest::Tap(harness, &under->gameObject());
  EXPECT_EQ(behind, 1);
}

}  // namespace
