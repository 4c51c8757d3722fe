/*
 * Turns puzzle text and flat number lists into 9x9 grids and checks what a solver made of them.
 * Text passes through ParseGrid, directly or line by line from LoadTop95; FirstSolution completes
 * a grid, and IsSolvedGrid and Agrees can judge a result. Zero stands for an empty cell
 * throughout, and nothing is kept between calls.
 */
#include "tests/sudoku/generator/sudoku_test_grids.h"

#include <fstream>
#include <stdexcept>

#include "sudoku/generator/sudoku_solver.h"

namespace hub::testing {

SudokuGrid ParseGrid(std::string_view text) {
  if (text.size() < 81) throw std::invalid_argument("a grid needs 81 characters");
  SudokuGrid grid{};
  for (int i = 0; i < 81; ++i) {
    const char ch = text[static_cast<std::size_t>(i)];
    grid[i / 9][i % 9] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
  }
  return grid;
}

std::vector<SudokuGrid> LoadTop95() {
  std::ifstream in(KV_TOP95_PATH);
  if (!in) throw std::runtime_error("cannot open " KV_TOP95_PATH);
  std::vector<SudokuGrid> grids;
  std::string line;
  while (std::getline(in, line)) {
    // Shorter lines, such as a blank one, are skipped here because ParseGrid would throw on them.
    if (line.size() >= 81) grids.push_back(ParseGrid(line));
  }
  return grids;
}

SudokuGrid FlatToGrid(const std::vector<int>& flat) {
  if (flat.size() != 81) throw std::invalid_argument("a flat grid needs 81 cells");
  SudokuGrid grid{};
  for (int i = 0; i < 81; ++i)
    grid[i / 9][i % 9] = flat[static_cast<std::size_t>(i)];
  return grid;
}

int CountClues(const SudokuGrid& grid) {
  int clues = 0;
  for (const auto& row : grid) {
    for (int value : row)
      clues += value != 0 ? 1 : 0;
  }
  return clues;
}

bool IsSolvedGrid(const SudokuGrid& grid) {
  for (int a = 0; a < 9; ++a) {
    int rowSeen = 0;
    int columnSeen = 0;
    int boxSeen = 0;
    for (int b = 0; b < 9; ++b) {
      const int inRow = grid[a][b];
      const int inColumn = grid[b][a];
      // Takes a as the box and b as the cell inside it: a = 4, b = 5 gives row 3 + 1 and column 3
      // + 2, so cell (4, 5).
      const int inBox = grid[3 * (a / 3) + b / 3][3 * (a % 3) + b % 3];
      for (int value : {inRow, inColumn, inBox}) {
        if (value < 1 || value > 9) return false;
      }
      rowSeen |= 1 << inRow;
      columnSeen |= 1 << inColumn;
      boxSeen |= 1 << inBox;
    }
    // 0x3FE is bits 1 to 9; nine values in range set all nine bits only when none repeats.
    if (rowSeen != 0x3FE || columnSeen != 0x3FE || boxSeen != 0x3FE) return false;
  }
  return true;
}

bool Agrees(const SudokuGrid& puzzle, const SudokuGrid& solution) {
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (puzzle[r][c] != 0 && puzzle[r][c] != solution[r][c]) return false;
    }
  }
  return true;
}

SudokuGrid FirstSolution(const SudokuGrid& grid) {
  SudokuGrid solution = grid;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      if (solution[r][c] != 0) continue;
      for (int digit = 1; digit <= 9; ++digit) {
        if (!SudokuSolver::IsValid(solution, r, c, digit)) continue;
        solution[r][c] = digit;
        // Keeps a digit only if the solver still finds a completion, so an earlier cell never has
        // to be undone.
        if (SudokuSolver::CountSolutions(solution, 1) == 1) break;
        solution[r][c] = 0;
      }
      if (solution[r][c] == 0) throw std::logic_error("the grid has no solution");
    }
  }
  return solution;
}

}  // namespace hub::testing
