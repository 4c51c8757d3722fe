/*
 * Turns the game on the board into one stored JSON record and back. SaveGame gathers the cells,
 * session statistics, mistakes, score and level from the scene's singletons and writes them at
 * once; GetSaveData reads the record, checks it, and keeps one that cannot be played aside before
 * clearing it. LoadGame hands a checked record back to the same singletons. CheckLoadGame and the
 * parameterless LoadGame both go through GetSaveData, so either may clear a damaged save. The
 * statistics, controller and score objects may be absent when saving; a board with cells may not.
 */
#include "sudoku/saved/yv_back_resume.h"

#include <fmt/format.h>

#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/json/record.h"
#include "platform/prefs/corrupt_aside.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/saved/saved_game_check.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_item_sub_grid.h"

namespace hub {
namespace {

// Where a cell's record sits in the save; none for a cell off the 9 x 9 board.
std::optional<std::size_t> CellIndex(const YV_ItemSubGrid& cell) {
  // Without this check a column of 9 in row 0 would give 9, which is the record of row 1, column
  // 0. Row 4, column 7 gives 43.
  if (cell.GlobalRow < 0 || cell.GlobalRow > 8 || cell.GlobalCol < 0 || cell.GlobalCol > 8) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(cell.GlobalRow * 9 + cell.GlobalCol);
}

SudokuCellSaveData CellRecord(const YV_ItemSubGrid& cell) {
  SudokuCellSaveData record;
  record.value = cell.Value();
  record.isPrefilled = cell.isPrefilled;
  record.isPostFilled = cell.isPostFilled;
  record.hasHint = cell._hasHint;
  record.hintValue = cell._hintValue;
  if (cell._notesGrid != nullptr) {
    const auto notes = cell._notesGrid->GetNotesState();
    record.notes.assign(notes.begin(), notes.end());
  }
  return record;
}

void RestoreCell(YV_ItemSubGrid& cell, const SudokuCellSaveData& record) {
  cell.ID = PickerItemFor(record.value);
  cell.isPrefilled = record.isPrefilled;
  cell.isPostFilled = record.isPostFilled;
  // The digit and both flags are set first, so the answer is about the restored cell and not about
  // what stood there before.
  if (cell.IsLocked()) {
    // A digit stands here: a hint or a note would belong to an empty cell.
    cell._hasHint = false;
    cell._hintValue = 0;
    if (cell._notesGrid != nullptr) cell._notesGrid->Hide();
  } else {
    cell._hasHint = record.hasHint;
    cell._hintValue = record.hintValue;
    if (cell._notesGrid != nullptr) cell._notesGrid->SetNotesState(record.notes);
  }
  cell.RefreshLabels();
}

// A daily game's trophy goes to the date of the puzzle played; a save without its date gives
// it today's local date.
void RestoreDailyDate(const SudokuGameSaveData& save) {
  if (save.difficulty != static_cast<int>(Difficulty::Daily)) return;
  if (std::optional<platform::DateTime> date = ParseDateKey(save.dailyDate)) {
    TQ_StatsData::_dailyDatePlaying = *date;
    return;
  }
  // An empty date falls back to today silently; only a text that is there but is no date is
  // logged.
  if (!save.dailyDate.empty()) {
    platform::Log::Warningf("The saved daily game's date \"{}\" cannot be read",
                            platform::LogValue(save.dailyDate));
  }
  TQ_StatsData::_dailyDatePlaying = platform::Engine::Current().wallClock().LocalNow();
}

// Null for a missing board as well as for one that holds no cells, so that SaveGame does not
// replace a stored game with 81 blank records.
YV_MainGrid* BoardWithCells() {
  YV_MainGrid* grid = YV_MainGrid::instance.Get();
  return grid != nullptr && !grid->_gridItems.empty() ? grid : nullptr;
}

}  // namespace

void YV_BackResume::Start() {
  // With nothing stored, data stays as it is; a stored game that fails the check sets it to none.
  if (platform::PlayerPrefs::HasKey(SAVE_KEY)) data = GetSaveData();
}

void YV_BackResume::OnApplicationPause(bool paused) {
  if (paused) SaveGame();
}

void YV_BackResume::OnApplicationQuit() {
  SaveGame();
}

bool YV_BackResume::CheckLoadGame() const {
  // Runs the whole read and check, so asking can already log and clear a damaged save.
  return GetSaveData().has_value();
}

std::optional<SudokuGameSaveData> YV_BackResume::GetSaveData() const {
  platform::PrefStore& store = platform::PlayerPrefs::Store();
  const std::optional<platform::PrefValue> stored = store.GetValue(SAVE_KEY);
  if (!stored) return std::nullopt;
  std::optional<SudokuGameSaveData> save;
  std::optional<std::string> problem;
  if (const std::string* text = std::get_if<std::string>(&*stored)) {
    // The size is checked before parsing; a text over the limit and one that does not parse both
    // leave save empty and get the same reason below.
    if (platform::json::WithinLimit(text->size(), platform::json::kStoredTextLimitBytes,
                                    "The saved game")) {
      save = platform::json::FromJson<SudokuGameSaveData>(*text);
    }
    problem = save ? SavedGameProblem(*save) : "it is not a saved game";
  } else {
    problem = fmt::format("it holds {}, not a text", platform::PrefValueKind(*stored));
  }
  if (problem) {
    // Kept, as damaged statistics are: a game lost to a fault can still be looked into.
    const std::string aside = platform::SetAsidePreference(store, SAVE_KEY);
    platform::Log::Warningf("The saved game cannot be continued ({}); kept it as {} and cleared it",
                            *problem, aside);
    // Only after the copy was set aside, as this deletes the key it was taken from.
    ClearSavedGame();
    return std::nullopt;
  }
  return save;
}

void YV_BackResume::ClearSavedGame() {
  platform::PlayerPrefs::DeleteKey(SAVE_KEY);
  platform::PlayerPrefs::Save();
}

void YV_BackResume::SaveGame() {
  if (TQ_StatsData::_isGameOver) return;
  const YV_MainGrid* grid = BoardWithCells();
  // A board without a level has no game to come back to.
  if (grid == nullptr || !grid->HasLevel()) return;

  SudokuGameSaveData save;
  // All 81 records exist from the start, so a cell missing from the board is stored as empty and
  // the length check on reading still holds.
  save.cells.resize(SudokuGameSaveData::kCells);
  for (const YV_ItemSubGrid* cell : grid->_gridItems) {
    if (const std::optional<std::size_t> index = CellIndex(*cell)) {
      save.cells[*index] = CellRecord(*cell);
    }
  }
  if (const StatsManager* stats = StatsManager::instance.Get()) {
    save.elapsedTime = stats->session.timeSpent;
    save.sessionCounters = stats->GetSessionCounters();
  } else {
    // Zero counters rather than none: none marks an older save, for which LoadGame takes the count
    // from save.mistakes.
    save.sessionCounters = SudokuSessionCounters{};
  }
  if (const YV_GameManager* controller = YV_GameManager::instance.Get()) {
    save.mistakes = controller->mistakeCount;
  }
  if (const YV_ScoreManager* score = YV_ScoreManager::instance.Get()) {
    save.score = score->currentScore;
    save.comboCount = score->comboCount;
  }
  save.difficulty = TQ_StatsData::DifficultySelected();
  save.isActiveGame = true;
  save.levelIndex = grid->_levelIndex;
  if (save.difficulty == static_cast<int>(Difficulty::Daily) && TQ_StatsData::_dailyDatePlaying) {
    save.dailyDate = DateKey(*TQ_StatsData::_dailyDatePlaying);
  }

  platform::PlayerPrefs::SetString(SAVE_KEY, platform::json::ToJson(save));
  // Written out now, since after a pause or quit the process may not run again.
  platform::PlayerPrefs::Save();
  data = save;
  platform::Log::Info("Game Saved");
}

bool YV_BackResume::LoadGame() {
  const std::optional<SudokuGameSaveData> save = GetSaveData();
  return save && LoadGame(*save);
}

bool YV_BackResume::LoadGame(const SudokuGameSaveData& save) {
  YV_MainGrid* grid = BoardWithCells();
  if (grid == nullptr) return false;

  for (YV_ItemSubGrid* cell : grid->_gridItems) {
    const std::optional<std::size_t> index = CellIndex(*cell);
    // A list shorter than 81 leaves the remaining cells as they are.
    if (index && *index < save.cells.size()) RestoreCell(*cell, save.cells[*index]);
  }

  SudokuSessionCounters counters;
  if (save.sessionCounters) {
    counters = *save.sessionCounters;
  } else {
    counters.mistakes = save.mistakes;  // an older save kept only its mistakes
  }
  StatsManager::Instance()->RestoreSession(save.elapsedTime, counters);
  if (YV_GameManager* controller = YV_GameManager::instance.Get()) {
    controller->mistakeCount = save.mistakes;
    controller->UpdateMistakesText();
  }
  TQ_StatsData::SetDifficultySelected(save.difficulty);
  RestoreDailyDate(save);
  if (YV_ScoreManager* score = YV_ScoreManager::instance.Get()) {
    score->SetScore(save.score, save.comboCount);
  }
  data = save;
  platform::Log::Info("Game Loaded");
  return true;
}

}  // namespace hub
