#include "tools/levelgen/level_lists.h"

#include "platform/json/record.h"

#include "sudoku/generator/expert_sudoku_generator.h"
#include "sudoku/generator/sudoku_generator.h"

namespace levelgen {

const std::vector<LevelList>& ShippedLists() {
  using hub::Difficulty;
  // Clues fall as the difficulty rises. The daily list is read by day of the month (1 ... 31),
  // so it holds 32 levels with index 0 unused in play.
  static const std::vector<LevelList> lists{
      {"starter.json", Difficulty::Starter, 48, 200, 700000, false},
      {"easy.json", Difficulty::Easy, 40, 200, 100000, false},
      {"medium.json", Difficulty::Medium, 34, 200, 200000, false},
      {"hard.json", Difficulty::Hard, 28, 200, 300000, false},
      {"expert.json", Difficulty::Expert, 25, 200, 400000, true},
      {"daily.json", Difficulty::Daily, 34, 32, 500000, false},
  };
  return lists;
}

std::vector<hub::SudokuLevelData> GenerateList(const LevelList& list) {
  std::vector<hub::SudokuLevelData> levels;
  levels.reserve(static_cast<std::size_t>(list.levelCount));
  for (int i = 0; i < list.levelCount; ++i) {
    hub::SudokuLevelData level;
    level.difficulty = list.difficulty;
    level.cluesCount = list.cluesCount;
    if (list.loose) {
      hub::ExpertSudokuGenerator::Generate(level, list.firstSeed + i);
    } else {
      hub::SudokuGenerator::GenerateLevel(level, list.firstSeed + i);
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

std::string ListToJson(const std::vector<hub::SudokuLevelData>& levels) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The record serializer the game reads them back with, so a new field is never left out.
    text += platform::json::ToJson(levels[i]);
    text += i + 1 < levels.size() ? ",\n" : "\n";
  }
  text += "]\n";
  return text;
}

}  // namespace levelgen
