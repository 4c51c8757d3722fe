/*
 * Builds a level from a seed by filling a whole grid at random and then blanking cells without
 * counting solutions. The steps share one static random source, so the order in which they draw
 * from it decides the level.
 */
#include "sudoku/generator/expert_sudoku_generator.h"

#include "sudoku/generator/sudoku_solver.h"

namespace hub {

SeededRandom ExpertSudokuGenerator::rng;

void ExpertSudokuGenerator::Generate(SudokuLevelData& level, int seed) {
  rng = SeededRandom(seed);
  level.seed = seed;
  level.hasUniqueSolution = false;
  SudokuGrid solution{};
  // The fill must draw before the removal does; swapping them would give the same seed another
  // level.
  Fill(solution, 0, 0);
  SudokuGrid puzzle = solution;
  RemoveNumbersLoose(puzzle, level.cluesCount);
  level.SetSolution(solution);
  level.SetPuzzle(puzzle);
}

bool ExpertSudokuGenerator::Fill(SudokuGrid& grid, int r, int c) {
  return generator_steps::Fill(rng, grid, r, c);
}

void ExpertSudokuGenerator::RemoveNumbersLoose(SudokuGrid& grid, int targetClues) {
  int clues = 81;
  for (const auto& [r, c] : generator_steps::ShuffledCells(rng)) {
    // A target of 30 clears 51 cells; 81 or more clears none.
    if (clues <= targetClues) break;
    grid[r][c] = 0;
    --clues;
  }
}

std::vector<int> ExpertSudokuGenerator::Shuffled() {
  return generator_steps::ShuffledDigits(rng);
}

bool ExpertSudokuGenerator::IsValid(const SudokuGrid& grid, int r, int c, int n) {
  return SudokuSolver::IsValid(grid, r, c, n);
}

}  // namespace hub
