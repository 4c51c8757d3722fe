#pragma once

#include <optional>
#include <string>

#include "sudoku/levels/difficulty.h"

namespace hub {

// The continue button's text for a saved game: its elapsed time as a clock and its difficulty's
// name, "03:25 - Medium" for 205 s on Medium.
std::string ContinueLabel(float elapsedSeconds, Difficulty difficulty);

// The text for the game saved now; none when there is no saved game, or when it cannot be read
// (then the keeper logs and clears it).
std::optional<std::string> SavedGameContinueLabel();

}  // namespace hub
