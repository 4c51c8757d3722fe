/*
 * Checks which element a tap lands on when canvases, siblings, groups and masks overlap. Tests
 * stack boxes that log their pointer events, tap a screen position, and reduce the log to the
 * names of the clicked boxes. The log keeps growing over the taps of a test unless it is cleared,
 * so assertions compare either the whole history or just its last entry. The fixture makes no
 * canvas, which leaves tests free to choose the number, order and screen size first.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "tests/platform/ui/probe.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;
using uitest::Probe;

// A coloured box at (x, y) from its parent's lower-left corner that logs its pointer events.
Probe* Box(GameObject* parent, const std::string& name, Rect rect, std::vector<std::string>& log) {
  Image* image = MakePanel(parent, name, Theme::kPrimary);
  Place(&image->gameObject(), {0, 0}, rect.size(), {rect.x, rect.y});
  auto* probe = image->gameObject().AddComponent<Probe>();
  // The probe writes into the caller's log, so boxes sharing one log record their events in a
  // single common order.
  probe->Watch(&log);
  return probe;
}

// Keeps the order of the clicks and drops other events. The 6 is the length of ":Click", so
// "HighBox:Click" becomes "HighBox"; the suffix test ensures the line is long enough for the
// subtraction.
std::vector<std::string> Clicks(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const std::string& line : log) {
    if (line.ends_with(":Click")) out.push_back(line.substr(0, line.size() - 6));
  }
  return out;
}

class HitTest : public ::testing::Test {
 protected:
  kvtest::Harness harness;
  std::vector<std::string> log;
};

TEST_F(HitTest, HigherSortingOrderIsHitFirstThenLaterCanvas) {
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* high = MakeCanvas("High", 5);
  Box(high, "HighBox", {100, 100, 400, 400}, log);
  Box(low, "LowBox", {100, 100, 400, 400}, log);
  uitest::Tap(harness, {300, 300});
  // LowBox was added later, yet the canvas order 5 beats 0. Only the topmost box gets the click.
  EXPECT_EQ(Clicks(log), std::vector<std::string>{"HighBox"});

  high->GetComponent<Canvas>()->SetSortingOrder(-1);
  uitest::Tap(harness, {300, 300});
  // The first entry is left from the earlier tap; at order -1 the High canvas now lies under Low.
  EXPECT_EQ(Clicks(log), (std::vector<std::string>{"HighBox", "LowBox"}));

  // Equal orders: the canvas made later lies on top.
  high->GetComponent<Canvas>()->SetSortingOrder(0);
  uitest::Tap(harness, {300, 300});
  EXPECT_EQ(Clicks(log).back(), "HighBox");
}

TEST_F(HitTest, NestedCanvasSortsOnItsOwnOnlyWhenItOverridesSorting) {
  GameObject* root = MakeCanvas("Root", 0);
  GameObject* middle = MakeCanvas("Middle", 5);
  GameObject* popup_layer = MakeRect(root, "PopupLayer");
  Canvas* nested = popup_layer->AddComponent<Canvas>();
  // Order 10 has no effect until sorting is overridden: the popup first counts as part of Root at
  // order 0, below Middle at 5.
  nested->SetSortingOrder(10);
  Box(popup_layer, "Popup", {0, 0, 500, 500}, log);
  Box(middle, "MiddleBox", {0, 0, 500, 500}, log);

  uitest::Tap(harness, {250, 250});
  EXPECT_EQ(Clicks(log).back(), "MiddleBox");  // drawn with its parent, under order 5

  nested->SetOverrideSorting(true);
  uitest::Tap(harness, {250, 250});
  EXPECT_EQ(Clicks(log).back(), "Popup");
}

TEST_F(HitTest, LaterSiblingIsOnTopUntilAnotherIsMadeLast) {
  GameObject* canvas = MakeCanvas("Canvas");
  Probe* first = Box(canvas, "First", {0, 0, 600, 600}, log);
  Box(canvas, "Second", {0, 0, 600, 600}, log);
  uitest::Tap(harness, {300, 300});
  EXPECT_EQ(Clicks(log).back(), "Second");
  first->transform().SetAsLastSibling();
  uitest::Tap(harness, {300, 300});
  EXPECT_EQ(Clicks(log).back(), "First");
}

TEST_F(HitTest, ChildIsOverItsParentAndEventsBubbleToTheFirstHandler) {
  GameObject* canvas = MakeCanvas("Canvas");
  Probe* parent = Box(canvas, "Parent", {0, 0, 800, 800}, log);
  Box(&parent->gameObject(), "Child", {100, 100, 200, 200}, log);
  // A child that draws but handles nothing passes the tap up to its parent.
  Image* label = MakePanel(&parent->gameObject(), "Label", Theme::kText);
  Place(&label->gameObject(), {0, 0}, {200, 200}, {500, 500});

  uitest::Tap(harness, {200, 200});
  uitest::Tap(harness, {600, 600});
  uitest::Tap(harness, {700, 100});
  // The first tap is on Child and does not also reach Parent. The second hits Label, which covers
  // 500 to 700 on both axes, and bubbles up. The third hits Parent directly.
  EXPECT_EQ(Clicks(log), (std::vector<std::string>{"Child", "Parent", "Parent"}));
}

TEST_F(HitTest, CanvasGroupsBlockOrPassPointers) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box(canvas, "Below", {0, 0, 1080, 1920}, log);
  // A fade overlay: a full-screen image under a group.
  Image* overlay = MakePanel(canvas, "Overlay", Color::Black());
  auto* group = overlay->gameObject().AddComponent<CanvasGroup>();

  struct Case {
    float alpha;
    bool blocks;
    bool belowGetsIt;
  };
  // Alpha varies on its own to show that it plays no part: only the blocks flag decides whether
  // Below gets the tap.
  const Case cases[] = {
      {1, true, false},
      {0, true, false},  // invisible, still blocking (the navigator's fade)
      {1, false, true},
      {0, false, true},
  };
  for (const Case& c : cases) {
    // Without this, a click from one case would still count in the next.
    log.clear();
    group->SetAlpha(c.alpha);
    group->SetBlocksRaycasts(c.blocks);
    uitest::Tap(harness, {540, 960});
    EXPECT_EQ(!Clicks(log).empty(), c.belowGetsIt) << "alpha " << c.alpha << " blocks " << c.blocks;
  }
}

TEST_F(HitTest, GroupThatStopsRaycastsAppliesToEverythingUnderIt) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box(canvas, "Below", {0, 0, 1080, 1920}, log);
  GameObject* sheet = MakeRect(canvas, "Sheet");
  auto* group = sheet->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  GameObject* inner = MakeRect(sheet, "Inner");
  // Deep sits two levels below the group, with a plain rect between them, so the setting has to be
  // inherited through Inner.
  Box(inner, "Deep", {0, 0, 500, 500}, log);
  uitest::Tap(harness, {100, 100});
  EXPECT_EQ(Clicks(log).back(), "Below");

  // A group that ignores its parents' groups takes pointers again.
  auto* own = inner->AddComponent<CanvasGroup>();
  own->SetIgnoreParentGroups(true);
  uitest::Tap(harness, {100, 100});
  EXPECT_EQ(Clicks(log).back(), "Deep");
}

TEST_F(HitTest, RaycastTargetOffLetsThePointerThrough) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box(canvas, "Below", {0, 0, 600, 600}, log);
  Probe* above = Box(canvas, "Above", {0, 0, 600, 600}, log);
  // The probe stays enabled, but it is the image that catches the pointer; with its target flag
  // off, Above logs no click.
  above->GetComponent<Image>()->SetRaycastTarget(false);
  uitest::Tap(harness, {300, 300});
  EXPECT_EQ(Clicks(log), std::vector<std::string>{"Below"});
}

TEST_F(HitTest, RectMaskClipsHitsToItsRectangle) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box(canvas, "Below", {0, 0, 1080, 1920}, log);
  GameObject* viewport = MakeRect(canvas, "Viewport");
  Place(viewport, {0, 0}, {400, 400}, {100, 100});
  viewport->AddComponent<RectMask2D>();
  // Sticks out of the mask to the right.
  Box(viewport, "Item", {0, 0, 800, 200}, log);

  uitest::Tap(harness, {300, 200});  // inside the mask
  uitest::Tap(harness, {700, 200});  // on the item, outside the mask
  EXPECT_EQ(Clicks(log), (std::vector<std::string>{"Item", "Below"}));
}

TEST_F(HitTest, InactiveAndDisabledElementsTakeNothing) {
  GameObject* canvas = MakeCanvas("Canvas");
  Box(canvas, "Below", {0, 0, 600, 600}, log);
  Probe* hidden = Box(canvas, "Hidden", {0, 0, 600, 600}, log);
  hidden->gameObject().SetActive(false);
  uitest::Tap(harness, {300, 300});
  // Reactivated first, so that the disabled image is the only reason for the next miss.
  hidden->gameObject().SetActive(true);
  hidden->GetComponent<Image>()->SetEnabled(false);
  uitest::Tap(harness, {300, 300});
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  uitest::Tap(harness, {300, 300});
  // Two entries from three taps: once the canvas itself is disabled, Below gets nothing either.
  EXPECT_EQ(Clicks(log), (std::vector<std::string>{"Below", "Below"}));
}

TEST_F(HitTest, TurnedAndScaledElementsAreHitWhereTheyAreDrawn) {
  GameObject* canvas = MakeCanvas("Canvas");
  Probe* box = Box(canvas, "Box", {0, 0, 400, 100}, log);
  RectTransform& rect = box->transformAs<RectTransform>();
  rect.SetFixed({0.5f, 0.5f}, {400, 100});
  rect.SetLocalEulerAngles({0, 0, 90});  // now tall and thin around the centre
  // Turned by 90 degrees, the box covers x 490 to 590 and y 760 to 1160, so (540, 1110) hits. The
  // next tap at (690, 960) misses, though it would have hit the box before the turn.
  uitest::Tap(harness, {540, 960 + 150});
  uitest::Tap(harness, {540 + 150, 960});
  EXPECT_EQ(Clicks(log), std::vector<std::string>{"Box"});

  rect.SetLocalEulerAngles({0, 0, 0});
  rect.SetLocalScale({2, 2, 1});
  // Doubled to 800 by 200, the box reaches from x 140 to 940. The tap at x 890 hits, while at
  // normal size the box would end at x 740.
  uitest::Tap(harness, {540 + 350, 960});
  EXPECT_EQ(Clicks(log).size(), 2u);
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(HitTest, CanvasScalerScalesHitAreasWithTheScreen) {
  uitest::SetScreen(harness, 540, 960);
  GameObject* canvas = MakeCanvas("Canvas");
  // At half the 1080 by 1920 size a canvas unit is half a pixel, so the box covers 270 by 480
  // pixels: the tap at x 200 hits and the one at x 400 misses.
  Box(canvas, "Box", {0, 0, 540, 960}, log);  // canvas units: the lower-left quarter
  uitest::Tap(harness, {200, 400});
  uitest::Tap(harness, {400, 400});
  EXPECT_EQ(Clicks(log), std::vector<std::string>{"Box"});
}

}  // namespace
