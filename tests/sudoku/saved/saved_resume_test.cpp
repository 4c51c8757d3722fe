/*
 * Checks that a saved game comes back as it was left. A save is made by playing and then leaving
 * or pausing, or is built as JSON and stored; Continue, or LoadGame directly, restores it, and the
 * board, score, clock, counters and profile are compared with what was noted before. Several tests
 * change the selected difficulty, counter or date between saving and continuing, to show that the
 * save's own values win. The last two restore boards that are already finished, which must end
 * without another move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "platform/json/record.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/game/yv_top_bar.h"
#include "sudoku/saved/saved_game_check.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/settings/yv_settings_key.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_notes_grid.h"
#include "tests/sudoku/saved/saved_fixture.h"

namespace hub::savedtest {
namespace {

using playtest::kLevelComplete;
using playtest::LoggedEvent;

// The assertions inside these helpers return from the helper alone, so after a failure the test
// that called it still runs on.
class SavedGameResume : public SavedGameTest {
 protected:
  // Needs notes mode to be off, since in that mode a tapped digit becomes a note and the cell
  // stays open.
  void PlaceSolution(int row, int col) {
    TapCell(row, col);
    TapDigit(Solution(row, col));
    ASSERT_TRUE(Cell(row, col).isPostFilled) << row << col;
  }
  // The n-th open cell in board order (0 is the first).
  std::pair<int, int> OpenCell(int n) {
    for (int i = 0; i < 81; ++i) {
      // The count drops on open cells alone, because && skips n-- for a filled one. With n = 2 the
      // first open cell sees 2, the second 1, and the third sees 0 and is returned.
      if (Cell(i / 9, i % 9).IsEmpty() && n-- == 0) return {i / 9, i % 9};
    }
    // Reached when the board has n open cells or fewer.
    return {-1, -1};
  }
  // These readers go through instance on each call, so they show the bar of the current scene
  // after a Continue as well.
  std::string ScoreText() { return TextOf(YV_TopBar::instance->_text_Score); }
  std::string ComboText() { return TextOf(YV_TopBar::instance->_text_Combo); }
  std::string MistakesText() { return TextOf(YV_SubBar::instance->_text_Mistakes); }
  // Finishes the game in play with its last digit tapped, and lets the end check run.
  void Win() {
    TapTheLastDigit();
    // Longer than the 2 s delay of the end check.
    harness.StepSeconds(2.5);
    ASSERT_TRUE(Shown(YV_GameOvers::instance->Won));
  }
};

TEST_F(SavedGameResume, AGameLeftWithBackComesBackAsItWasThroughTheResumePath) {
  StartGame(Difficulty::Easy, 0);
  // Two accepted digits (a combo), a rejected one, a note, a hint on a cell that is then
  // filled and one left open, an undone and an erased digit, and time on the clock.
  auto [row, col] = OpenCell(0);
  PlaceSolution(row, col);
  // Positions count the cells that are open now, so 0 means the next cell once the first is
  // filled.
  std::tie(row, col) = OpenCell(0);
  PlaceSolution(row, col);
  std::tie(row, col) = OpenCell(0);
  TapCell(row, col);
  TapDigit(ConflictingDigit(row, col));
  // Position 0 is the cell whose digit was rejected and which is still open, so the hint goes to
  // the one after it.
  const auto hintedOpen = OpenCell(1);
  TapCell(hintedOpen.first, hintedOpen.second);
  TapTool("Hint");
  const auto hintedFilled = OpenCell(2);
  TapCell(hintedFilled.first, hintedFilled.second);
  TapTool("Hint");
  PlaceSolution(hintedFilled.first, hintedFilled.second);
  // Positions 0 and 1 are the rejected cell and the hinted open one; 2 is the first open cell past
  // the hinted one just filled.
  std::tie(row, col) = OpenCell(2);
  PlaceSolution(row, col);
  std::tie(row, col) = OpenCell(2);
  PlaceSolution(row, col);
  TapTool("Undo");
  // Undo opened the cell again, so this is the same cell as the undone one, now filled and then
  // erased.
  const auto erased = OpenCell(2);
  PlaceSolution(erased.first, erased.second);
  TapCell(erased.first, erased.second);
  TapTool("Eraser");
  // The erased cell is open again and takes position 2, so 3 is the next untouched cell.
  std::tie(row, col) = OpenCell(3);
  PlaceSolution(row, col);
  const auto noted = OpenCell(3);
  TapTool("Notes");
  TapCell(noted.first, noted.second);
  // The notes are taken from the digits the grid still allows in this cell, and two are needed.
  const std::vector<int> candidates = Grid().GetCandidates(Cell(noted.first, noted.second));
  ASSERT_GE(candidates.size(), 2u);
  TapDigit(candidates[0]);
  TapDigit(candidates[1]);
  // Turns notes mode off again, so that digits are placed normally later on.
  TapTool("Notes");
  // Notes are indexed from 0, so digit 4 is note 3.
  ASSERT_TRUE(Cell(noted.first, noted.second).NotesGrid()->IsShown(candidates[1] - 1));
  harness.StepSeconds(5);

  ASSERT_EQ(Controller().mistakeCount, 1);
  ASSERT_TRUE(Cell(hintedFilled.first, hintedFilled.second)._hasHint);  // a locked cell's hint
  // Copied before leaving, because the cells on screen are replaced when the game scene is opened
  // again.
  const std::vector<SudokuCellSaveData> before = BoardCells();
  const int score = YV_ScoreManager::instance->currentScore;
  const int combo = YV_ScoreManager::instance->comboCount;
  ASSERT_GT(score, 0);
  ASSERT_GE(combo, 2);
  const std::string scoreText = ScoreText();
  const std::string comboText = ComboText();
  const SudokuSessionCounters counters = StatsManager::instance->GetSessionCounters();
  const float seconds = StatsManager::instance->session.timeSpent;
  ASSERT_GT(seconds, 5);

  TapBack();
  EXPECT_TRUE(harness.logs().Has("Game Saved"));
  ASSERT_TRUE(YV_BackResume::instance->CheckLoadGame());
  const std::optional<SudokuGameSaveData> saved = YV_BackResume::instance->GetSaveData();
  ASSERT_TRUE(saved);
  // The tap on Back takes its own frames of the clock.
  EXPECT_GE(saved->elapsedTime, seconds);
  EXPECT_LT(saved->elapsedTime, seconds + 0.1f);

  Continue();
  EXPECT_TRUE(harness.logs().Has("Game Loaded"));
  std::vector<SudokuCellSaveData> expected = before;
  // The snapshot holds the hint of the hinted cell that was later filled, and the restore drops
  // it, so the expectation is adjusted to match.
  for (SudokuCellSaveData& cell : expected) {
    if (cell.isPrefilled || cell.isPostFilled) {
      cell.hasHint = false;  // a locked cell keeps no hint
      cell.hintValue = 0;
    }
  }
  const std::vector<SudokuCellSaveData> after = BoardCells();
  ASSERT_EQ(after.size(), 81u);
  for (std::size_t i = 0; i < 81; ++i)
    EXPECT_EQ(after[i], expected[i]) << "cell " << i;
  const YV_ItemSubGrid& hinted = Cell(hintedOpen.first, hintedOpen.second);
  EXPECT_EQ(TextOf(hinted._hintText),
            std::to_string(Solution(hintedOpen.first, hintedOpen.second)));
  EXPECT_TRUE(Cell(noted.first, noted.second).NotesGrid()->IsShown(candidates[0] - 1));
  EXPECT_TRUE(Cell(noted.first, noted.second).NotesGrid()->IsShown(candidates[1] - 1));
  EXPECT_TRUE(Cell(erased.first, erased.second).IsEmpty());

  EXPECT_EQ(Controller().mistakeCount, 1);
  EXPECT_EQ(MistakesText(), "1/3");
  EXPECT_EQ(ScoreText(), scoreText);
  EXPECT_EQ(ComboText(), comboText);
  EXPECT_EQ(YV_ScoreManager::instance->comboCount, combo);
  // The undo history is not part of the save, so moves made before leaving cannot be undone.
  EXPECT_TRUE(Controller().undoStack.empty());
  const SudokuSessionStats& session = StatsManager::instance->session;
  EXPECT_TRUE(session.isRunning);
  // The clock goes on from the saved time instead of starting at zero.
  EXPECT_GE(session.timeSpent, saved->elapsedTime);
  EXPECT_LT(session.timeSpent, saved->elapsedTime + 1);
  EXPECT_EQ(session.Counters().moves, counters.moves);
  EXPECT_EQ(session.Counters().mistakes, counters.mistakes);
  EXPECT_EQ(session.Counters().hints, counters.hints);
  EXPECT_EQ(session.Counters().undos, counters.undos);
  EXPECT_EQ(session.Counters().notesUsed, counters.notesUsed);
  EXPECT_EQ(session.Counters().correctMoves, counters.correctMoves);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Difficulty), "Easy #0");

  // The game goes on from there: the combo grows on.
  std::tie(row, col) = FirstEmpty();
  PlaceSolution(row, col);
  EXPECT_EQ(YV_ScoreManager::instance->comboCount, combo + 1);
  // The points are worked out with the combo after this digit has raised it, and are added to the
  // restored score.
  EXPECT_EQ(YV_ScoreManager::instance->currentScore,
            score + YV_ScoreManager::instance->rules.PlacementPoints(combo + 1));
}

TEST_F(SavedGameResume, ResumingAfterTheSelectionChangedGivesBackTheSavedPuzzleAndItsHints) {
  StartGame(Difficulty::Easy, 2);
  // A copy, since the grid that owns the selected level is replaced by the time it is compared.
  const SudokuLevelData saved = *Grid()._levelSelected;
  const auto hinted = FirstEmpty();
  TapCell(hinted.first, hinted.second);
  TapTool("Hint");
  TapBack();
  // Later the Easy counter moved on and Medium was picked, without a new game.
  TQ_StatsData::SetLevelOn(6);
  // The order matters: SetLevelOn writes the counter of the selected difficulty, so 6 went to Easy
  // and the 5 below goes to Medium.
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Medium));
  TQ_StatsData::SetLevelOn(5);
  const int wonBefore = TQ_StatsData::LevelWon();

  Continue();
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Easy));
  EXPECT_EQ(Grid()._levelSelected->puzzleFlat, saved.puzzleFlat);
  // The index comes from the save, not from the Easy counter, which now stands at 6.
  EXPECT_EQ(Grid()._levelIndex, 2);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Difficulty), "Easy #2");
  EXPECT_EQ(Cell(hinted.first, hinted.second)._hintValue,
            saved.GetSolution(hinted.first, hinted.second));
  // FirstEmpty would give the hinted cell again, as a hint leaves its cell empty, so this looks
  // for an open cell without one.
  const auto next = [&] {
    for (int i = 0; i < 81; ++i) {
      if (Cell(i / 9, i % 9).IsEmpty() && !Cell(i / 9, i % 9)._hasHint) {
        return std::pair<int, int>{i / 9, i % 9};
      }
    }
    return std::pair<int, int>{-1, -1};
  }();
  TapCell(next.first, next.second);
  TapTool("Hint");
  // New hints must come from the saved puzzle's solution and not from the Medium level that was
  // selected.
  EXPECT_EQ(Cell(next.first, next.second)._hintValue, saved.GetSolution(next.first, next.second));
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore);  // the level is not restored by a write
  EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Medium), 5);

  // Winning it moves the counter on from the level won, once.
  Win();
  // Counted from the level won: 2 + 1 = 3, and not 7 from the counter of 6.
  EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Easy), 3);
  EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Medium), 5);
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore + 1);
  EXPECT_EQ(StatsManager::instance->easy.completed, 1);
  // Medium was selected but not started, so it must not count as played.
  EXPECT_EQ(StatsManager::instance->medium.played, 0);
}

TEST_F(SavedGameResume, AResumedDailyGameWinsItsOwnDaysTrophy) {
  // Set before the start, because the game and its save take their day from it.
  TQ_StatsData::_dailyDatePlaying = *ParseDateKey("2026-03-12");
  StartGame(Difficulty::Daily, 12);
  const std::vector<int> puzzle = Grid()._levelSelected->puzzleFlat;
  TapBack();
  EXPECT_EQ(StoredJson()["dailyDate"], "2026-03-12");
  // A new run, and the calendar picked another day without starting it.
  TQ_StatsData::ResetSessionState();
  TQ_StatsData::SetLevelOn(20);
  TQ_StatsData::_dailyDatePlaying = *ParseDateKey("2026-03-20");

  Continue();
  // Shows that level 12 came back, although the counter was moved to 20.
  EXPECT_EQ(Grid()._levelSelected->puzzleFlat, puzzle);
  ASSERT_TRUE(TQ_StatsData::_dailyDatePlaying);
  EXPECT_EQ(DateKey(*TQ_StatsData::_dailyDatePlaying), "2026-03-12");
  Win();
  EXPECT_TRUE(YV_TrophyManager::Instance()->HasTrophy("2026-03-12", TrophyType::DailyChallenge));
  EXPECT_FALSE(YV_TrophyManager::Instance()->HasAnyTrophy("2026-03-20"));
  // The saved level 12 plus one; going by the moved counter would have given 21.
  EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Daily), 13);
}

TEST_F(SavedGameResume, AnOlderSaveFallsBackOnTheCounterTodayAndItsMistakes) {
  // Written before the level, the date and the session counters were kept.
  platform::json::JsonValue old = FreshSaveJson(Difficulty::Daily, 7);
  // Without session counters this is the one record of the mistakes, and the session's own count
  // is filled from it below.
  old["mistakes"] = 2;
  old["elapsedTime"] = 42.5;
  old.erase("levelIndex");
  old.erase("dailyDate");
  old.erase("sessionCounters");
  Store(old);
  // Puts 7 into the Daily counter and then selects Easy, so the save must supply the difficulty
  // and that difficulty's counter the level.
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Daily));
  TQ_StatsData::SetLevelOn(7);
  TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));

  Continue();
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Daily));
  EXPECT_EQ(Grid()._levelIndex, 7);
  EXPECT_EQ(Grid()._levelSelected->puzzleFlat,
            YV_AssetsManager::instance->DailyLevels.at(7).puzzleFlat);
  const SudokuSessionStats& session = StatsManager::instance->session;
  EXPECT_EQ(session.mistakes, 2);
  // The other session counters have nothing to fall back on and start at zero.
  EXPECT_EQ(session.moves, 0);
  EXPECT_GE(session.timeSpent, 42.5f);
  EXPECT_EQ(MistakesText(), "2/3");
  ASSERT_TRUE(TQ_StatsData::_dailyDatePlaying);
  // The harness's wall clock stands at 2026-01-01 12:00 UTC with no offset.
  EXPECT_EQ(DateKey(*TQ_StatsData::_dailyDatePlaying), "2026-01-01");
}

TEST_F(SavedGameResume, TheRestoreRewritesTheMistakesText) {
  StartGame(Difficulty::Easy, 0);
  platform::json::JsonValue save = FreshSaveJson(Difficulty::Easy, 0);
  save["mistakes"] = 2;
  Store(save);
  ASSERT_EQ(MistakesText(), "0/3");
  // Called on the running game without a change of scene, so the "0/3" already on screen stays
  // unless the restore itself writes the text.
  ASSERT_TRUE(YV_BackResume::instance->LoadGame());
  EXPECT_EQ(Controller().mistakeCount, 2);
  EXPECT_EQ(MistakesText(), "2/3");
}

TEST_F(SavedGameResume, AResumedBoardThatIsFullEndsAtOnce) {
  StartGame(Difficulty::Easy, 0);
  FillLeaving(0);  // the last digits went in just before the app was closed
  // The pause saves the full board while its end check is still pending.
  harness.engine().SetPaused(true);
  harness.engine().SetPaused(false);
  // Had the game ended already, its save would be gone and nothing would be left to resume.
  ASSERT_FALSE(TQ_StatsData::_isGameOver);
  LeaveWithoutSaving();
  ASSERT_TRUE(YV_BackResume::instance->CheckLoadGame());
  const int wonBefore = TQ_StatsData::LevelWon();

  Continue();
  // Checked straight after Continue, with no extra time stepped, so the win does not wait for the
  // 2 s check.
  EXPECT_TRUE(Shown(YV_GameOvers::instance->Won));
  EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Easy), 1);
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore + 1);
  // The win removed the save, so it cannot be continued and won a second time.
  EXPECT_FALSE(YV_BackResume::instance->CheckLoadGame());
  EXPECT_EQ(GameEvents().back(), (LoggedEvent{kLevelComplete, wonBefore, 0}));
  harness.StepSeconds(2.5);
  // Stepping past the usual delay must not count the same win again.
  EXPECT_EQ(StatsManager::instance->easy.completed, 1);
}

TEST_F(SavedGameResume, AResumedBoardAtTheMistakeLimitEndsAtOnceWhileTheLimitIsOn) {
  platform::json::JsonValue save = FreshSaveJson(Difficulty::Easy, 0);
  // Exactly the limit of 3, so the game is lost without a further mistake.
  save["mistakes"] = 3;
  Store(save);
  Continue();
  EXPECT_TRUE(Shown(YV_GameOvers::instance->Lost));
  EXPECT_EQ(TextOf(YV_GameOvers::instance->_lostTitle), "GameOver");
  EXPECT_FALSE(YV_BackResume::instance->CheckLoadGame());

  PrefBool::SetBool(SettingKeyName(YV_SettingsKey::mistake_limit), false);
  // Stored again because the loss above removed the save.
  Store(save);
  Continue();
  // Also covers a check that would come 2 s late, so the game is shown to go on and not merely to
  // end later.
  harness.StepSeconds(2.5);
  EXPECT_FALSE(TQ_StatsData::_isGameOver);
  EXPECT_FALSE(Shown(YV_GameOvers::instance->Lost));
  EXPECT_EQ(MistakesText(), "3/3");
}

}  // namespace
}  // namespace hub::savedtest
