#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sudoku/levels/sudoku_grid.h"

namespace hub::testing {

// 81 characters row by row; '.' or '0' for an empty cell.
SudokuGrid ParseGrid(std::string_view text);

// The 95 puzzles of the top95 benchmark set, each with exactly one solution.
std::vector<SudokuGrid> LoadTop95();

SudokuGrid FlatToGrid(const std::vector<int>& flat);

int CountClues(const SudokuGrid& grid);

// Every cell holds 1 ... 9 and no digit repeats in a row, column or box.
bool IsSolvedGrid(const SudokuGrid& grid);

// Every given of the puzzle stands at the same cell of the solution.
bool Agrees(const SudokuGrid& puzzle, const SudokuGrid& solution);

// A completion of the grid, found cell by cell with the candidate search; the grid must have one.
SudokuGrid FirstSolution(const SudokuGrid& grid);

}  // namespace hub::testing
