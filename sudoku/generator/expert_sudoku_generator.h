#pragma once

#include <vector>

#include "sudoku/generator/generator_steps.h"
#include "sudoku/generator/seeded_random.h"
#include "sudoku/levels/sudoku_grid.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {

// Makes levels with an exact clue count by clearing random cells without any solution count, so
// the puzzle may have several solutions (or lead a player into a dead end). An authoring tool;
// play never calls it.
class ExpertSudokuGenerator {
 public:
  ExpertSudokuGenerator() = delete;

  // The random source of the generation in progress, seeded anew by each Generate.
  static SeededRandom rng;

  // Writes level.seed, hasUniqueSolution = false, a random solution and a puzzle with exactly
  // level.cluesCount clues (clamped to 0 ... 81).
  static void Generate(SudokuLevelData& level, int seed);

  static bool Fill(SudokuGrid& grid, int r, int c);

  // Clears cells in random order until targetClues remain.
  static void RemoveNumbersLoose(SudokuGrid& grid, int targetClues);

  static std::vector<int> Shuffled();

  template <typename List>
  static void Shuffle(List& list) {
    generator_steps::Shuffle(rng, list);
  }

  static bool IsValid(const SudokuGrid& grid, int r, int c, int n);
};

}  // namespace hub
