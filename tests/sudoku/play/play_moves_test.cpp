/*
 * Plays moves through the interface and checks what each one changes: the cell, its notes, the
 * mistake count, the booster stock, the undo stack, the toasts and the statistics. GameMoves opens
 * an Easy game before each test, while the Expert test starts its own. Where a position would take
 * many taps to reach, the tests write ID and isPostFilled straight into cells and then tap only
 * the move under test. Delayed effects show up only after the harness has stepped past their
 * delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_booster_bar.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_pause_menu.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_grid_progress.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_notes_grid.h"
#include "tests/sudoku/play/play_fixture.h"

namespace hub::playtest {
namespace {

// An unset handle yields its own marker, so a missing label cannot pass for one that was cleared
// to "".
std::string TextOf(const platform::Handle<platform::Text>& text) {
  return text ? text->text() : std::string("<missing>");
}

bool HasToast(const std::vector<std::string>& toasts, const std::string& text) {
  // Matches the whole text, so capitals and punctuation count.
  return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
}

// The first given in board order.
std::pair<int, int> FirstGiven(YV_MainGrid& grid) {
  // Walks the cells in stored order and returns the pair -1, -1 if the board has no given.
  for (YV_ItemSubGrid* cell : grid._gridItems) {
    if (cell->isPrefilled) return {cell->GlobalRow, cell->GlobalCol};
  }
  return {-1, -1};
}

class GameMoves : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartGame(Difficulty::Easy, 0);
    harness.StepSeconds(2.5);  // no toast of the start left on screen
  }
};

TEST_F(GameMoves, NotesModeTogglesValidNotesAndNeverCountsAMistake) {
  const auto [row, col] = FirstEmpty();
  TapTool("Notes");
  EXPECT_TRUE(Controller().isNotes);
  EXPECT_TRUE(Controller()._notesCheck->gameObject().activeSelf());
  TapCell(row, col);
  // On an untouched board the solution digit clashes with no peer, so it is sure to be a valid
  // note.
  const int valid = Solution(row, col);
  TapDigit(valid);
  YV_NotesGrid& notes = *Cell(row, col).NotesGrid();
  // Notes are indexed from 0: the note for digit 5 is at 4.
  EXPECT_TRUE(notes.IsShown(valid - 1));
  EXPECT_TRUE(notes.numbersList[static_cast<std::size_t>(valid - 1)]->gameObject().activeSelf());
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_EQ(StatsManager::instance->session.notesUsed, 1);
  TapDigit(valid);  // a second tap takes the note away
  EXPECT_FALSE(notes.IsShown(valid - 1));

  // In notes mode a digit that a peer already holds is refused without being counted as a mistake.
  const int conflicting = ConflictingDigit(row, col);
  TapDigit(conflicting);
  EXPECT_FALSE(notes.IsShown(conflicting - 1));
  EXPECT_EQ(Controller().mistakeCount, 0);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Mistakes), "0/3");

  // A given takes no note.
  const auto [givenRow, givenCol] = FirstGiven(Grid());
  TapCell(givenRow, givenCol);
  TapDigit(Solution(row, col));
  EXPECT_FALSE(Cell(givenRow, givenCol).NotesGrid()->IsShown(Solution(row, col) - 1));
  EXPECT_TRUE(HasToast(Toasts(), "Cell is Locked!"));

  // A hinted cell takes the digit itself, in notes mode too.
  TapCell(row, col);
  TapTool("Hint");
  EXPECT_FALSE(Controller().isNotes);  // the hint turned notes mode off
  // Turns notes mode back on, so that the next tap shows the hint taking precedence over it.
  TapTool("Notes");
  TapDigit(Solution(row, col));
  EXPECT_TRUE(Cell(row, col).isPostFilled);
}

TEST_F(GameMoves, PlacingADigitClearsItsNotesInThePeersAndTheBox) {
  const auto [row, col] = FirstEmpty();
  const int digit = Solution(row, col);
  // Notes of that digit in every other open cell.
  TapTool("Notes");
  std::vector<std::pair<int, int>> noted;
  // The notes are set directly on the cells, which spares a select and a digit tap for each. Cells
  // that could not hold the digit are left out, as the game would not accept that note there
  // either.
  for (int i = 0; i < 81; ++i) {
    const int r = i / 9;
    const int c = i % 9;
    if ((r == row && c == col) || !Cell(r, c).IsEmpty()) continue;
    if (!Grid().board().IsValidPlacement(Cell(r, c), digit)) continue;
    Cell(r, c).NotesGrid()->Show(digit - 1);
    noted.emplace_back(r, c);
  }
  TapTool("Notes");
  TapCell(row, col);
  TapDigit(digit);
  ASSERT_TRUE(Cell(row, col).isPostFilled);
  for (const auto& [r, c] : noted) {
    // Integer division by 3 gives the box: for a digit at 4, 7 the cell 5, 6 is in the same box,
    // since 4 / 3 = 5 / 3 = 1 and 7 / 3 = 6 / 3 = 2.
    const bool peer = r == row || c == col || (r / 3 == row / 3 && c / 3 == col / 3);
    // Checks both directions: the note is gone from each peer and still there in each other cell.
    EXPECT_EQ(Cell(r, c).NotesGrid()->IsShown(digit - 1), !peer) << r << c;
  }
}

TEST_F(GameMoves, BoostersCountDownOnlyWhenTheyActAndUndoFollowsTheEraser) {
  const auto [row, col] = FirstEmpty();
  // The exact counts further down rest on this starting stock of two each.
  ASSERT_EQ(TQ_StatsData::Booster_Undo(), 2);
  ASSERT_EQ(TQ_StatsData::Booster_Eraser(), 2);
  ASSERT_EQ(TQ_StatsData::Booster_Hint(), 2);

  TapCell(row, col);
  TapTool("Eraser");  // nothing to erase
  EXPECT_TRUE(HasToast(Toasts(), "Cell is empty"));
  EXPECT_EQ(TQ_StatsData::Booster_Eraser(), 2);
  const auto [givenRow, givenCol] = FirstGiven(Grid());
  TapCell(givenRow, givenCol);
  TapTool("Eraser");
  EXPECT_TRUE(HasToast(Toasts(), "Cannot clear a prefilled cell"));
  TapTool("Hint");  // silent on a given
  // Neither the refused erasures nor the silent hint has used anything up.
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 2);
  EXPECT_EQ(TQ_StatsData::Booster_Eraser(), 2);

  // A hint shows the solution digit without placing it.
  TapCell(row, col);
  TapTool("Hint");
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 1);
  EXPECT_EQ(TextOf(Booster("Hint")._textCount), "1");
  EXPECT_TRUE(Cell(row, col)._hasHint);
  EXPECT_EQ(TextOf(Cell(row, col)._hintText), std::to_string(Solution(row, col)));
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_FALSE(Controller()._hintsCheck->gameObject().activeSelf());
  TapTool("Hint");  // the cell already shows it
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 1);

  // Placing the hinted digit hides the hint's text; the eraser then has to clear the hint flag
  // along with the digit.
  TapDigit(Solution(row, col));
  ASSERT_TRUE(Cell(row, col).isPostFilled);
  EXPECT_EQ(TextOf(Cell(row, col)._hintText), "");
  TapCell(row, col);
  TapTool("Eraser");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_FALSE(Cell(row, col).isPostFilled);
  EXPECT_FALSE(Cell(row, col)._hasHint);  // the hint went with the digit
  EXPECT_EQ(TextOf(Cell(row, col)._hintText), "");
  EXPECT_EQ(TQ_StatsData::Booster_Eraser(), 1);
  EXPECT_EQ(TextOf(Booster("Eraser")._textCount), "1");
  // The eraser adds no entry of its own and leaves the placement's entry on the stack.
  EXPECT_EQ(Controller().undoStack.size(), 1u);

  // The undo of that placement still runs, and still uses an undo.
  TapTool("Undo");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), 1);
  EXPECT_TRUE(Controller().undoStack.empty());
  TapTool("Undo");  // nothing left to undo
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), 1);
  // Only taps that acted are counted: one undo out of two taps, and one hint out of three.
  EXPECT_EQ(StatsManager::instance->session.undos, 1);
  EXPECT_EQ(StatsManager::instance->session.hints, 1);
}

TEST_F(GameMoves, UndoFreesTheLastPlacedCellAndTheProgressFollows) {
  const auto [row, col] = FirstEmpty();
  // The progress is compared as text before and after, so the test does not depend on how the
  // label is worded.
  const std::string before = TextOf(Grid()._gridProgress->_text);
  TapCell(row, col);
  TapDigit(Solution(row, col));
  EXPECT_NE(TextOf(Grid()._gridProgress->_text), before);
  TapTool("Undo");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_EQ(TextOf(Cell(row, col)._text), "");
  EXPECT_EQ(TextOf(Grid()._gridProgress->_text), before);
}

TEST_F(GameMoves, AnEmptyBoostersVideoGrantsTwoOnlyWhenWatchedToTheEnd) {
  // The stored stock is changed behind the button's back, so SetUI has to be called for the button
  // to show it.
  TQ_StatsData::SetBooster_Hint(0);
  YV_BoosterBtn& hint = Booster("Hint");
  hint.SetUI();
  EXPECT_FALSE(hint.hasPower);
  EXPECT_TRUE(hint._withAds->activeSelf());

  // No video ready (the network has no fill): the ad layer says so.
  TapTool("Hint");
  EXPECT_TRUE(HasToast(Toasts(), "Video Ad not ready"));
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 0);
  // Skipped.
  LoadRewardedVideo();
  TapTool("Hint");
  // Two seconds in, the video is still running, so leaving it by the skip button must earn
  // nothing.
  harness.StepSeconds(2);
  ASSERT_TRUE(harness.Tap(platform::TestAdViews::kSkipButton));
  harness.Step();
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 0);
  // It fails to open.
  Ads().script().rewarded.failToOpen = platform::AdError{0, "Ad failed to present"};
  LoadRewardedVideo();
  TapTool("Hint");
  harness.Step();
  EXPECT_FALSE(Ads().fullScreenShown().has_value());
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 0);
  EXPECT_TRUE(hint._withAds->activeSelf());
  Ads().script().rewarded.failToOpen.reset();

  // The cell is selected before the video so that the final hint has somewhere to go; the same
  // selection shows that watching did not spend one.
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  LoadRewardedVideo();
  TapTool("Hint");
  WatchVideoToTheEnd();
  // The stock goes from 0 to 2 with the reward, and the next tap takes it to 1.
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 2);
  EXPECT_TRUE(HasToast(Toasts(), "Earned 2 HINT"));
  EXPECT_FALSE(hint._withAds->activeSelf());
  EXPECT_EQ(TextOf(hint._textCount), "2");
  EXPECT_FALSE(Cell(row, col)._hasHint);  // the video refills; it does not use a hint
  TapTool("Hint");
  EXPECT_TRUE(Cell(row, col)._hasHint);
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 1);
}

TEST_F(GameMoves, MessagesForTapsThatCannotAct) {
  // Without a selected cell.
  Controller().selected_SubgridItem.Reset();
  TapDigit(1);
  EXPECT_TRUE(HasToast(Toasts(), "Select a cell first!"));
  TapTool("Eraser");
  EXPECT_TRUE(HasToast(Toasts(), "Select a cell First!"));
  TapTool("Hint");
  EXPECT_TRUE(HasToast(Toasts(), "Select a cell first"));
  // A digit on a given.
  const auto [row, col] = FirstGiven(Grid());
  TapCell(row, col);
  TapDigit(1);
  EXPECT_TRUE(HasToast(Toasts(), "Cell is Locked!"));
  EXPECT_EQ(Controller().mistakeCount, 0);
  // A locked cell not only counts no mistake, it schedules no end-of-game check either.
  EXPECT_FALSE(Controller().IsInvoking("CheckGameOver"));
}

TEST_F(GameMoves, ARejectionOnADeadEndBoardSaysOnlyUndoHelps) {
  // Lock the digits 1-8 around an open cell, then reject a digit elsewhere.
  const auto [row, col] = FirstEmpty();
  YV_ItemSubGrid& target = Cell(row, col);
  // The digit only moves forward: the inner loop skips those the target already cannot take, and
  // the next open peer gets the first one left. With 1, 2 and 5 blocked at the start, the peers
  // receive 3, 4, 6 and so on, until the digit passes 9 and nothing fits the target.
  int digit = 1;
  for (int i = 0; i < 81 && digit <= 9; ++i) {
    YV_ItemSubGrid& other = Cell(i / 9, i % 9);
    if (&other == &target || !SudokuBoard::ArePeers(target, other) || !other.IsEmpty()) continue;
    while (digit <= 9 && !Grid().board().IsValidPlacement(target, digit))
      ++digit;
    if (digit > 9) break;
    other.ID = PickerItemFor(digit);
    other.isPostFilled = true;
  }
  // IsDeadEnd fills this list with the dead cells, which the warning animation below needs.
  YV_MainGrid::CellList dead;
  ASSERT_TRUE(Grid().IsDeadEnd(dead));
  // The target itself was never written, so it is still the first open cell; with all nine digits
  // blocked, ConflictingDigit returns 1.
  const auto [openRow, openCol] = FirstEmpty();
  TapCell(openRow, openCol);
  TapDigit(ConflictingDigit(openRow, openCol));
  EXPECT_EQ(Controller().mistakeCount, 1);
  EXPECT_TRUE(HasToast(Toasts(), "Dead End, Only Undo Possible!"));

  // The warning nobody calls yet: the dead cells swell and flash, the board shakes, and all
  // settles back.
  Grid().PlayDeadEndWarning(dead);
  harness.StepSeconds(0.1);
  // A tenth of a second in, the animation is still under way; one second later it must have
  // returned to scale 1 and the board to its origin.
  EXPECT_GT(dead.front()->transform().localScale().x, 1.0f);
  harness.StepSeconds(1);
  EXPECT_FLOAT_EQ(dead.front()->transform().localScale().x, 1.0f);
  EXPECT_EQ(Grid().transformAs<platform::RectTransform>().anchoredPosition(), platform::Vector2{});
}

TEST_F(GameMoves, PauseStopsOnlyTheSessionClock) {
  harness.StepSeconds(1);
  StatsManager& stats = *StatsManager::instance;
  TapPath("GameCanvas/Frame/TopBar/PauseButton");
  YV_PauseMenu& menu = *platform::FindObjectOfType<YV_PauseMenu>(true);
  ASSERT_TRUE(menu._bg->activeSelf());
  EXPECT_EQ(TextOf(menu._textDifficulty), "Easy #0");
  EXPECT_EQ(TextOf(menu._textMistakes), "0/3");
  // Read after the pause took effect, so any later growth would be time counted under the overlay.
  const float clock = stats.session.timeSpent;
  // A wrong digit tapped just before the pause still has its check run under the overlay.
  Controller().Invoke("CheckGameOver", 0.5, [] {});
  // Three seconds outlast the 0.5 s timer set above. Its body is empty, so this shows only that
  // scheduled calls still fire while the session clock stands still.
  harness.StepSeconds(3);
  EXPECT_FLOAT_EQ(stats.session.timeSpent, clock);
  EXPECT_FALSE(Controller().IsInvoking("CheckGameOver"));
  // Taps on the board do not reach it under the overlay.
  const auto [row, col] = FirstEmpty();
  // The tap is sent to the cell's place on the screen, where the overlay lies in front of it.
  TapCell(row, col);
  EXPECT_FALSE(Cell(row, col).isSelected);
  TapPath("GameCanvas/Frame/PausePanel/Card/ResumeButton");
  EXPECT_FALSE(menu._bg->activeSelf());
  harness.StepSeconds(1);
  // The margin of 0.1 s allows for the frames around the resumed clock's start.
  EXPECT_GT(stats.session.timeSpent, clock + 0.9f);
}

using ExpertMoves = GameSceneTest;

TEST_F(ExpertMoves, APlacementThatLeavesACellWithoutADigitLosesAtOnce) {
  StartGame(Difficulty::Expert, 0);
  // The scenario depends on a level that is not marked as having a unique solution.
  ASSERT_FALSE(Grid()._levelSelected->hasUniqueSolution);
  const auto [row, col] = FirstEmpty();
  YV_ItemSubGrid& target = Cell(row, col);
  // With candidates 2, 5 and 8, for example, 8 is set aside, then 5 and 2 are put into peers, so
  // the target can take nothing but 8.
  std::vector<int> candidates = Grid().GetCandidates(target);
  ASSERT_FALSE(candidates.empty());
  const int last = candidates.back();
  candidates.pop_back();
  // Every candidate but the last goes into an open peer (one that blocks no other cell), so
  // one digit is left for the target.
  const std::vector<YV_ItemSubGrid*> peers =
      CellsAs<YV_ItemSubGrid>(Grid().board().GetPeers(target));
  YV_MainGrid::CellList blocked;
  while (!candidates.empty()) {
    bool placed = false;
    // Tries the open peers in turn and keeps the first placement that does not already end the
    // game. A failed try restores both fields, so the next peer is tested on the board as it was.
    for (YV_ItemSubGrid* peer : peers) {
      if (!peer->IsEmpty()) continue;
      peer->ID = PickerItemFor(candidates.back());
      peer->isPostFilled = true;
      if (!Grid().IsExpertGameOver(blocked)) {
        placed = true;
        break;
      }
      peer->ID = PICKER_ITEMS::EMPTY;
      peer->isPostFilled = false;
    }
    // Stops the test if no peer would do; going on would leave the target with more than one
    // digit.
    ASSERT_TRUE(placed);
    candidates.pop_back();
  }
  // Looks for an open peer that accepts the digit set aside, so that the tap is a legal placement
  // and not a mistake.
  YV_ItemSubGrid* open = nullptr;
  for (YV_ItemSubGrid* peer : peers) {
    if (peer->IsEmpty() && Grid().board().IsValidPlacement(*peer, last)) {
      open = peer;
      break;
    }
  }
  ASSERT_TRUE(candidates.empty());
  ASSERT_NE(open, nullptr);
  // The game must still be running here, or the loss below could not be put down to the tap.
  ASSERT_FALSE(Grid().IsExpertGameOver(blocked));

  Tap(&open->gameObject());
  TapDigit(last);
  YV_GameOvers& panels = *YV_GameOvers::instance;
  ASSERT_TRUE(panels.Lost->activeSelf());  // no wait for the 2 s check
  EXPECT_EQ(TextOf(panels._lostTitle), "No valid moves remain");
  EXPECT_EQ(TextOf(panels._lostSubTitle), "This Expert puzzle can no longer be completed.");
  EXPECT_EQ(StatsManager::instance->expert.failed, 1);
  EXPECT_TRUE(TQ_StatsData::_isGameOver);
  // Runs on past the delayed check to show that the same loss is not recorded a second time.
  harness.StepSeconds(2.5);
  EXPECT_EQ(StatsManager::instance->global.totalFailures, 1);
  EXPECT_EQ(GameEvents().size(), 2u);  // start, then one failure
}

}  // namespace
}  // namespace hub::playtest
