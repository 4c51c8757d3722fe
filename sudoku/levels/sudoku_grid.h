#pragma once

#include <array>

namespace hub {

// A Sudoku board indexed [row][column]; 0 is an empty cell, 1 to 9 a digit.
using SudokuGrid = std::array<std::array<int, 9>, 9>;

}  // namespace hub
