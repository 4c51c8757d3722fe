/*
 * Checks the statistics screen both as the Stats tab scene and as a panel in the hub. The tests
 * put records into StatsManager first, because the rows take their texts when the groups are
 * filled, and then read the labels, values and icons back from the widgets. ExpectShowing ties
 * together the state that has to move in step: the current index, the visible group, the scroll
 * view's content and the selected tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "sudoku/screens/stats_screens.h"
#include "sudoku/screens/yv_stats_group.h"
#include "sudoku/screens/yv_stats_row.h"
#include "sudoku/screens/yv_stats_ui.h"
#include "sudoku/screens/yv_tab_bar.h"
#include "sudoku/stats/stats_manager.h"
#include "tests/sudoku/screens/screens_fixture.h"

namespace hub::screentest {
namespace {

void SeedRecords(StatsManager& owner) {
  owner.global.totalPuzzlesPlayed = 42;
  owner.global.totalPuzzlesCompleted = 35;
  owner.global.totalFailures = 7;
  // Written as games times seconds, 42 * 611 = 25662 s, which the overview rows later show as a
  // total and as an average.
  owner.global.totalPlayTime = 42 * 611.0f;
  owner.global.totalMoves = 2100;
  owner.global.totalCorrectMoves = 1980;
  owner.global.totalMistakes = 120;
  owner.global.totalUndos = 64;
  owner.global.totalHints = 23;
  owner.global.streak.currentStreak = 4;
  owner.global.streak.bestStreak = 9;
  // The values go in by position, so changing the order of the record's fields would move them
  // without a compile error. The fourth is the total time, here 20 games of 402 s.
  owner.easy = {20, 19, 1, 20 * 402.0f, 900, 20, 8, 860, 40};
  owner.expert = {6, 2, 4, 6 * 1500.0f, 700, 30, 12, 640, 60};
}

struct Shown {
  std::string label;
  std::string value;
  bool iconShown;
};

std::vector<Shown> RowsOf(const YV_StatsGroup& group) {
  std::vector<Shown> rows;
  for (const platform::Handle<YV_StatsRow>& row : group._rows) {
    rows.push_back({row->label->text(), row->value->text(), row->icon->gameObject().activeSelf()});
  }
  return rows;
}

// Returns -1 when no tab is selected. With two selected it records a failure and returns the later
// one.
int SelectedTab(const YV_TabBar& bar) {
  int selected = -1;
  for (std::size_t i = 0; i < bar.items.size(); ++i) {
    if (bar.items[i]->IsSelected()) {
      EXPECT_EQ(selected, -1) << "two tabs selected";
      selected = static_cast<int>(i);
    }
  }
  return selected;
}

class StatsScreenTest : public ScreensTest {
 protected:
  YV_StatsUI& Screen() { return *YV_StatsUI::instance; }

  // Exactly the current group is shown, it is the scroll view's content, and the first tab
  // is selected.
  void ExpectShowing(int index) {
    YV_StatsUI& screen = Screen();
    EXPECT_EQ(screen.currentIndex, index);
    for (std::size_t i = 0; i < screen._groups.size(); ++i) {
      EXPECT_EQ(screen._groups[i]->gameObject().activeSelf(), static_cast<int>(i) == index) << i;
    }
    // The scroll view must follow the group, or it would go on scrolling one that is hidden.
    EXPECT_EQ(screen._scrollRect->content(),
              &screen._groups.at(static_cast<std::size_t>(index))->transform());
    EXPECT_EQ(SelectedTab(*screen.TabBar), 0);
  }
};

TEST_F(StatsScreenTest, OpensOnTheFirstGroupWithEveryRowFilledFromTheRecords) {
  SeedRecords(*StatsManager::instance);
  OpenTab(TabScene::Stats);
  YV_StatsUI& screen = Screen();
  ASSERT_EQ(screen._groups.size(), 6u);
  ExpectShowing(0);
  EXPECT_TRUE(screen.IsFilled());

  // The total of 25662 s reads 07:07:42. The average divides by the 35 completed puzzles and not
  // by the 42 played: 25662 / 35 is about 733 s, so 12:13. Accuracy is 1980 of 2100 moves, about
  // 94.3 percent.
  const std::vector<std::pair<std::string, std::string>> overview = {
      {"Puzzles Played", "42"},
      {"Puzzles Completed", "35"},
      {"Puzzles Lost", "7"},
      {"Current Streak", "4"},
      {"Best Streak", "9"},
      {"Total Play Time", "07:07:42"},
      {"Average Time per Puzzle", "12:13"},
      {"Lifetime Accuracy", "94%"}};
  const std::vector<Shown> shown = RowsOf(*screen._groups[0]);
  // The loop below uses one index for both lists, so a difference in length has to stop the test
  // here.
  ASSERT_EQ(shown.size(), overview.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].label, overview[i].first);
    EXPECT_EQ(shown[i].value, overview[i].second) << overview[i].first;
    EXPECT_TRUE(shown[i].iconShown) << overview[i].first;
  }
  // Hidden groups were filled as well, each in its difficulty's context.
  const std::vector<Shown> easy = RowsOf(*screen._groups[2]);
  ASSERT_EQ(easy.size(), 8u);
  EXPECT_EQ(easy[0].label, "Games Played");
  EXPECT_EQ(easy[0].value, "20");
  EXPECT_EQ(easy[3].label, "Average Time");
  // The 20 * 402 = 8040 s are shared among the 19 completed games, which gives about 423 s or
  // 07:03; sharing them among the 20 played would give 06:42.
  EXPECT_EQ(easy[3].value, "07:03");
  const std::vector<Shown> expert = RowsOf(*screen._groups[5]);
  EXPECT_EQ(expert[1].value, "2");
  EXPECT_EQ(expert[2].value, "4");
  // Every value is the owner's own text for the row's id and context.
  for (const auto& group : screen._groups) {
    for (const auto& row : group->_rows) {
      const std::string expected =
          row->useDifficulty
              ? StatsManager::instance->GetStatValue(row->statId, StatContext{row->difficulty})
              : StatsManager::instance->GetStatValue(row->statId);
      EXPECT_EQ(row->value->text(), expected) << group->_groupName << " " << row->label->text();
    }
  }
  Snapshot("statistics_screen");
}

TEST_F(StatsScreenTest, OverASceneWithoutTheRecordsTheTabBringsItsOwnOwnerOnTheStoredRecord) {
  StatsManager::instance->global.totalPuzzlesPlayed = 31;
  // Saved before the owner is destroyed, so that the next owner has a stored 31 to load.
  StatsManager::instance->Save();
  platform::Destroy(platform::GameObject::Find("HubSystems"));
  // The destroyed object is expected to be gone after one more frame, and the instance handle then
  // tests false.
  harness.Step();
  ASSERT_FALSE(StatsManager::instance);
  OpenTab(TabScene::Stats);
  ASSERT_TRUE(StatsManager::instance);
  // The new owner lives in the tab scene itself, so the 31 in the first row can have come only
  // from the stored record.
  EXPECT_EQ(StatsManager::instance->gameObject().scene()->name(), "Stats");
  EXPECT_EQ(Screen()._groups[0]->_rows.at(0)->value->text(), "31");
}

TEST_F(StatsScreenTest, NextAndPreviousWrapAroundAndOutOfRangeIndexesAreIgnored) {
  OpenTab(TabScene::Stats);
  Tap("PreviousButton");  // before the first: the last
  ExpectShowing(5);
  Tap("NextButton");  // after the last: the first
  ExpectShowing(0);
  Tap("NextButton");
  Tap("NextButton");
  ExpectShowing(2);
  Tap("PreviousButton");
  ExpectShowing(1);

  // An index outside 0 to 5 is dropped, neither wrapped nor clamped: -1 does not lead to group 5,
  // nor 6 to group 0. Wrapping belongs to the two buttons.
  Screen().ShowGroup(-1);
  ExpectShowing(1);
  Screen().ShowGroup(6);
  ExpectShowing(1);
}

TEST_F(StatsScreenTest, ShowGroupOfAGroupShowsItAloneAndMakesItCurrent) {
  OpenTab(TabScene::Stats);
  YV_StatsUI& screen = Screen();
  // Moved off the first tab beforehand, so that a ShowGroup call that touched the tabs would be
  // noticed.
  screen.TabBar->SetSelected(1);
  screen.ShowGroup(screen._groups[3].Get());
  EXPECT_EQ(screen.currentIndex, 3);
  for (std::size_t i = 0; i < screen._groups.size(); ++i)
    EXPECT_EQ(screen._groups[i]->gameObject().activeSelf(), i == 3) << i;
  EXPECT_EQ(screen._scrollRect->content(), &screen._groups[3]->transform());
  EXPECT_EQ(SelectedTab(*screen.TabBar), 1);  // the tabs are left as they are
  Tap("NextButton");
  // ExpectShowing also wants the first tab selected, so Next has both gone on from group 3 to 4
  // and put the tab selection back from 1 to 0.
  ExpectShowing(4);
}

TEST_F(StatsScreenTest, RowsWithoutADefinitionShowTheirIdAndADashAndHiddenRowsAreLeftOut) {
  StatsManager::instance->global.totalPuzzlesPlayed = 3;
  platform::GameObject* canvas = platform::MakeCanvas("RowsCanvas");
  platform::GameObject* object = platform::MakeRect(canvas, "Group");
  platform::AddColumn(object, 0);
  YV_StatsRow* missing = BuildStatsRow(object, StatID::MostUsedNumber);
  YV_StatsRow* daily = BuildStatsRow(object, StatID::DifficultyPlayed, Difficulty::Daily);
  YV_StatsRow* hidden = BuildStatsRow(object, StatID::TotalHints);
  // Hidden before SetRows runs, and placed third of four, so the visible row behind it has to move
  // up to index 2.
  hidden->gameObject().SetActive(false);
  YV_StatsRow* played = BuildStatsRow(object, StatID::TotalPuzzlesPlayed);
  auto* group = object->AddComponent<YV_StatsGroup>();
  group->SetRows();

  ASSERT_EQ(group->_rows.size(), 3u);
  EXPECT_EQ(group->_rows[0].Get(), missing);
  EXPECT_EQ(group->_rows[1].Get(), daily);
  EXPECT_EQ(group->_rows[2].Get(), played);
  EXPECT_EQ(missing->label->text(), "MostUsedNumber");
  EXPECT_EQ(missing->value->text(), "-");
  EXPECT_FALSE(missing->icon->gameObject().activeSelf());
  EXPECT_EQ(daily->label->text(), "Games Played");
  EXPECT_EQ(daily->value->text(), "-");  // Daily keeps no per-difficulty record
  EXPECT_EQ(played->value->text(), "3");
  EXPECT_TRUE(played->icon->gameObject().activeSelf());
  EXPECT_EQ(hidden->value->text(), "");  // never collected, never refreshed

  // A second fill starts the list afresh.
  StatsManager::instance->global.totalPuzzlesPlayed = 4;
  group->SetRows();
  // Adding to the old list instead of clearing it would give 6 rows here.
  EXPECT_EQ(group->_rows.size(), 3u);
  EXPECT_EQ(played->value->text(), "4");
}

TEST_F(StatsScreenTest, CloseAndTheBackKeyCloseTheTabScene) {
  OpenTab(TabScene::Stats);
  Tap("CloseButton");
  Settle();
  EXPECT_FALSE(TabOpen());
  EXPECT_EQ(ActiveScene(), "MainMenu");
  // The screen goes away with its tab scene, so the instance handle reads as null again.
  EXPECT_EQ(YV_StatsUI::instance.Get(), nullptr);

  OpenTab(TabScene::Stats);
  // The key is only queued here; the frames run by Settle deliver it.
  harness.engine().input().QueueKeyDown(platform::KeyCode::Escape);
  Settle();
  EXPECT_FALSE(TabOpen());
}

TEST_F(StatsScreenTest, AsAHubPanelItFillsWhenFirstShownAndCloseHidesIt) {
  StatsManager::instance->global.totalPuzzlesPlayed = 12;
  platform::GameObject* canvas = platform::MakeCanvas("HubCanvas");
  YV_StatsUI* panel = BuildStatsPanel(canvas, /*inTabScene=*/false);
  // Hidden before the first frame, so the panel gets no frame in which it is visible and could
  // fill itself.
  panel->Hide();  // the me-menu shows it later
  harness.Step();
  EXPECT_FALSE(panel->IsFilled());

  // The record changes while the panel is hidden, so a 13 in the row shows that the fill happens
  // on Show, while a 12 would mean it had happened earlier.
  StatsManager::instance->global.totalPuzzlesPlayed = 13;
  panel->Show();
  EXPECT_TRUE(panel->IsFilled());
  EXPECT_EQ(panel->currentIndex, 0);
  EXPECT_TRUE(panel->_groups[0]->gameObject().activeSelf());
  EXPECT_EQ(panel->_groups[0]->_rows.at(0)->value->text(), "13");
  harness.Step();

  Tap("CloseButton");
  // Outside a tab scene, closing switches off _bg and involves no scene change, so the panel
  // object is still there to be shown again.
  EXPECT_FALSE(panel->_bg->activeSelf());
  EXPECT_FALSE(YV_SceneManager::instance->IsBusy());
  EXPECT_EQ(ActiveScene(), "MainMenu");

  // Shown again it keeps the rows it was filled with.
  StatsManager::instance->global.totalPuzzlesPlayed = 14;
  panel->Show();
  EXPECT_EQ(panel->_groups[0]->_rows.at(0)->value->text(), "13");
}

}  // namespace
}  // namespace hub::screentest
