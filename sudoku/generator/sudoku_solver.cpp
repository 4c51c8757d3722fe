/*
 * Counts solutions in two ways and checks single placements. CountSolutions hands the grid to the
 * candidate search, while CountSolutionsReference recurses through Solve, which asks IsValid
 * before each digit it places.
 */
#include "sudoku/generator/sudoku_solver.h"

#include <stdexcept>
#include <string>

#include "sudoku/generator/candidate_search.h"

namespace hub {

int SudokuSolver::CountSolutions(const SudokuGrid& grid, int limit) {
  return CountSolutionsByCandidates(grid, limit);
}

int SudokuSolver::CountSolutionsReference(SudokuGrid& grid, int limit) {
  int count = 0;
  Solve(grid, count, limit);
  return count;
}

void SudokuSolver::Solve(SudokuGrid& grid, int& count, int limit) {
  // Checked on every entry, so once the limit is reached the calls still on the stack unwind
  // without searching deeper; a limit of 0 leaves count at 0.
  if (count >= limit) return;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      if (grid[row][column] != 0) continue;
      for (int k = 1; k <= 9; ++k) {
        if (!IsValid(grid, row, column, k)) continue;
        grid[row][column] = k;
        Solve(grid, count, limit);
        grid[row][column] = 0;
      }
      // Every later cell was searched by the calls above.
      return;
    }
  }
  // Reached only when the loops found no empty cell, so the grid is full.
  ++count;
}

bool SudokuSolver::IsValid(const SudokuGrid& grid, int r, int c, int n) {
  if (r < 0 || r > 8 || c < 0 || c > 8) {
    throw std::out_of_range("IsValid: cell (" + std::to_string(r) + ", " + std::to_string(c) +
                            ") is off the board");
  }
  for (int i = 0; i < 9; ++i) {
    if (grid[r][i] == n || grid[i][c] == n) return false;
  }
  // Integer division finds the box's first row: r = 7 gives 3 * 2 = 6, so rows 6 to 8 are checked.
  const int boxRow = 3 * (r / 3);
  const int boxColumn = 3 * (c / 3);
  for (int i = boxRow; i < boxRow + 3; ++i) {
    for (int j = boxColumn; j < boxColumn + 3; ++j) {
      if (grid[i][j] == n) return false;
    }
  }
  return true;
}

}  // namespace hub
