#pragma once

#include "sudoku/levels/sudoku_grid.h"

namespace hub {

// Counts the solutions of a grid up to a limit. A solution fills every empty cell so that no
// filled digit repeats one in its row, column or box; givens are taken as they are, even when two
// of them already clash.
class SudokuSolver {
 public:
  SudokuSolver() = delete;

  // The number of solutions, 0 ... limit (0 for a limit below 1). Uses the candidate search,
  // which returns what CountSolutionsReference returns for every grid and limit, only faster.
  static int CountSolutions(const SudokuGrid& grid, int limit);

  // The plain depth-first count over Solve; kept as the yardstick for the candidate search. The
  // grid is searched in place and left as it was given.
  static int CountSolutionsReference(SudokuGrid& grid, int limit);

  // Depth-first search from the first empty cell in row-major order, trying 1 ... 9 there; adds
  // each full grid it reaches to count and stops once count reaches limit.
  static void Solve(SudokuGrid& grid, int& count, int limit);

  // False when n already stands in row r, in column c or in the box of (r, c). The cell itself
  // is looked at too, so it is meant for an empty cell. Throws std::out_of_range for a cell off
  // the board.
  static bool IsValid(const SudokuGrid& grid, int r, int c, int n);
};

}  // namespace hub
