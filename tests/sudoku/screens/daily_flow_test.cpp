/*
 * Follows one daily puzzle through the app: a day is picked on the calendar, played in the real
 * game scene, won, and then shown with its trophy on the calendar. The day picked, the 16th,
 * differs from the clock's 18th, so a trophy filed under today's date would be noticed. Cell and
 * SolveByTaps reach the board through its static instance and so need the game scene to be open.
 */
#include <gtest/gtest.h>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/scenes/sudoku_game_scene.h"
#include "sudoku/screens/cl_grid_item.h"
#include "sudoku/screens/cl_grid_main.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/sudoku/screens/screens_fixture.h"

namespace hub::screentest {
namespace {

// The calendar over the stand-in hub, and the real game scene behind its play button.
class DailyFlowTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    RegisterSudokuGameScene();
  }
  YV_ItemSubGrid& Cell(int index) {
    return *YV_MainGrid::instance->_gridItems.at(static_cast<std::size_t>(index));
  }

  // Fills every empty cell with its solution digit by tapping the cell and the digit.
  void SolveByTaps() {
    YV_MainGrid& grid = *YV_MainGrid::instance;
    ASSERT_TRUE(grid.HasLevel());
    // The open cells are listed before the first tap, because filling them changes what IsEmpty
    // returns.
    std::vector<int> empty;
    for (int i = 0; i < 81; ++i) {
      if (Cell(i).IsEmpty()) empty.push_back(i);
    }
    ASSERT_FALSE(empty.empty());
    for (std::size_t n = 0; n < empty.size(); ++n) {
      // Before the last digit, let every earlier digit's own check pass.
      if (n + 1 == empty.size()) harness.StepSeconds(2.5);
      const int index = empty[n];
      Tap(&Cell(index).gameObject());
      // Cells are numbered row by row: index 40 is row 4, column 4. The buttons start at digit 1,
      // so digit 7 is at position 6.
      const int digit = grid._levelSelected->GetSolution(index / 9, index % 9);
      YV_ItemSlotPicker* button = YV_SlotPicker::instance->_items.at(digit - 1).Get();
      ASSERT_NE(button, nullptr);
      Tap(&button->gameObject());
      ASSERT_FALSE(Cell(index).IsEmpty()) << index;
    }
    harness.StepSeconds(3);
  }
};

TEST_F(DailyFlowTest, ADayPickedOnTheCalendarIsPlayedWonAndShowsItsTrophyThere) {
  OpenTab(TabScene::Calendar);
  EXPECT_FALSE(Day(16).hasTrophy);
  TapDay(16);
  Tap("PlayButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Daily));
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 16);

  SolveByTaps();
  ASSERT_TRUE(YV_GameOvers::instance->Won->activeInHierarchy());
  EXPECT_TRUE(YV_TrophyManager::instance->HasAnyTrophy("2026-03-16"));
  EXPECT_FALSE(YV_TrophyManager::instance->HasAnyTrophy("2026-03-18"));  // not today's

  Tap("HomeButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  OpenTab(TabScene::Calendar);
  // The cell is looked up again because the calendar was left and reopened since the first tap.
  CL_GridItem& won = Day(16);
  EXPECT_TRUE(won.hasTrophy);
  EXPECT_TRUE(won._won->activeSelf());
  EXPECT_FALSE(won._text->gameObject().activeSelf());
  EXPECT_EQ(Grid()._textTrophy->text(), "1");
  Snapshot("calendar_after_daily_win");

  // A day already won answers with a toast, and the exact list also shows that no other toast came
  // up during the whole flow.
  TapDay(16);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Already Won", TOAST_COLOR::QUEST}}));
}

}  // namespace
}  // namespace hub::screentest
