#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/fields.h"
#include "sudoku/board/sudoku_notes.h"
#include "sudoku/stats/stats_records.h"

namespace hub {

// The stored form of one unfinished game under "SUDOKU_ACTIVE_GAME". Field order is the stored
// member order; later fields were added after the first ones and an older save lacks them.

// One cell.
struct SudokuCellSaveData {
  int value = 0;  // 0 for an empty cell
  bool isPrefilled = false;
  bool isPostFilled = false;
  bool hasHint = false;
  int hintValue = 0;                                                         // 0 without a hint
  std::vector<bool> notes = std::vector<bool>(SudokuNotes::kDigits, false);  // note i: digit i+1
  KV_FIELDS(value, isPrefilled, isPostFilled, hasHint, hintValue, notes)
  bool operator==(const SudokuCellSaveData&) const = default;
};

struct SudokuGameSaveData {
  static constexpr std::size_t kCells = 81;

  int difficulty = 0;
  std::vector<SudokuCellSaveData> cells;  // index = row x 9 + column
  float elapsedTime = 0;                  // seconds on the session clock
  int mistakes = 0;
  int score = 0;
  int comboCount = 0;
  bool isActiveGame = false;  // true in every save; a save without it is not restored
  // The level of the game in its difficulty's list; none in an older save, whose level is then
  // the one at the difficulty's counter.
  std::optional<int> levelIndex;
  // The date of the daily puzzle played ("yyyy-MM-dd"), empty for any other game.
  std::string dailyDate;
  // The statistics session's counters; none in an older save.
  std::optional<SudokuSessionCounters> sessionCounters;
  KV_FIELDS(difficulty, cells, elapsedTime, mistakes, score, comboCount, isActiveGame, levelIndex,
            dailyDate, sessionCounters)
};

}  // namespace hub
