/*
 * Converts between 9 by 9 grids and the flat row-major arrays of a level. Both getters go through
 * one checked lookup, and both setters through one copy.
 */
#include "sudoku/levels/sudoku_level_data.h"

#include <stdexcept>
#include <string>

namespace hub {
namespace {

int CellOf(const std::vector<int>& flat, int r, int c, const char* what) {
  // The index alone would not reveal a bad column: (0, 9) gives 9, which is the cell (1, 0).
  if (r < 0 || r > 8 || c < 0 || c > 8) {
    throw std::out_of_range(std::string(what) + ": cell (" + std::to_string(r) + ", " +
                            std::to_string(c) + ") is off the board");
  }
  const auto index = static_cast<std::size_t>(r * 9 + c);
  // Only the requested cell is tested: with 80 entries, (8, 7) at index 79 is read and (8, 8) at
  // 80 throws.
  if (index >= flat.size()) {
    throw std::out_of_range(std::string(what) + ": the level holds " + std::to_string(flat.size()) +
                            " cells, not 81");
  }
  return flat[index];
}

void CopyRows(const SudokuGrid& grid, std::vector<int>& flat) {
  // Resizing first keeps the writes below in range whatever length the array had.
  flat.assign(SudokuLevelData::kCells, 0);
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c)
      flat[static_cast<std::size_t>(r * 9 + c)] = grid[r][c];
  }
}

}  // namespace

int SudokuLevelData::GetPuzzle(int r, int c) const {
  return CellOf(puzzleFlat, r, c, "GetPuzzle");
}

int SudokuLevelData::GetSolution(int r, int c) const {
  return CellOf(solutionFlat, r, c, "GetSolution");
}

void SudokuLevelData::SetPuzzle(const SudokuGrid& grid) {
  CopyRows(grid, puzzleFlat);
}

void SudokuLevelData::SetSolution(const SudokuGrid& grid) {
  CopyRows(grid, solutionFlat);
}

}  // namespace hub
