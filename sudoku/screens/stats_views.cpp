/*
 * Builds the statistics screen: a header, a tab strip, a scroll view with one page of rows per
 * group, paging arrows, and the achievements page on top. StatsGroups lists the pages as plain
 * data, BuildGroup turns each into a card, and BuildStatsRow makes the rows, also for callers
 * outside this screen. The builders only create the objects and hand them to YV_StatsUI,
 * YV_StatsGroup, YV_StatsRow and the tab bar; no statistic is read here.
 */
#include <string>
#include <vector>

#include "platform/core/enum_name.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "sudoku/screens/screen_views.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/screens/yv_achievements.h"
#include "sudoku/screens/yv_stats_group.h"
#include "sudoku/screens/yv_stats_row.h"
#include "sudoku/screens/yv_stats_ui.h"
#include "sudoku/screens/yv_tab_bar.h"

namespace hub {
namespace {

using screen_views::kContentWidth;
using screen_views::kMargin;
using screen_views::PlaceFromTop;

constexpr float kRowHeight = 124;
constexpr float kGroupHeaderHeight = 150;
// The tab bar starts 10 below the 200-high header and ends at 210 + 116 = 326, so the content
// begins 34 under it and has 1920 - 360 = 1560 to the frame's bottom.
constexpr float kTabBarTop = 210;
constexpr float kTabBarHeight = 116;
constexpr float kContentTop = 360;

// One row to build: a statistic, and the difficulty it is shown for. An empty difficulty means
// that the statistic covers all puzzles.
struct RowSpec {
  StatID id;
  std::optional<Difficulty> difficulty;
};

// The description of one page. The name is used three times: as the title, in the object's name
// and as the group's _groupName.
struct GroupOutline {
  std::string name;
  std::string subtitle;
  std::vector<RowSpec> rows;
};

// Gives each difficulty page the same eight rows in the same order, so a new per-difficulty
// statistic needs adding only here.
std::vector<RowSpec> DifficultyRows(Difficulty difficulty) {
  std::vector<RowSpec> rows;
  for (StatID id :
       {StatID::DifficultyPlayed, StatID::DifficultyCompleted, StatID::DifficultyFailed,
        StatID::DifficultyAvgTime, StatID::DifficultyAccuracy, StatID::DifficultyAvgMoves,
        StatID::DifficultyAvgUndos, StatID::DifficultyAvgHints}) {
    rows.push_back({id, difficulty});
  }
  return rows;
}

// The pages of the screen: the lifetime record first, then one page per difficulty.
std::vector<GroupOutline> StatsGroups() {
  // The order of this list is the order in which the pages enter the screen's _groups: Overview,
  // Moves, then Easy to Expert, six in all.
  std::vector<GroupOutline> groups = {
      {"Overview",
       "All puzzles",
       {{StatID::TotalPuzzlesPlayed, {}},
        {StatID::TotalPuzzlesCompleted, {}},
        {StatID::TotalFailures, {}},
        {StatID::CurrentStreak, {}},
        {StatID::BestStreak, {}},
        {StatID::TotalPlayTime, {}},
        {StatID::AverageTimePerPuzzle, {}},
        {StatID::LifetimeAccuracy, {}}}},
      {"Moves",
       "All puzzles",
       {{StatID::TotalMoves, {}},
        {StatID::TotalCorrectMoves, {}},
        {StatID::TotalMistakes, {}},
        {StatID::TotalUndos, {}},
        {StatID::TotalHints, {}}}},
  };
  for (Difficulty difficulty :
       {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert}) {
    const std::string name = platform::EnumName(difficulty);
    // The enum's own name is shown to the player, as in "Easy" over "Easy puzzles", so renaming an
    // enumerator changes the screen.
    groups.push_back({name, name + " puzzles", DifficultyRows(difficulty)});
  }
  return groups;
}

// A page: its name, then its rows on one card; it grows with them from the view's top.
YV_StatsGroup* BuildGroup(platform::GameObject* viewport, const GroupOutline& outline) {
  platform::GameObject* object = platform::MakeRect(viewport, "Group_" + outline.name);
  platform::RectTransform& rect = platform::RectOf(object);
  // Anchored along the view's top edge with the pivot at its top, the page takes the view's width
  // and grows downwards only. The size fitter below sets the height from the rows, so the zero
  // height here is just a start.
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  auto* column = platform::AddColumn(object, platform::Theme::kSpacing, {0, 0, 0, kMargin});
  column->SetChildForceExpandHeight(false);
  object->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);

