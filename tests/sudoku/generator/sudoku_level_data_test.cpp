/*
 * Checks the level record on its own: its defaults, how its 9 by 9 grids map onto flat arrays of
 * 81, its bounds checks and its JSON form. NumberedGrid supplies grids in which a misplaced cell
 * shows up by value. The enum numbers are tested too, because JSON stores a difficulty as its
 * number.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/enum_name.h"
#include "platform/json/record.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {
namespace {

// Each cell holds its own flat index, so (2, 7) holds 2 * 9 + 7 = 25. Most values are no Sudoku
// digits, which the record has to store as they are.
SudokuGrid NumberedGrid() {
  SudokuGrid grid{};
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c)
      grid[r][c] = r * 9 + c;
  }
  return grid;
}

TEST(SudokuLevelData, ANewRecordHoldsTwoEmptyGrids) {
  const SudokuLevelData level;
  EXPECT_EQ(level.difficulty, Difficulty::Easy);
  EXPECT_EQ(level.cluesCount, 0);
  EXPECT_EQ(level.seed, 0);
  EXPECT_TRUE(level.hasUniqueSolution);
  EXPECT_EQ(level.puzzleFlat, std::vector<int>(81, 0));
  EXPECT_EQ(level.solutionFlat, std::vector<int>(81, 0));
}

TEST(SudokuLevelData, GridsAreStoredRowMajor) {
  SudokuLevelData level;
  SudokuGrid solution = NumberedGrid();
  SudokuGrid puzzle = NumberedGrid();
  // The one cell where the two grids differ, which shows whether the setters write to separate
  // arrays.
  puzzle[8][8] = -1;
  level.SetSolution(solution);
  level.SetPuzzle(puzzle);
  for (int i = 0; i < 80; ++i)
    EXPECT_EQ(level.puzzleFlat[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(level.puzzleFlat[80], -1);
  EXPECT_EQ(level.solutionFlat[80], 80);
  EXPECT_EQ(level.GetPuzzle(2, 7), 25);
  // The mirror of the cell above: 7 * 9 + 2 = 65, so swapping row and column would fail both
  // checks.
  EXPECT_EQ(level.GetSolution(7, 2), 65);
  EXPECT_EQ(level.GetPuzzle(8, 8), -1);
}

TEST(SudokuLevelData, CellsOffTheBoardOrADamagedArrayThrowInsteadOfMisreading) {
  SudokuLevelData level;
  level.SetPuzzle(NumberedGrid());
  // (0, 9) would otherwise read (1, 0).
  EXPECT_THROW(level.GetPuzzle(0, 9), std::out_of_range);
  EXPECT_THROW(level.GetPuzzle(-1, 0), std::out_of_range);
  EXPECT_THROW(level.GetSolution(9, 0), std::out_of_range);
  level.solutionFlat.resize(40);
  // (8, 8) is index 80, beyond the 40 values left, while (4, 3) is index 39, the last one still
  // readable.
  EXPECT_THROW(level.GetSolution(8, 8), std::out_of_range);
  EXPECT_EQ(level.GetSolution(4, 3), 0);
  // Setting a grid repairs the array.
  level.SetSolution(NumberedGrid());
  EXPECT_EQ(level.solutionFlat.size(), 81u);
  EXPECT_EQ(level.GetSolution(8, 8), 80);
}

TEST(SudokuLevelData, DifficultyNumbersAndNames) {
  // The position in this list is the expected number: Easy is 0 and Starter is 6, although it is
  // not the hardest. Inserting a value in the middle would change what saved levels mean.
  const std::vector<std::pair<Difficulty, std::string>> cases{
      {Difficulty::Easy, "Easy"},      {Difficulty::Medium, "Medium"}, {Difficulty::Hard, "Hard"},
      {Difficulty::Expert, "Expert"},  {Difficulty::Daily, "Daily"},   {Difficulty::Fast, "Fast"},
      {Difficulty::Starter, "Starter"}};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(static_cast<int>(cases[i].first), static_cast<int>(i));
    EXPECT_EQ(platform::EnumName(cases[i].first), cases[i].second);
  }
}

TEST(SudokuLevelData, SerializesInDeclarationOrderAndReadsBack) {
  SudokuLevelData level;
  level.difficulty = Difficulty::Starter;
  level.cluesCount = 48;
  level.seed = -7;
  level.hasUniqueSolution = false;
  level.SetPuzzle(NumberedGrid());
  const std::string text = platform::json::ToJson(level);
  // Only the start is compared, which fixes the field order and shows the difficulty written as 6,
  // not by name.
  EXPECT_TRUE(text.starts_with(R"({"difficulty":6,"cluesCount":48,"seed":-7,)"
                               R"("hasUniqueSolution":false,"puzzleFlat":[0,1,2,)"))
      << text;
  EXPECT_NE(text.find(R"("solutionFlat":[0,0,0,)"), std::string::npos) << text;

  const auto read = platform::json::FromJson<SudokuLevelData>(text);
  // Stops the test here on a failed read, since the lines below dereference the result.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->difficulty, Difficulty::Starter);
  EXPECT_EQ(read->cluesCount, 48);
  EXPECT_EQ(read->seed, -7);
  EXPECT_FALSE(read->hasUniqueSolution);
  EXPECT_EQ(read->puzzleFlat, level.puzzleFlat);
  EXPECT_EQ(read->solutionFlat, level.solutionFlat);
}

}  // namespace
}  // namespace hub
