/*
 * Checks what a freshly opened game scene shows and how it reacts to the first taps. Each test
 * sets any preference or counter it needs, calls StartGame from the fixture, and then reads the
 * widgets, the board and the controller through their singletons. Time moves only when the harness
 * is stepped, so delayed updates appear at known moments. Boards with no level behind them are
 * covered as well as normal ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/settings/yv_settings_key.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_grid_progress.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/sudoku/play/play_fixture.h"

namespace hub::playtest {
namespace {

// A null handle gives a visible marker, so the comparison fails with a readable text instead of a
// null dereference.
std::string TextOf(const platform::Handle<platform::Text>& text) {
  return text ? text->text() : std::string("<missing>");
}

// The digit buttons are stored from index 0, so digit 1 is item 0.
std::string LeftOf(int digit) {
  return TextOf(YV_SlotPicker::instance->_items.at(digit - 1)->TextLeft);
}

using BoardStart = GameSceneTest;

TEST_F(BoardStart, AStarterBoardShowsItsGivensProgressAndSelectsTheFirstEmptyCell) {
  StartGame(Difficulty::Starter, 0);
  YV_MainGrid& grid = Grid();
  ASSERT_EQ(grid._gridItems.size(), 81u);
  EXPECT_EQ(grid.board().LockedCount(), 48);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Difficulty), "Starter #0");
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Mistakes), "0/3");
  // 48 / 81 is 59.26 percent, shown without decimals.
  EXPECT_EQ(TextOf(grid._gridProgress->_text), "59 %");  // 48 of 81
  const auto [row, col] = FirstEmpty();
  EXPECT_EQ(Controller().selected_SubgridItem.Get(), &Cell(row, col));
  EXPECT_TRUE(Cell(row, col).isSelected);
  // Givens show their digit; open cells show nothing.
  for (int i = 0; i < 81; ++i) {
    YV_ItemSubGrid& cell = Cell(i / 9, i % 9);
    EXPECT_EQ(TextOf(cell._text), cell.IsEmpty() ? "" : std::to_string(cell.Value()));
    EXPECT_EQ(cell.isPrefilled, !cell.IsEmpty());
  }
  EXPECT_TRUE(StatsManager::instance->session.isRunning);
}

TEST_F(BoardStart, WithoutTheTimerTheTimeAndThePauseButtonAreHidden) {
  // Has to come before StartGame, and it replaces the default that SetUp has already stored.
  PrefBool::SetBool(SettingKeyName(YV_SettingsKey::timer), false);
  StartGame(Difficulty::Easy, 0);
  YV_SubBar& bar = *YV_SubBar::instance;
  EXPECT_FALSE(bar._text_Time->gameObject().activeSelf());
  EXPECT_FALSE(bar._lbl_Time->gameObject().activeSelf());
  EXPECT_FALSE(bar._pauseBtn->activeSelf());
  EXPECT_TRUE(bar._text_Mistakes->gameObject().activeSelf());
}

TEST_F(BoardStart, OtherLevelsSelectTheTopLeftCellEvenAGiven) {
  StartGame(Difficulty::Easy, 3);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Difficulty), "Easy #3");
  // A Starter board selects its first empty cell, while here the selection is (0, 0) whatever that
  // cell holds.
  EXPECT_EQ(Controller().selected_SubgridItem.Get(), &Cell(0, 0));
}

TEST_F(BoardStart, DigitCountersArriveHalfASecondLaterAndAFullDigitLeavesTheRow) {
  StartGame(Difficulty::Starter, 0);
  // The counters are still blank right after the scene has settled; the step of half a second
  // below lets them fill in.
  EXPECT_EQ(LeftOf(1), "");
  harness.StepSeconds(0.5);
  // A copy taken before any tap, so the loops below work with the counts of the untouched board.
  const std::array<int, 10> placed = Grid().board().LockedDigitCounts();
  for (int digit = 1; digit <= 9; ++digit) {
    const int left = 9 - placed[static_cast<std::size_t>(digit)];
    // A digit with nine copies on the board shows an empty text, not "0".
    EXPECT_EQ(LeftOf(digit), left > 0 ? std::to_string(left) : "") << digit;
  }
  // Place every missing copy of one digit: its button disappears, then an eraser brings it back.
  int digit = 1;
  // Skips digits that are already complete. Fewer than 81 cells are filled, so some digit has
  // under nine copies and the loop ends.
  while (placed[static_cast<std::size_t>(digit)] == 9)
    ++digit;
  std::pair<int, int> last{-1, -1};
  for (int i = 0; i < 81; ++i) {
    if (Cell(i / 9, i % 9).IsEmpty() && Solution(i / 9, i % 9) == digit) {
      TapCell(i / 9, i % 9);
      TapDigit(digit);
      // Remembers the cell filled last, the one the eraser empties below.
      last = {i / 9, i % 9};
    }
  }
  YV_ItemSlotPicker& button = *YV_SlotPicker::instance->_items.at(digit - 1);
  // The used-up button is shrunk to nothing and made not interactable, rather than removed from
  // the row.
  EXPECT_EQ(button.transform().localScale(), platform::Vector3::Zero());
  EXPECT_FALSE(button.Button->interactable());
  TapCell(last.first, last.second);
  TapTool("Eraser");
  EXPECT_EQ(button.transform().localScale(), platform::Vector3::One());
  EXPECT_EQ(LeftOf(digit), "1");
}

TEST_F(BoardStart, ABoardWithoutALevelStaysEmptyAndTakesNoTaps) {
  YV_BackResume::instance->isResuming = true;  // a resume asked for a finished list
  // No Starter level exists at this counter, so the scene opens with an empty board.
  StartGame(Difficulty::Starter, 100000);
  EXPECT_FALSE(YV_BackResume::instance->isResuming);
  YV_MainGrid& grid = Grid();
  EXPECT_FALSE(grid.HasLevel());
  EXPECT_EQ(grid.board().LockedCount(), 0);
  EXPECT_FALSE(StatsManager::instance->session.isRunning);
  EXPECT_EQ(Controller().selected_SubgridItem.Get(), nullptr);

  TapCell(4, 4);
  TapDigit(5);
  TapTool("Hint");
  TapTool("Notes");
  EXPECT_EQ(Controller().selected_SubgridItem.Get(), nullptr);
  EXPECT_FALSE(Cell(4, 4).isSelected);
  EXPECT_TRUE(Cell(4, 4).IsEmpty());
  EXPECT_FALSE(Controller().isNotes);
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(Controller().IsInvoking("CheckGameOver"));
  // Long enough for the delayed counter refresh to run, and still no game over may appear, since
  // no check was scheduled.
  harness.StepSeconds(2.5);
  EXPECT_FALSE(TQ_StatsData::_isGameOver);
  EXPECT_EQ(LeftOf(1), "9");  // the digit row still refreshes

  // Back leaves without keeping the empty board.
  TapPath("GameCanvas/Frame/TopBar/BackButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(BoardStart, ALevelOfAnotherDifficultyIsFoundAtThatDifficultysOwnCounter) {
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));
  // SetLevelOn writes the counter of the difficulty selected just before. StartGame then selects
  // Medium with counter 2, and Easy must still be at 5.
  TQ_StatsData::SetLevelOn(5);
  StartGame(Difficulty::Medium, 2);
  const YV_AssetsManager& catalogue = *YV_AssetsManager::instance;
  EXPECT_EQ(catalogue.GetLevel(Difficulty::Easy), &catalogue.EasyLevels.at(5));
  // Without an argument, GetLevel uses the selected difficulty, which is Medium by now.
  EXPECT_EQ(catalogue.GetLevel(), &catalogue.MediumLevels.at(2));
  EXPECT_EQ(catalogue.GetLevel(Difficulty::Fast), nullptr);
  EXPECT_EQ(Grid()._levelSelected->puzzleFlat, catalogue.MediumLevels.at(2).puzzleFlat);
}

// Fast has no level even at counter 0, -1 lies below any list index, and 32 has no Daily level.
// Each must open a board without a level.
TEST_F(BoardStart, FastAndAFinishedListHaveNoLevelButADamagedCounterIsNoCrash) {
  for (const auto& [difficulty, counter] : std::vector<std::pair<Difficulty, int>>{
           {Difficulty::Fast, 0}, {Difficulty::Easy, -1}, {Difficulty::Daily, 32}}) {
    StartGame(difficulty, counter);
    EXPECT_FALSE(Grid().HasLevel()) << static_cast<int>(difficulty) << " " << counter;
    YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
    Settle();
  }
}

}  // namespace
}  // namespace hub::playtest
