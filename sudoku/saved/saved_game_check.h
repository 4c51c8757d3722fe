#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "sudoku/saved/sudoku_game_save_data.h"

namespace hub {

struct SudokuLevelData;

// The level a saved game is played on: its difficulty's list (the game scene's catalogue, or
// the packaged lists where no catalogue is loaded) at its saved index, or, for an older save
// that has none, at the difficulty's counter. index becomes that index. nullptr when the list
// holds no playable level there (or the difficulty has no list).
const SudokuLevelData* SavedGameLevel(const SudokuGameSaveData& save, int& index);

// Why a stored game cannot be played, as a log text; none when it can. A game that cannot be
// played counts as no saved game at all.
std::optional<std::string> SavedGameProblem(const SudokuGameSaveData& save);

// A "yyyy-MM-dd" date, or none when the text is not a real calendar date.
std::optional<platform::DateTime> ParseDateKey(std::string_view text);

}  // namespace hub
