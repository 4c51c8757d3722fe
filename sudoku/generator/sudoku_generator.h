#pragma once

#include <vector>

#include "sudoku/generator/generator_steps.h"
#include "sudoku/generator/seeded_random.h"
#include "sudoku/levels/sudoku_grid.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {

// Makes levels whose puzzle has exactly one solution: clues are taken away one at a time and
// only while the puzzle stays unique. An authoring tool; play never calls it.
class SudokuGenerator {
 public:
  SudokuGenerator() = delete;

  // The random source of the generation in progress, seeded anew by each GenerateLevel.
  static SeededRandom rng;

  // Writes level.seed, a random solution and a unique puzzle cut from it with as few clues as
  // level.cluesCount when the removal gets that far; hasUniqueSolution is left as it was.
  static void GenerateLevel(SudokuLevelData& level, int seed);

  static bool FillSolution(SudokuGrid& grid, int r, int c);

  // Tries each cell once in random order, clearing it when the puzzle keeps exactly one
  // solution, until targetClues remain or no cell is left to try.
  static void RemoveNumbers(SudokuGrid& puzzle, int targetClues);

  static std::vector<int> ShuffledNumbers();

  template <typename List>
  static void Shuffle(List& list) {
    generator_steps::Shuffle(rng, list);
  }

  static bool IsValid(const SudokuGrid& grid, int r, int c, int n);
};

}  // namespace hub
