#pragma once

#include "sudoku/levels/sudoku_grid.h"

namespace hub {

// Counts the solutions of a grid up to limit with candidate bit masks: every forced digit (the
// last candidate of a cell, the last place of a digit in a row, column or box) is placed and
// every digit locked into one box segment is struck from the rest of its line or box before the
// search branches, and it branches on the open cell with the fewest candidates. Returns the
// same count as the plain depth-first search (SudokuSolver::Solve), also for grids whose givens
// clash or hold values other than 0 ... 9.
int CountSolutionsByCandidates(const SudokuGrid& grid, int limit);

}  // namespace hub