  platform::GameObject* header = platform::MakeRect(object, "GroupHeader");
  platform::SetPreferredSize(header, -1, kGroupHeaderHeight);
  platform::Text* title = platform::MakeText(header, "Name", outline.name, platform::Theme::kTitle,
                                             platform::Theme::kText);
  title->SetFontStyle(platform::FontStyle::Bold);
  // The insets of 160 on either side keep the title clear of the paging arrows, which
  // BuildStatsPanel lays over this header.
  platform::Stretch(&title->gameObject(), 160, 56, 160, 14);
  platform::Text* subtitle = platform::MakeText(
      header, "Subtitle", outline.subtitle, platform::Theme::kCaption, platform::Theme::kTextMuted);
  platform::Stretch(&subtitle->gameObject(), 160, 10, 160, 94);

  platform::GameObject* card = screen_views::MakeCard(object, "Rows");
  // The padding of 12 at top and bottom adds to the rows: eight rows of 124 make a card 8 * 124 +
  // 24 = 1016 high.
  platform::AddColumn(card, 0, {0, 0, 12, 12})->SetChildForceExpandHeight(false);
  for (std::size_t i = 0; i < outline.rows.size(); ++i) {
    YV_StatsRow* row = BuildStatsRow(card, outline.rows[i].id, outline.rows[i].difficulty);
    // Lines go between rows only, so the last row gets none: eight rows have seven lines.
    if (i + 1 < outline.rows.size()) {
      platform::Image* line =
          platform::MakePanel(&row->gameObject(), "Separator", platform::Theme::kLines);
      platform::RectTransform& line_rect = platform::RectOf(&line->gameObject());
      // The line hangs on the row's bottom edge, 2 high and 72 narrower than the row. That leaves
      // 36 at each end, in step with the row's icon badge and value.
      line_rect.SetAnchorMin({0, 0});
      line_rect.SetAnchorMax({1, 0});
      line_rect.SetPivot({0.5f, 0});
      line_rect.SetSizeDelta({-2 * 36.0f, 2});
      line_rect.SetAnchoredPosition({0, 0});
      // The line is decoration and must not catch touches meant for what lies under it.
      line->SetRaycastTarget(false);
    }
  }

  auto* group = object->AddComponent<YV_StatsGroup>();
  group->_groupName = outline.name;
  return group;
}

// Makes one tab of the strip, unselected, and adds it to the bar. Calls must come in the order the
// tabs are to have in bar->items; x and width are given by the caller, as the strip has no layout
// group.
YV_TabItem* BuildTab(platform::GameObject* strip, YV_TabBar* bar, const std::string& name,
                     const std::string& label, float x, float width) {
  platform::Image* bg =
      platform::MakePanel(strip, name, platform::Color::Clear(),
                          platform::Sprite::RoundedRect(platform::Theme::kRadius));
  // The tab is inset by 10 at top and bottom, so its selected colour shows as a 96-high pill
  // inside the 116-high strip.
  PlaceFromTop(&bg->gameObject(), x, 10, width, kTabBarHeight - 20);
  auto* button = bg->gameObject().AddComponent<platform::Button>();
  button->SetTargetGraphic(bg);
  button->SetTransition(platform::Selectable::Transition::Scale);
  platform::Text* text =
      platform::MakeText(&bg->gameObject(), "Label", label, platform::Theme::kBody);
  text->SetFontStyle(platform::FontStyle::Bold);
  auto* item = bg->gameObject().AddComponent<YV_TabItem>();
  item->_parentTabBar = bar;
  item->_focusColor = platform::Theme::kTextOnPrimary;
  item->_baseColor = platform::Theme::kTextMuted;
  item->_bgFocusColor = platform::Theme::kPrimary;
  // An unselected tab has a clear background, so the strip's own colour shows through.
  item->_bgBaseColor = platform::Color::Clear();
  item->_bg = bg;
  item->_itemLable = text;
  // SetSelected comes after the colours, the background and the label are in place, since it needs
  // them to draw the unselected look.
  item->SetSelected(false);
  bar->items.emplace_back(item);
  return item;
}

}  // namespace

