/*
 * Builds a level from a seed by filling a whole grid at random and then removing clues, with a
 * solution count after each removal to keep the puzzle unique.
 */
#include "sudoku/generator/sudoku_generator.h"

#include "sudoku/generator/sudoku_solver.h"

namespace hub {

SeededRandom SudokuGenerator::rng;

void SudokuGenerator::GenerateLevel(SudokuLevelData& level, int seed) {
  rng = SeededRandom(seed);
  level.seed = seed;
  SudokuGrid solution{};
  FillSolution(solution, 0, 0);
  SudokuGrid puzzle = solution;
  RemoveNumbers(puzzle, level.cluesCount);
  level.SetSolution(solution);
  level.SetPuzzle(puzzle);
}

bool SudokuGenerator::FillSolution(SudokuGrid& grid, int r, int c) {
  return generator_steps::Fill(rng, grid, r, c);
}

void SudokuGenerator::RemoveNumbers(SudokuGrid& puzzle, int targetClues) {
  // Assumes a full grid on entry.
  int clues = 81;
  for (const auto& [r, c] : generator_steps::ShuffledCells(rng)) {
    if (clues <= targetClues) break;
    const int digit = puzzle[r][c];
    puzzle[r][c] = 0;
    // A limit of 2 is enough to tell one solution from several without counting them all.
    if (SudokuSolver::CountSolutions(puzzle, 2) == 1) {
      --clues;
    } else {
      // One try per cell suffices: removing further clues can only add solutions, so this cell
      // could not be cleared later either.
      puzzle[r][c] = digit;
    }
  }
}

std::vector<int> SudokuGenerator::ShuffledNumbers() {
  return generator_steps::ShuffledDigits(rng);
}

bool SudokuGenerator::IsValid(const SudokuGrid& grid, int r, int c, int n) {
  return SudokuSolver::IsValid(grid, r, c, n);
}

}  // namespace hub
