#pragma once

namespace hub {

// Registers the builder of the Sudoku game scene under its scene-table name ("Game").
void RegisterSudokuGameScene();
// Builds the game scene into the scene being loaded.
void BuildSudokuGameScene();

}  // namespace hub