YV_StatsRow* BuildStatsRow(platform::GameObject* parent, StatID id,
                           std::optional<Difficulty> difficulty) {
  // The name holds the statistic but not the difficulty, so rows on different difficulty pages
  // share names; a search by name has to start from one page.
  platform::GameObject* object = platform::MakeRect(parent, "Row_" + platform::EnumName(id));
  platform::SetPreferredSize(object, -1, kRowHeight);

  platform::Image* badge = platform::MakePanel(object, "IconBadge", platform::Theme::kSurfaceAlt,
                                               platform::Sprite::Circle());
  badge->SetType(platform::Image::Type::Simple);
  badge->SetRaycastTarget(false);
  platform::Place(&badge->gameObject(), {0, 0.5f}, {80, 80}, {36, 0});
  platform::Image* icon = platform::MakeIcon(&badge->gameObject(), "Icon", platform::IconKind::Star,
                                             platform::Theme::kPrimary, 46);

  platform::Text* label =
      platform::MakeText(object, "Label", "", platform::Theme::kBody, platform::Theme::kText,
                         platform::TextAnchor::MiddleLeft);
  // The label starts at 144, which leaves 28 after the badge that ends at 36 + 80 = 116.
  platform::Stretch(&label->gameObject(), 144, 0, 340, 0);
  platform::Text* value =
      platform::MakeText(object, "Value", "", platform::Theme::kBody, platform::Theme::kText,
                         platform::TextAnchor::MiddleRight);
  value->SetFontStyle(platform::FontStyle::Bold);
  platform::RectTransform& value_rect = platform::RectOf(&value->gameObject());
  // The value is pinned to the row's right edge: a fixed width of 320, the row's full height, and
  // 36 of space at the end.
  value_rect.SetAnchorMin({1, 0});
  value_rect.SetAnchorMax({1, 1});
  value_rect.SetPivot({1, 0.5f});
  value_rect.SetSizeDelta({320, 0});
  value_rect.SetAnchoredPosition({-36, 0});

  auto* row = object->AddComponent<YV_StatsRow>();
  row->statId = id;
  row->icon = icon;
  row->label = label;
  row->value = value;
  // The flag tells a row without a difficulty apart from one for a real difficulty. Without it,
  // row->difficulty keeps its default, which must not be read as a choice.
  row->useDifficulty = difficulty.has_value();
  if (difficulty) row->difficulty = *difficulty;
  return row;
}

