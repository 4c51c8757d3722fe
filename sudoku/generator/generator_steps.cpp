/*
 * Supplies the random digit order, the random cell order and the backtracking fill, all drawing
 * from the caller's random source, so equal source states give equal results.
 */
#include "sudoku/generator/generator_steps.h"

#include "sudoku/generator/sudoku_solver.h"

namespace hub::generator_steps {

std::vector<int> ShuffledDigits(SeededRandom& rng) {
  std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  Shuffle(rng, digits);
  return digits;
}

std::vector<Cell> ShuffledCells(SeededRandom& rng) {
  std::vector<Cell> cells;
  cells.reserve(81);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c)
      cells.emplace_back(r, c);
  }
  Shuffle(rng, cells);
  return cells;
}

// Cells from (r, c) onwards must be empty, as they are overwritten, not skipped.
bool Fill(SeededRandom& rng, SudokuGrid& grid, int r, int c) {
  if (r == 9) return true;
  const int nextRow = c == 8 ? r + 1 : r;
  const int nextColumn = (c + 1) % 9;
  for (int digit : ShuffledDigits(rng)) {
    if (!SudokuSolver::IsValid(grid, r, c, digit)) continue;
    grid[r][c] = digit;
    if (Fill(rng, grid, nextRow, nextColumn)) return true;
    // A digit left behind would make IsValid refuse it for earlier cells when they are retried.
    grid[r][c] = 0;
  }
  return false;
}

}  // namespace hub::generator_steps
