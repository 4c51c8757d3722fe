#pragma once

#include <vector>

#include "platform/json/fields.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/levels/sudoku_grid.h"

namespace hub {

// One puzzle of a level list: its givens and its full solution, both row-major
// (index = row * 9 + column), 0 for an empty cell.
struct SudokuLevelData {
  static constexpr int kCells = 81;

  Difficulty difficulty = Difficulty::Easy;
  // Generator facts; play does not read them.
  int cluesCount = 0;
  int seed = 0;
  bool hasUniqueSolution = true;
  std::vector<int> puzzleFlat = std::vector<int>(kCells, 0);
  std::vector<int> solutionFlat = std::vector<int>(kCells, 0);

  // Throw std::out_of_range for a cell off the board or an array that is not 81 long (a damaged
  // asset), rather than reading a neighbouring row or past the end.
  int GetPuzzle(int r, int c) const;
  int GetSolution(int r, int c) const;

  // Copy the grid row by row; the flat array is made 81 long first.
  void SetPuzzle(const SudokuGrid& grid);
  void SetSolution(const SudokuGrid& grid);

  KV_FIELDS(difficulty, cluesCount, seed, hasUniqueSolution, puzzleFlat, solutionFlat)
};

}  // namespace hub
