#pragma once

#include <string>
#include <vector>

#include "sudoku/levels/difficulty.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace levelgen {

// One packaged level list: its file, the difficulty its records carry, the clue target handed to
// the generator and the seeds it is made from (firstSeed, firstSeed + 1, ...).
struct LevelList {
  std::string fileName;
  hub::Difficulty difficulty;
  int cluesCount;
  int levelCount;
  int firstSeed;
  bool loose;  // cut by the expert generator, without the uniqueness test
};

// The shipped lists. Changing a number here changes the shipped levels: run the tool again and
// commit its output with the change.
const std::vector<LevelList>& ShippedLists();

std::vector<hub::SudokuLevelData> GenerateList(const LevelList& list);

// A JSON array with one level object a line, members in the record's declaration order.
std::string ListToJson(const std::vector<hub::SudokuLevelData>& levels);

}  // namespace levelgen