YV_StatsUI* BuildStatsPanel(platform::GameObject* parent, bool inTabScene) {
  platform::GameObject* root = platform::MakeRect(parent, "StatsScreen");
  auto* screen = root->AddComponent<YV_StatsUI>();
  screen->inTabScene = inTabScene;
  platform::Handle<YV_StatsUI> self(screen);

  platform::Image* bg = platform::MakePanel(root, "Background", platform::Theme::kBackground);
  // The screen gets the background as its _bg, while the component itself sits on the root above
  // it.
  screen->_bg = &bg->gameObject();
  screen_views::BuildHeader(&bg->gameObject(), "Statistics", [self] {
    if (YV_StatsUI* found = self.Get()) found->Click_Close();
  });

  // The tab strip: the statistics pages, or the achievements page over them.
  platform::Image* strip =
      platform::MakePanel(&bg->gameObject(), "TabBar", platform::Theme::kSurfaceAlt,
                          platform::Sprite::RoundedRect(platform::Theme::kRadiusLarge));
  PlaceFromTop(&strip->gameObject(), kMargin, kTabBarTop, kContentWidth, kTabBarHeight);
  auto* bar = strip->gameObject().AddComponent<YV_TabBar>();
  screen->TabBar = bar;
  // Two tabs and three gaps of 10 fill the strip's 1000: each tab is 485 wide, at 10 to 495 and
  // 505 to 990.
  const float tab_width = (kContentWidth - 30) / 2;
  YV_TabItem* stats_tab =
      BuildTab(&strip->gameObject(), bar, "StatisticsTab", "Statistics", 10, tab_width);
  YV_TabItem* achievements_tab = BuildTab(&strip->gameObject(), bar, "AchievementsTab",
                                          "Achievements", 20 + tab_width, tab_width);

  const float content_height = screen_views::kFrameHeight - kContentTop;
  platform::GameObject* content = platform::MakeRect(&bg->gameObject(), "StatsContent");
  PlaceFromTop(content, 0, kContentTop, screen_views::kFrameWidth, content_height);
  platform::ScrollRect* scroll = platform::MakeScrollView(content, "Scroll");
  platform::Stretch(&scroll->gameObject(), kMargin, 0, kMargin, 0);
  screen->_scrollRect = scroll;
  // The pages are put straight into the viewport, all at its top, so they lie over one another
  // until the screen shows one at a time.
  platform::GameObject* viewport = &scroll->viewport()->gameObject();
  // The groups take the place of the view's own content.
  if (platform::RectTransform* unused = scroll->content()) platform::Destroy(&unused->gameObject());
  for (const GroupOutline& outline : StatsGroups())
    screen->_groups.emplace_back(BuildGroup(viewport, outline));

  // The paging arrows flank the group's name.
  const float arrow_top = (kGroupHeaderHeight - 104) / 2;
  // The arrows belong to the content area and not to a page, so they stay put while the rows
  // scroll. At 104 high in the 150-high group header, they sit 23 from its top.
  platform::Button* previous =
      screen_views::MakeArrowButton(content, "PreviousButton", false, [self] {
        if (YV_StatsUI* found = self.Get()) found->Click_Previous();
      });
  PlaceFromTop(&previous->gameObject(), kMargin + 24, arrow_top, 104, 104);
  platform::Button* next = screen_views::MakeArrowButton(content, "NextButton", true, [self] {
    if (YV_StatsUI* found = self.Get()) found->Click_Next();
  });
  // This mirrors the left arrow, which starts at 64: 1080 - 40 - 24 - 104 = 912, so the right one
  // ends at 1016, also 64 from the edge.
  PlaceFromTop(&next->gameObject(), screen_views::kFrameWidth - kMargin - 24 - 104, arrow_top, 104,
               104);

  // The region covers the same area as the statistics content and is made after it, so the
  // achievements page is drawn over the statistics.
  platform::GameObject* region = platform::MakeRect(&bg->gameObject(), "AchievementsRegion");
  PlaceFromTop(region, 0, kContentTop, screen_views::kFrameWidth, content_height);
  YV_Achievements* page = BuildAchievementsPage(region);
  // The tabs do not switch the statistics pages off: one hides the achievements page and the other
  // shows it. BuildTab puts the button on the same object as the tab item, so the lookup finds it.
  platform::BindClick(stats_tab->GetComponent<platform::Button>(), page,
                      &YV_Achievements::HidePage);
  platform::BindClick(achievements_tab->GetComponent<platform::Button>(), page,
                      &YV_Achievements::ViewPage);
  return screen;
}

}  // namespace hub
