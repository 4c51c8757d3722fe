/*
 * Reads the shipped level lists from the source assets and checks their records with the solver
 * and the grid helpers. LoadList turns one JSON file into records; a file it can't read is
 * reported as a failure and gives an empty list, so the calling test carries on with the other
 * lists. Outside the expert list a puzzle must have exactly one solution, while an expert puzzle
 * must instead hit its stated clue count exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/json/record.h"
#include "sudoku/generator/sudoku_solver.h"
#include "sudoku/levels/sudoku_level_data.h"
#include "tests/sudoku/generator/sudoku_test_grids.h"

namespace hub {
namespace {

using testing::CountClues;
using testing::FlatToGrid;

struct ShippedList {
  std::string fileName;
  Difficulty difficulty;
  // A lower bound, so a list may grow without touching the tests. The daily list needs 32 entries
  // because day 31 used as an index reaches the 32nd.
  std::size_t fewestLevels;
};

// The catalogue's six lists; the daily one is read by day of the month, 1 ... 31.
const std::vector<ShippedList>& Lists() {
  static const std::vector<ShippedList> lists{
      {"starter.json", Difficulty::Starter, 200}, {"easy.json", Difficulty::Easy, 200},
      {"medium.json", Difficulty::Medium, 200},   {"hard.json", Difficulty::Hard, 200},
      {"expert.json", Difficulty::Expert, 200},   {"daily.json", Difficulty::Daily, 32},
  };
  return lists;
}

std::vector<SudokuLevelData> LoadList(const std::string& fileName) {
  const std::string path = std::string(KV_SOURCE_ASSETS) + "/levels/" + fileName;
  // A failed open isn't tested here: it leaves the text empty, which is no JSON array, so it ends
  // in the failure below.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<platform::json::JsonValue> root = platform::json::Parse(text.str());
  if (!root || !root->is_array()) {
    ADD_FAILURE() << path << " is missing or not a JSON array";
    return {};
  }
  std::vector<SudokuLevelData> levels;
  for (const auto& element : *root) {
    const auto level = platform::json::FromJsonValue<SudokuLevelData>(element);
    if (!level) {
      // Records before this one have all been added, so the size is the index of the bad element.
      // One bad record drops the whole list.
      ADD_FAILURE() << path << ": level " << levels.size() << " does not read as a record";
      return {};
    }
    levels.push_back(*level);
  }
  return levels;
}

double AverageClues(const std::vector<SudokuLevelData>& levels) {
  double total = 0;
  for (const auto& level : levels)
    total += CountClues(FlatToGrid(level.puzzleFlat));
  // An empty list averages 0 instead of dividing by zero.
  return levels.empty() ? 0 : total / static_cast<double>(levels.size());
}

TEST(ShippedLevels, EveryListIsLongEnoughAndCarriesItsDifficulty) {
  for (const ShippedList& list : Lists()) {
    const auto levels = LoadList(list.fileName);
    EXPECT_GE(levels.size(), list.fewestLevels) << list.fileName;
    for (const auto& level : levels) {
      EXPECT_EQ(level.difficulty, list.difficulty) << list.fileName << " seed " << level.seed;
      EXPECT_EQ(level.puzzleFlat.size(), 81u);
      EXPECT_EQ(level.solutionFlat.size(), 81u);
    }
  }
}

TEST(ShippedLevels, UniqueLevelsHaveExactlyTheirOwnSolution) {
  for (const ShippedList& list : Lists()) {
    if (list.difficulty == Difficulty::Expert) continue;
    for (const auto& level : LoadList(list.fileName)) {
      SCOPED_TRACE(list.fileName + " seed " + std::to_string(level.seed));
      const SudokuGrid puzzle = FlatToGrid(level.puzzleFlat);
      const SudokuGrid solution = FlatToGrid(level.solutionFlat);
      EXPECT_TRUE(level.hasUniqueSolution);
      EXPECT_TRUE(testing::IsSolvedGrid(solution));
      EXPECT_TRUE(testing::Agrees(puzzle, solution));
      // A limit of 2 is enough to tell one solution from several without counting them all.
      EXPECT_EQ(SudokuSolver::CountSolutions(puzzle, 2), 1);
      // The target is a floor: a clue whose removal would allow a second solution has to stay.
      EXPECT_GE(CountClues(puzzle), level.cluesCount);
    }
  }
}

TEST(ShippedLevels, ExpertLevelsHaveTheirTargetCluesFromAValidSolution) {
  for (const auto& level : LoadList("expert.json")) {
    SCOPED_TRACE("expert seed " + std::to_string(level.seed));
    const SudokuGrid puzzle = FlatToGrid(level.puzzleFlat);
    const SudokuGrid solution = FlatToGrid(level.solutionFlat);
    EXPECT_FALSE(level.hasUniqueSolution);
    EXPECT_EQ(CountClues(puzzle), level.cluesCount);
    EXPECT_TRUE(testing::IsSolvedGrid(solution));
    EXPECT_TRUE(testing::Agrees(puzzle, solution));
  }
}

TEST(ShippedLevels, CluesFallAsTheDifficultyRises) {
  // One more than a full board holds, so the first list passes with any average.
  double previous = 82;
  for (const char* fileName :
       {"starter.json", "easy.json", "medium.json", "hard.json", "expert.json"}) {
    const double average = AverageClues(LoadList(fileName));
    EXPECT_LT(average, previous) << fileName;
    previous = average;
  }
}

}  // namespace
}  // namespace hub
