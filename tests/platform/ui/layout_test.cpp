/*
 * Builds small UI trees and checks the rectangles that layout groups, size fitters, the canvas
 * scaler and plain anchors give them. The group and grid tests run tables of settings against
 * expected insets and sizes; the others work out single figures from padding, spacing and
 * preferred sizes. Measurements go mainly through ScreenRectOf, in screen pixels, which equal
 * canvas units while the canvas scale is 1. No test steps a frame between changing a tree and
 * measuring it, so they all depend on layout being brought up to date on demand.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/layout/grid_layout_group.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

class Layout : public ::testing::Test {
 protected:
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");

  // Where a child sits in its parent: inset from the parent's left and top edges, and its size.
  static Rect InParent(GameObject* child) {
    // Screen y grows upwards, so the inset from the top is the difference of the two upper edges:
    // a child ending at 800 in a parent ending at 1000 gives 200.
    const Rect parent = uitest::ScreenRectOf(child->parent());
    const Rect own = uitest::ScreenRectOf(child);
    return {own.x - parent.x, parent.yMax() - own.yMax(), own.width, own.height};
  }
};

// One row or column with three children. Their preferred sizes add up to 600, so a container of
// 1000 without padding or spacing has 400 to share out or to align within. Cross-axis sizes are
// not part of the table, as they are the same for all cases.
struct GroupCase {
  const char* name;
  bool vertical;
  float length;  // the container along the group's axis
  // The order is left, right, top, bottom. With {0, 0, 30, 40}, a spacing of 10 and lower
  // alignment, the content takes 620 and starts at 1000 - 40 - 620 = 340.
  RectOffset padding;
  float spacing;
  TextAnchor alignment;
  // When false, children keep their own 50 along the axis. With expand still on, the surplus of
  // 850 widens their slots instead, to 50 + 283.333 = 333.333 each.
  bool control;
  // Gives each child a flexible weight of at least 1. With weights -1, 1, 2 the shares become 1,
  // 1, 2, so 400 splits into 100, 100, 200 and the sizes are 300, 400, 300.
  bool expand;
  // Places the last child first: C at 0, B at 100 and A at 400 when the sizes are 200, 300, 100.
  bool reverse;
  // Without expand an unset weight counts as 0: for -1, 1, 2 the surplus of 400 goes 0, 133.333,
  // 266.667 to the three children.
  float flexible[3];  // -1: not set
  float position[3];  // inset from the left (row) or top (column)
  // Below the preferred total, sizes lie between minimum and preferred by one common fraction. For
  // 400 units that is (400 - 250) / (600 - 250) = 0.4286, so A gets 100 + 0.4286 * 100 = 142.857.
  float size[3];
};

// Children A, B, C want min/preferred 100/200, 100/300 and 50/100 along the axis.
const GroupCase kGroupCases[] = {
    {"expand shares the surplus by flexible",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     {-1, 1, 2},
     {0, 300, 700},
     {300, 400, 300}},
    {"flexible alone shares the surplus",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     false,
     false,
     {-1, 1, 2},
     {0, 200, 633.333f},
     {200, 433.333f, 366.667f}},
    {"no flexible, centred",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperCenter,
     true,
     false,
     false,
     {-1, -1, -1},
     {200, 400, 700},
     {200, 300, 100}},
    {"no flexible, right aligned",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperRight,
     true,
     false,
     false,
     {-1, -1, -1},
     {400, 600, 900},
     {200, 300, 100}},
    {"padding and spacing",
     false,
     1000,
     {10, 20, 0, 0},
     5,
     TextAnchor::UpperLeft,
     true,
     false,
     false,
     {-1, -1, -1},
     {10, 215, 520},
     {200, 300, 100}},
    {"sizes not controlled keep their own",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperLeft,
     false,
     true,
     false,
     {-1, -1, -1},
     {0, 333.333f, 666.667f},
     {50, 50, 50}},
    {"short of room: between min and preferred",
     false,
     400,
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     true,
     false,
     {-1, -1, -1},
     {0, 142.857f, 328.571f},
     {142.857f, 185.714f, 71.429f}},
    {"reverse arrangement",
     false,
     1000,
     {},
     0,
     TextAnchor::UpperLeft,
     true,
     false,
     true,
     {-1, -1, -1},
     {400, 100, 0},
     {200, 300, 100}},
    {"column, middle",
     true,
     1000,
     {},
     0,
     TextAnchor::MiddleLeft,
     true,
     false,
     false,
     {-1, -1, -1},
     {200, 400, 700},
     {200, 300, 100}},
    {"column, lower, padded and spaced",
     true,
     1000,
     {0, 0, 30, 40},
     10,
     TextAnchor::LowerCenter,
     true,
     false,
     false,
     {-1, -1, -1},
     {340, 550, 860},
     {200, 300, 100}},
};

TEST_F(Layout, HorizontalAndVerticalGroupsPlaceTheirChildren) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    GameObject* box = MakeRect(canvas, c.name);
    Place(box, {0, 0}, c.vertical ? Vector2{200, c.length} : Vector2{c.length, 200});
    // The two helpers return different pointer types, so one branch is cast to the common base to
    // give the conditional a single type.
    HorizontalOrVerticalLayoutGroup* group =
        c.vertical
            ? static_cast<HorizontalOrVerticalLayoutGroup*>(AddColumn(box, c.spacing, c.padding))
            : AddRow(box, c.spacing, c.padding);
    group->SetChildAlignment(c.alignment);
    group->SetReverseArrangement(c.reverse);
    // The main-axis switches are separate settings for width and height. The cross-axis pair keeps
    // its defaults, which the last check in the loop depends on.
    if (c.vertical) {
      group->SetChildControlHeight(c.control);
      group->SetChildForceExpandHeight(c.expand);
    } else {
      group->SetChildControlWidth(c.control);
      group->SetChildForceExpandWidth(c.expand);
    }
    const float mins[3] = {100, 100, 50};
    const float preferred[3] = {200, 300, 100};
    GameObject* children[3];
    for (int i = 0; i < 3; ++i) {
      children[i] = MakeRect(box, std::string(1, static_cast<char>('A' + i)));
      // This size of 50 shows up in the results only when the group does not control its children.
      Place(children[i], {0, 0}, {50, 50});
      auto* element = children[i]->AddComponent<LayoutElement>();
      if (c.vertical) {
        element->SetMinHeight(mins[i]);
        element->SetPreferredHeight(preferred[i]);
        element->SetFlexibleHeight(c.flexible[i]);
      } else {
        element->SetMinWidth(mins[i]);
        element->SetPreferredWidth(preferred[i]);
        element->SetFlexibleWidth(c.flexible[i]);
      }
    }
    for (int i = 0; i < 3; ++i) {
      const Rect placed = InParent(children[i]);
      const float position = c.vertical ? placed.y : placed.x;
      const float size = c.vertical ? placed.height : placed.width;
      EXPECT_NEAR(position, c.position[i], 0.01f) << "child " << i;
      EXPECT_NEAR(size, c.size[i], 0.01f) << "child " << i;
      // Across the axis the children fill the group (controlled and expanded by default).
      EXPECT_NEAR(c.vertical ? placed.width : placed.height, 200, 0.01f) << "child " << i;
    }
    // All cases use the same corner of one canvas, so a finished box is taken out before the next
    // is built.
    box->SetActive(false);
  }
}

// Cells are 200 by 100 with gaps of 10 and 20, so columns repeat every 210 units and rows every
// 120. Five cells in two columns need three rows, a block of 410 by 340.
struct GridCase {
  const char* name;
  GridLayoutGroup::Constraint constraint;
  // Decides where the first cell goes within the block, not where the block goes: starting lower
  // right, cell 0 is at {210, 240} while the block stays upper left.
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  // Moves the block as a whole. Centred in 1000 by 1000 it starts at (1000 - 410) / 2 = 295 and
  // (1000 - 340) / 2 = 330.
  TextAnchor alignment;
  Vector2 positions[5];  // inset from the left and the top
};

TEST_F(Layout, GridPlacesCellsByItsConstraintCornerAndAxis) {
  using G = GridLayoutGroup;
  const GridCase cases[] = {
      {"two columns",
       G::Constraint::FixedColumnCount,
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       TextAnchor::UpperLeft,
       {{0, 0}, {210, 0}, {0, 120}, {210, 120}, {0, 240}}},
      {"two columns from the lower right",
       G::Constraint::FixedColumnCount,
       G::Corner::LowerRight,
       G::Axis::Horizontal,
       TextAnchor::UpperLeft,
       {{210, 240}, {0, 240}, {210, 120}, {0, 120}, {210, 0}}},
      {"two columns, centred",
       G::Constraint::FixedColumnCount,
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       TextAnchor::MiddleCenter,
       {{295, 330}, {505, 330}, {295, 450}, {505, 450}, {295, 570}}},
      {"two rows, down first",
       G::Constraint::FixedRowCount,
       G::Corner::UpperLeft,
       G::Axis::Vertical,
       TextAnchor::UpperLeft,
       {{0, 0}, {0, 120}, {210, 0}, {210, 120}, {420, 0}}},
      {"as many columns as fit",
       G::Constraint::Flexible,
       G::Corner::UpperLeft,
       G::Axis::Horizontal,
       TextAnchor::UpperLeft,
       {{0, 0}, {210, 0}, {420, 0}, {630, 0}, {0, 120}}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = MakeRect(canvas, c.name);
    Place(box, {0, 0}, {1000, 1000});
    auto* grid = box->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({200, 100});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(c.constraint);
    // Has no effect on the Flexible case, which fits four columns: they take 830 of the 1000
    // units, and a fifth would need 1040.
    grid->SetConstraintCount(2);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetChildAlignment(c.alignment);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i)
      cells.push_back(MakeRect(box, "Cell" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) {
      const Rect placed = InParent(cells[i]);
      EXPECT_NEAR(placed.x, c.positions[i].x, 0.01f) << "cell " << i;
      EXPECT_NEAR(placed.y, c.positions[i].y, 0.01f) << "cell " << i;
      EXPECT_NEAR(placed.width, 200, 0.01f);
      EXPECT_NEAR(placed.height, 100, 0.01f);
    }
    box->SetActive(false);
  }
}

TEST_F(Layout, SizeFitterTakesTheGroupsPreferredSize) {
  GameObject* grid_box = MakeRect(canvas, "Grid");
  Place(grid_box, {0, 1}, {10, 10});
  auto* grid = grid_box->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({200, 100});
  grid->SetSpacing({10, 20});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  auto* fitter = grid_box->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 5; ++i)
    MakeRect(grid_box, "Cell");
  const Rect fitted = uitest::ScreenRectOf(grid_box);
  // Two columns and one gap give 2 * 200 + 10, three rows and two gaps give 3 * 100 + 2 * 20. The
  // 10 by 10 set above is overridden.
  EXPECT_FLOAT_EQ(fitted.width, 410);
  EXPECT_FLOAT_EQ(fitted.height, 340);
  // Anchored at the top-left corner, it grows right and down.
  EXPECT_FLOAT_EQ(fitted.x, 0);
  EXPECT_FLOAT_EQ(fitted.yMax(), 1920);

  GameObject* list = MakeRect(canvas, "List");
  RectTransform& rect = RectOf(list);
  // The anchors stretch the list across the canvas, so its width comes from the parent and the
  // fitter has just the height to set. The pivot at the top makes it grow downwards.
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  VerticalLayoutGroup* column = AddColumn(list, 8, {10, 10, 20, 30});
  column->SetChildForceExpandHeight(false);
  list->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  SetPreferredSize(MakeRect(list, "One"), 100, 50);
  SetPreferredSize(MakeRect(list, "Two"), 100, 70);
  GameObject* hidden = MakeRect(list, "Hidden");
  SetPreferredSize(hidden, 100, 100);
  hidden->SetActive(false);
  GameObject* free = MakeRect(list, "Free");
  SetPreferredSize(free, 100, 100);
  // SetPreferredSize leaves a LayoutElement on the object, which this lookup needs. An ignored
  // child adds neither its height nor a gap to the column.
  free->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  // Top and bottom padding, two children and one gap make 178; the inactive and the ignored child
  // count for nothing.
  EXPECT_FLOAT_EQ(uitest::ScreenRectOf(list).height, 20 + 30 + 50 + 8 + 70);
  EXPECT_FLOAT_EQ(InParent(GameObject::Find("Two")).y, 20 + 50 + 8);
  EXPECT_FLOAT_EQ(InParent(GameObject::Find("Two")).width, 1080 - 20);
  hidden->SetActive(true);
  // Once active, the hidden child adds its 100 and one more gap of 8, for 286. The check comes
  // straight after the change, with no frame in between.
  EXPECT_FLOAT_EQ(uitest::ScreenRectOf(list).height, 20 + 30 + 50 + 8 + 70 + 8 + 100);
}

TEST_F(Layout, SizeFitterFitsALabelToItsText) {
  Text* label = MakeText(canvas, "Label", "Hello there", 48);
  Place(&label->gameObject(), {0.5f, 0.5f}, {10, 10});
  auto* fitter = label->gameObject().AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  const Rect fitted = uitest::ScreenRectOf(&label->gameObject());
  EXPECT_GT(fitted.width, 200);
  EXPECT_NEAR(fitted.width, label->preferredWidth(), 0.01f);
  EXPECT_NEAR(fitted.height, label->preferredHeight(), 0.01f);
  EXPECT_NEAR(fitted.height, 56, 2);  // one line of 48-unit type
  label->SetText("Hello there\nand here");
  // New text has to resize the label without the fitter being touched again. Two lines are twice
  // the 56 of one, and the tolerance doubles with them.
  EXPECT_NEAR(uitest::ScreenRectOf(&label->gameObject()).height, 112, 4);
}

TEST_F(Layout, ALabelInAScaledFrameIsMeasuredAtTheSizeItIsDrawnAt) {
  // Half the reference size, and a frame shrunk below its canvas (as around a banner): the
  // label's glyphs are drawn at other pixel sizes than the canvas's, with other line heights.
  uitest::SetScreen(harness, 540, 960);
  GameObject* frame = MakeRect(canvas, "Frame");
  // The canvas scale is 0.5 on this screen, so the label ends up at 0.5 * 0.917 = 0.4585 pixels
  // per unit.
  RectOf(frame).SetLocalScale({0.917f, 0.917f, 1});
  GameObject* sheet = MakeRect(frame, "Sheet");
  Place(sheet, {0.5f, 0.5f}, {920, 100});
  // Side padding of 64 leaves the label 920 - 128 = 792 units of width.
  AddColumn(sheet, 0, {64, 64, 0, 0})->SetChildForceExpandHeight(false);
  sheet->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  Text* label = MakeText(sheet, "Label", "Back up your progress\nwith your e-mail address.", 36);
  label->SetLineSpacing(1.15f);

  const Rect drawn = uitest::ScreenRectOf(&label->gameObject());
  const float canvasScale = canvas->GetComponent<Canvas>()->scaleFactor();
  const float ppu = DrawPixelsPerUnit(canvasScale, canvasScale * 0.917f);
  // If both densities were equal, the test would pass without trying the case it is meant for, so
  // it stops here.
  ASSERT_NE(ppu, canvasScale);
  const TextLayout& layout = label->Layout(RectOf(&label->gameObject()).rect().size(), ppu);
  EXPECT_EQ(layout.lines.size(), 2u) << "both lines fit the height the layout gave it";
  EXPECT_TRUE(layout.fits);
  // The drawn height and the text height are each divided by their own pixel density, so they are
  // compared in layout units, with half a unit of slack for rounding.
  EXPECT_NEAR(drawn.height / (canvasScale * 0.917f), layout.height / ppu, 0.5f);
}

TEST_F(Layout, ImmediateRebuildAndUtilityReadSizesBeforeAnyFrame) {
  GameObject* row = MakeRect(canvas, "Row");
  Place(row, {0, 0}, {10, 10});
  AddRow(row, 10);
  row->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  SetPreferredSize(MakeRect(row, "A"), 120, 10);
  SetPreferredSize(MakeRect(row, "B"), 80, 10);
  // Forces the row's layout now, so the rect read next already has the fitted width of 120 + 10 +
  // 80 = 210.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
  EXPECT_FLOAT_EQ(RectOf(row).rect().width, 210);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(row)), 210);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(RectOf(GameObject::Find("A"))), 120);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(RectOf(GameObject::Find("A"))), 0);
}

TEST_F(Layout, CanvasScalerFollowsTheScreen) {
  struct Case {
    int width, height;
    // Weight between following the width (0) and the height (1), each relative to 1080 by 1920.
    // The scale is (w / 1080)^(1 - match) * (h / 1920)^match: for 1000 by 2000 at 0.5 that is
    // sqrt(0.9259 * 1.0417) = 0.9821.
    float match;
    float scale;
  };
  const Case cases[] = {
      {1080, 1920, 0.5f, 1},       {540, 960, 0.5f, 0.5f},   {2160, 3840, 0.5f, 2},
      {1920, 1080, 0.5f, 1},       {1920, 1080, 0, 1.7778f}, {1920, 1080, 1, 0.5625f},
      {1000, 2000, 0.5f, 0.9821f},
  };
  CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
  Canvas* root = canvas->GetComponent<Canvas>();
  for (const Case& c : cases) {
    uitest::SetScreen(harness, c.width, c.height);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(root->scaleFactor(), c.scale, 1e-3f) << c.width << "x" << c.height;
    // The root covers the screen in pixels and lays out in canvas units.
    const Rect world = uitest::ScreenRectOf(canvas);
    EXPECT_NEAR(world.width, static_cast<float>(c.width), 0.01f);
    EXPECT_NEAR(world.height, static_cast<float>(c.height), 0.01f);
    // The expected scales are rounded to four decimals, so dividing by them needs a wider
    // tolerance than the pixel checks.
    EXPECT_NEAR(RectOf(canvas).rect().width, c.width / c.scale, 0.5f);
  }
  // Without a scaler a canvas unit is a pixel.
  scaler->SetEnabled(false);
  // The last case left the scale at 0.9821, so reading 1 proves that disabling the scaler takes
  // effect.
  EXPECT_FLOAT_EQ(root->scaleFactor(), 1);
}

TEST_F(Layout, AnchorsAndOffsetsExpressASafeArea) {
  uitest::SetScreen(harness, 1080, 2340);
  // Leaves 100 pixels free at the bottom and 130 at the top, so the area runs from y 100 to 2210.
  harness.engine().screen().safeAreaPixels = {0, 100, 1080, 2340 - 100 - 130};
  GameObject* safe = MakeRect(canvas, "Safe");
  const Rect area = harness.engine().screen().safeAreaPixels;
  RectTransform& rect = RectOf(safe);
  // Anchors are fractions of the parent, so pixels over pixels hold whatever the canvas scale is,
  // here about 1.104. With both offsets at zero the edges fall exactly on the anchors: 100 / 2340
  // and 2210 / 2340.
  rect.SetAnchorMin({area.x / 1080, area.y / 2340});
  rect.SetAnchorMax({area.xMax() / 1080, area.yMax() / 2340});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  const Rect placed = uitest::ScreenRectOf(safe);
  EXPECT_NEAR(placed.y, 100, 0.01f);
  EXPECT_NEAR(placed.yMax(), 2210, 0.01f);
}

}  // namespace
