/*
 * Drives the UI event system with simulated pointers and checks which elements receive which
 * events, and in what order. Probes on a shared canvas append "Name:Event" strings to the
 * fixture's log, while buttons report through their onClick subscribers. Input is either queued
 * and delivered by the next harness step, or sent through helpers such as Down, MoveTo, Up and
 * Tap. Hover entries are stripped before a log is compared, except in the test about hover itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "tests/platform/ui/probe.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;
using uitest::DragProbe;
using uitest::Probe;
using Log = std::vector<std::string>;

// Anchors the box to its parent's bottom-left corner, so rect is measured from there: {100, 100,
// 400, 400} covers 100 to 500 on both axes. The probe is handed the address of log, which
// therefore has to outlive the events sent to it.
template <typename P>
P* ProbeBox(GameObject* parent, const std::string& name, Rect rect, Log& log) {
  Image* image = MakePanel(parent, name, Theme::kPrimary);
  Place(&image->gameObject(), {0, 0}, rect.size(), {rect.x, rect.y});
  auto* probe = image->gameObject().AddComponent<P>();
  probe->Watch(&log);
  return probe;
}

class Events : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the harness exists before MakeCanvas runs for the
  // canvas below.
  kvtest::Harness harness;
  Log log;
  GameObject* canvas = MakeCanvas("Canvas");
};

TEST_F(Events, PressAndReleaseOverTheSameElementClicks) {
  ProbeBox<Probe>(canvas, "Box", {100, 100, 400, 400}, log);
  uitest::Down(harness, {200, 200});
  uitest::Up(harness, {250, 250});
  EXPECT_EQ(uitest::WithoutHover(log), (Log{"Box:Down", "Box:Up", "Box:Click"}));
}

TEST_F(Events, PressThatLeavesItsElementEndsThereWithoutAClick) {
  ProbeBox<Probe>(canvas, "Box", {100, 100, 400, 400}, log);
  ProbeBox<Probe>(canvas, "Other", {600, 100, 400, 400}, log);
  harness.Drag({200, 200}, {800, 200});
  EXPECT_EQ(uitest::WithoutHover(log), (Log{"Box:Down", "Box:Up"}));
}

TEST_F(Events, DragGoesToTheDraggerThatTookThePressWherEverThePointerGoes) {
  ProbeBox<DragProbe>(canvas, "Knob", {100, 100, 200, 200}, log);
  uitest::Down(harness, {150, 150});
  uitest::MoveTo(harness, {153, 150});  // under the threshold: no drag yet
  // 450 units from the press and past the threshold of 10, so this single move yields both
  // BeginDrag and the first Drag.
  uitest::MoveTo(harness, {600, 150});
  uitest::MoveTo(harness, {900, 900});
  uitest::Up(harness, {900, 900});
  // Up is delivered before EndDrag, and a press that became a drag ends without a Click.
  EXPECT_EQ(uitest::WithoutHover(log), (Log{"Knob:Down", "Knob:BeginDrag", "Knob:Drag", "Knob:Drag",
                                            "Knob:Up", "Knob:EndDrag"}));
}

TEST_F(Events, DragThresholdFollowsTheScreenSize) {
  EXPECT_FLOAT_EQ(EventSystem::current().pixelDragThreshold(), 10);
  uitest::SetScreen(harness, 540, 960);
  EXPECT_FLOAT_EQ(EventSystem::current().pixelDragThreshold(), 5);
  uitest::SetScreen(harness, 2560, 1440);
  // 13.33 is 10 * 1440 / 1080, just as 540 / 1080 gives 5 above. Scaling by the width alone would
  // give 23.7 on this landscape screen.
  EXPECT_NEAR(EventSystem::current().pixelDragThreshold(), 13.33f, 0.01f);
}

// A list of buttons in a scroll view.
struct ScrollFixture {
  ScrollRect* scroll;
  Button* button;
  int clicks = 0;
};

// Ten items of 150 make 1500 units of content in a view 800 high, which leaves room to scroll. The
// view covers x 100 to 700 and y 100 to 900 on the canvas.
ScrollFixture MakeList(GameObject* canvas) {
  ScrollFixture fixture;
  fixture.scroll = MakeScrollView(canvas, "List");
  Place(&fixture.scroll->gameObject(), {0, 0}, {600, 800}, {100, 100});
  for (int i = 0; i < 10; ++i) {
    Button* item = MakeButton(&fixture.scroll->content()->gameObject(), "Item" + std::to_string(i),
                              "Item " + std::to_string(i));
    SetPreferredSize(&item->gameObject(), 600, 150);
    // The second item is the one under test. The struct gives this pointer no initial value, so
    // the loop has to reach index 1.
    if (i == 1) fixture.button = item;
  }
  return fixture;
}

TEST_F(Events, PressThatBecomesAScrollGivesNoClickToTheButtonUnderIt) {
  ScrollFixture list = MakeList(canvas);
  list.button->onClick.Subscribe([&] { ++list.clicks; });
  const Vector2 start = uitest::CenterOf(&list.button->gameObject());
  const float before = list.scroll->content()->anchoredPosition().y;

  harness.Drag(start, start + Vector2{0, 200});
  EXPECT_EQ(list.clicks, 0);
  EXPECT_FALSE(list.button->IsPressed());
  // The finger moves 200 units; asking for more than 150 leaves slack for travel used up before
  // the scroll starts.
  EXPECT_GT(list.scroll->content()->anchoredPosition().y, before + 150);

  // A press that stays under the threshold still clicks.
  harness.StepSeconds(2);
  list.scroll->SetVerticalNormalizedPosition(1);
  harness.Step();
  // The content has moved since start was measured, so the button's centre has to be read again.
  const Vector2 now = uitest::CenterOf(&list.button->gameObject());
  uitest::Down(harness, now);
  uitest::MoveTo(harness, now + Vector2{0, 4});
  uitest::Up(harness, now + Vector2{0, 4});
  EXPECT_EQ(list.clicks, 1);
}

TEST_F(Events, ButtonThatIsNotInteractableClicksNothingAndStillBlocks) {
  // Covers the whole canvas and is created before the button, so it lies underneath and would log
  // any press the button let through.
  ProbeBox<Probe>(canvas, "Below", {0, 0, 1080, 1920}, log);
  int clicks = 0;
  Button* button = MakeButton(canvas, "Button", "Go", [&] { ++clicks; });
  button->SetInteractable(false);
  uitest::Tap(harness, &button->gameObject());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(uitest::WithoutHover(log).empty());
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

  button->SetInteractable(true);
  auto* group = canvas->AddComponent<CanvasGroup>();
  // The button itself is interactable again here; a group on an ancestor is enough to stop its
  // clicks.
  group->SetInteractable(false);
  uitest::Tap(harness, &button->gameObject());
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  uitest::Tap(harness, &button->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, HandlerThatDestroysItsObjectLeavesTheDispatchSafe) {
  Probe* probe = ProbeBox<Probe>(canvas, "Doomed", {0, 0, 500, 500}, log);
  probe->onEvent = [probe](const std::string& event) {
    // The object goes away in the middle of its own press, so the move and release that follow
    // have no element left to report to.
    if (event == "Down") Destroy(&probe->gameObject());
  };
  ProbeBox<Probe>(canvas, "Other", {600, 0, 400, 400}, log);
  uitest::Down(harness, {100, 100});
  // 20 units is past the drag threshold, so the step that would begin a drag also runs with the
  // pressed element gone.
  uitest::MoveTo(harness, {120, 100});
  uitest::Up(harness, {120, 100});
  uitest::Tap(harness, {800, 200});
  EXPECT_EQ(uitest::WithoutHover(log),
            (Log{"Doomed:Down", "Other:Down", "Other:Up", "Other:Click"}));
}

TEST_F(Events, HandlerThatThrowsIsLoggedAndTheRestGoesOn) {
  Probe* probe = ProbeBox<Probe>(canvas, "Faulty", {0, 0, 500, 500}, log);
  probe->onEvent = [](const std::string& event) {
    if (event == "Down") throw std::runtime_error("broken handler");
  };
  int clicks = 0;
  Button* button = MakeButton(canvas, "Button", "Go", [&] { throw std::runtime_error("boom"); });
  // Subscribed after the listener that throws. The expected count of 1 shows that one failing
  // listener does not keep later ones from running.
  button->onClick.Subscribe([&] { ++clicks; });
  uitest::Tap(harness, {100, 100});
  uitest::Tap(harness, &button->gameObject());
  EXPECT_EQ(uitest::WithoutHover(log), (Log{"Faulty:Down", "Faulty:Up", "Faulty:Click"}));
  EXPECT_TRUE(harness.logs().Has("broken handler"));
  EXPECT_TRUE(harness.logs().Has("boom"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, HoverEntersAndExitsAsThePointerMoves) {
  Probe* outer = ProbeBox<Probe>(canvas, "Outer", {0, 0, 600, 600}, log);
  // Inner is a child of Outer, so moving onto it must not make Outer exit: a pointer over a child
  // still counts as inside the parent.
  ProbeBox<Probe>(&outer->gameObject(), "Inner", {100, 100, 200, 200}, log);
  uitest::MoveTo(harness, {400, 400});
  uitest::MoveTo(harness, {150, 150});
  uitest::MoveTo(harness, {400, 400});
  uitest::MoveTo(harness, {900, 900});
  EXPECT_EQ(log, (Log{"Outer:Enter", "Inner:Enter", "Inner:Exit", "Outer:Exit"}));
}

TEST_F(Events, TwoPointersPressIndependently) {
  ProbeBox<Probe>(canvas, "Left", {0, 0, 400, 400}, log);
  ProbeBox<Probe>(canvas, "Right", {600, 0, 400, 400}, log);
  uitest::Queue(harness, PointerEvent::Type::Down, {100, 100}, 0);
  // Both presses wait in the queue for the same step. The last argument is the pointer id, which
  // pairs each release with its own press even though they come in the opposite order.
  uitest::Queue(harness, PointerEvent::Type::Down, {700, 100}, 1);
  harness.Step();
  uitest::Queue(harness, PointerEvent::Type::Up, {700, 100}, 1);
  uitest::Queue(harness, PointerEvent::Type::Up, {100, 100}, 0);
  harness.Step();
  EXPECT_EQ(uitest::WithoutHover(log),
            (Log{"Left:Down", "Right:Down", "Right:Up", "Right:Click", "Left:Up", "Left:Click"}));
}

TEST_F(Events, LostFocusLetsAPressGoWithoutAClick) {
  ProbeBox<Probe>(canvas, "Box", {0, 0, 400, 400}, log);
  uitest::Down(harness, {100, 100});
  harness.engine().SetFocused(false);
  uitest::Up(harness, {100, 100});
  // The release is over the pressed box, which would normally click. Losing focus in between ends
  // the press with a single Up and no Click.
  EXPECT_EQ(uitest::WithoutHover(log), (Log{"Box:Down", "Box:Up"}));
}

TEST_F(Events, WheelScrollsTheViewUnderThePointer) {
  ScrollFixture list = MakeList(canvas);
  // Clamped movement keeps the content from springing past its ends, so the offset can be compared
  // exactly.
  list.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  harness.Step();
  const float before = list.scroll->content()->anchoredPosition().y;
  UiSystem::Get().QueueScroll({300, 500}, {0, -2});  // towards the user: further down the list
  harness.Step();
  // Each wheel unit moves the content 60 units, so a delta of -2 adds 120, well within the
  // scrollable range.
  EXPECT_FLOAT_EQ(list.scroll->content()->anchoredPosition().y, before + 2 * 60);
  UiSystem::Get().QueueScroll({900, 500}, {0, -2});  // not over the view
  harness.Step();
  EXPECT_FLOAT_EQ(list.scroll->content()->anchoredPosition().y, before + 2 * 60);
}

}  // namespace
