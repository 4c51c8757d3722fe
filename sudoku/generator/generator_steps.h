#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "sudoku/generator/seeded_random.h"
#include "sudoku/levels/sudoku_grid.h"

// The steps both level generators share; each generator passes its own random source.
namespace hub::generator_steps {

using Cell = std::pair<int, int>;  // (row, column)

// From the back: swap the last unshuffled entry with a random one at or before it.
template <typename List>
void Shuffle(SeededRandom& rng, List& list) {
  std::size_t i = list.size();
  while (i > 1) {
    const auto j = static_cast<std::size_t>(rng.Next(static_cast<int>(i)));
    --i;
    std::swap(list[j], list[i]);
  }
}

// The digits 1 ... 9 in random order.
std::vector<int> ShuffledDigits(SeededRandom& rng);

// All 81 cells, shuffled from row-major order.
std::vector<Cell> ShuffledCells(SeededRandom& rng);

// Fills the grid from (r, c) onwards in row-major order, backtracking; true once it is full.
bool Fill(SeededRandom& rng, SudokuGrid& grid, int r, int c);

}  // namespace hub::generator_steps
