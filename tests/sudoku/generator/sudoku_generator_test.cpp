/*
 * Runs the two level generators from fixed seeds and checks what they produce, then tests their
 * shared steps (shuffling, filling, validity) on their own. Generated drives the generator that
 * keeps puzzles unique and may stop above its clue target; GeneratedLoose drives the expert one,
 * which reaches the target exactly and gives up uniqueness. Each generator keeps its random state
 * in a static rng, so the step tests must seed it before calling a step, whereas generating a
 * whole level seeds it from the argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "sudoku/generator/expert_sudoku_generator.h"
#include "sudoku/generator/sudoku_generator.h"
#include "sudoku/generator/sudoku_solver.h"
#include "tests/sudoku/generator/sudoku_test_grids.h"

namespace hub {
namespace {

using testing::CountClues;
using testing::FlatToGrid;

// Difficulty, clue target and the uniqueness flag are inputs and have to be set before the call;
// the seed and both grids are filled in by it.
SudokuLevelData Generated(int clues, int seed, bool hasUniqueSolution = true) {
  SudokuLevelData level;
  level.difficulty = Difficulty::Hard;
  level.cluesCount = clues;
  level.hasUniqueSolution = hasUniqueSolution;
  SudokuGenerator::GenerateLevel(level, seed);
  return level;
}

// The uniqueness flag is left at its default of true, so a test that finds it false knows that
// Generate cleared it.
SudokuLevelData GeneratedLoose(int clues, int seed) {
  SudokuLevelData level;
  level.difficulty = Difficulty::Expert;
  level.cluesCount = clues;
  ExpertSudokuGenerator::Generate(level, seed);
  return level;
}

// Compares field by field so that a failure shows which part of the level differs.
void ExpectSameLevel(const SudokuLevelData& a, const SudokuLevelData& b) {
  EXPECT_EQ(a.difficulty, b.difficulty);
  EXPECT_EQ(a.cluesCount, b.cluesCount);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.hasUniqueSolution, b.hasUniqueSolution);
  EXPECT_EQ(a.puzzleFlat, b.puzzleFlat);
  EXPECT_EQ(a.solutionFlat, b.solutionFlat);
}

// Each clue target is tried with several seeds, a negative one included. The clue count is only
// bounded from below, while cluesCount must still hold the requested target and not the number of
// clues really left.
TEST(SudokuGenerator, MakesUniquePuzzlesCutFromAValidSolution) {
  for (int clues : {17, 24, 30, 40, 48}) {
    for (int seed : {1, 2, 77, -9, 123456}) {
      SCOPED_TRACE(std::to_string(clues) + " clues, seed " + std::to_string(seed));
      const SudokuLevelData level = Generated(clues, seed);
      const SudokuGrid puzzle = FlatToGrid(level.puzzleFlat);
      const SudokuGrid solution = FlatToGrid(level.solutionFlat);
      EXPECT_TRUE(testing::IsSolvedGrid(solution));
      EXPECT_TRUE(testing::Agrees(puzzle, solution));
      EXPECT_EQ(SudokuSolver::CountSolutions(puzzle, 2), 1);
      EXPECT_GE(CountClues(puzzle), clues);
      EXPECT_EQ(level.seed, seed);
      EXPECT_EQ(level.cluesCount, clues);
      EXPECT_EQ(level.difficulty, Difficulty::Hard);
      EXPECT_TRUE(level.hasUniqueSolution);
    }
  }
}

TEST(SudokuGenerator, ReachesAReachableTarget) {
  // 30 clues is well above the point where removal gets stuck.
  for (int seed = 1; seed <= 10; ++seed) {
    // An exact match, unlike the lower bound above: a generator that gave up on removal too early
    // would pass there and fail here.
    EXPECT_EQ(CountClues(FlatToGrid(Generated(30, seed).puzzleFlat)), 30) << "seed " << seed;
  }
}

TEST(SudokuGenerator, LeavesHasUniqueSolutionAsItWas) {
  EXPECT_FALSE(Generated(40, 5, false).hasUniqueSolution);
  EXPECT_TRUE(Generated(40, 5, true).hasUniqueSolution);
}

TEST(SudokuGenerator, With81CluesThePuzzleIsTheSolution) {
  const SudokuLevelData level = Generated(81, 8);
  EXPECT_EQ(level.puzzleFlat, level.solutionFlat);
  EXPECT_TRUE(testing::IsSolvedGrid(FlatToGrid(level.solutionFlat)));
}

// Removal stops short of 17 when no clue can go: then every clue left is needed, since a clue
// that could not go when it was tried cannot go once more clues are gone either.
TEST(SudokuGenerator, With17CluesEveryRemainingClueIsNeeded) {
  for (int seed : {3, 4, 5}) {
    const SudokuLevelData level = Generated(17, seed);
    SudokuGrid puzzle = FlatToGrid(level.puzzleFlat);
    const int clues = CountClues(puzzle);
    ASSERT_GE(clues, 17);
    // At exactly 17 removal ended because the target was met, not because it was stuck, so the
    // remaining clues need not all be necessary.
    if (clues == 17) continue;
    for (int r = 0; r < 9; ++r) {
      for (int c = 0; c < 9; ++c) {
        if (puzzle[r][c] == 0) continue;
        // Only one clue is missing at a time: the digit is kept here and put back after the count,
        // otherwise later cells would be tested on a weaker puzzle.
        const int digit = std::exchange(puzzle[r][c], 0);
        // The count stops at its limit, so 2 means at least two solutions.
        EXPECT_EQ(SudokuSolver::CountSolutions(puzzle, 2), 2)
            << "seed " << seed << ": clue (" << r << ", " << c << ") could go";
        puzzle[r][c] = digit;
      }
    }
  }
}

TEST(SudokuGenerator, SameSeedSameLevelOtherSeedOtherLevel) {
  ExpectSameLevel(Generated(28, 2024), Generated(28, 2024));
  EXPECT_NE(Generated(28, 2024).solutionFlat, Generated(28, 2025).solutionFlat);
  // Every random choice comes from the generator seeded by the call, whatever ran before.
  SudokuGenerator::rng = SeededRandom(555);
  // Leaves the state one draw into another seed. If a call carried on from it, the first level
  // below would start there and the second wherever the first ended, and the two would differ.
  SudokuGenerator::rng.Next(10);
  ExpectSameLevel(Generated(28, 2024), Generated(28, 2024));
}

TEST(ExpertSudokuGenerator, LeavesExactlyTheTargetCluesAndNoUniquenessPromise) {
  // Targets 0 and 1 can't belong to a puzzle with a single solution, so reaching them shows that
  // uniqueness doesn't hold removal back.
  for (int clues : {0, 1, 17, 25, 30, 80, 81}) {
    for (int seed : {1, 2, 3}) {
      SCOPED_TRACE(std::to_string(clues) + " clues, seed " + std::to_string(seed));
      const SudokuLevelData level = GeneratedLoose(clues, seed);
      const SudokuGrid puzzle = FlatToGrid(level.puzzleFlat);
      const SudokuGrid solution = FlatToGrid(level.solutionFlat);
      EXPECT_EQ(CountClues(puzzle), clues);
      EXPECT_FALSE(level.hasUniqueSolution);
      EXPECT_EQ(level.seed, seed);
      EXPECT_EQ(level.difficulty, Difficulty::Expert);
      EXPECT_TRUE(testing::IsSolvedGrid(solution));
      EXPECT_TRUE(testing::Agrees(puzzle, solution));
    }
  }
}

// A target of -4 acts like 0 and leaves no clue; 100 acts like 81 and removes none.
TEST(ExpertSudokuGenerator, TargetsOffTheBoardClearEverythingOrNothing) {
  EXPECT_EQ(CountClues(FlatToGrid(GeneratedLoose(-4, 1).puzzleFlat)), 0);
  EXPECT_EQ(CountClues(FlatToGrid(GeneratedLoose(100, 1).puzzleFlat)), 81);
}

TEST(ExpertSudokuGenerator, SameSeedSameLevel) {
  ExpectSameLevel(GeneratedLoose(25, 31), GeneratedLoose(25, 31));
  EXPECT_NE(GeneratedLoose(25, 31).puzzleFlat, GeneratedLoose(25, 32).puzzleFlat);
}

TEST(GeneratorSteps, ShuffleMakesASeededPermutationOfAnyList) {
  SudokuGenerator::rng = SeededRandom(4);
  std::vector<int> numbers(30);
  for (int i = 0; i < 30; ++i)
    numbers[static_cast<std::size_t>(i)] = i;
  std::vector<int> shuffled = numbers;
  SudokuGenerator::Shuffle(shuffled);
  // A shuffle may in principle return the original order, but with a fixed seed the result is the
  // same on every run.
  EXPECT_NE(shuffled, numbers);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), numbers.begin()));

  // The first shuffle advanced the state, so it has to be seeded again before the order can
  // repeat.
  SudokuGenerator::rng = SeededRandom(4);
  std::vector<int> again = numbers;
  SudokuGenerator::Shuffle(again);
  EXPECT_EQ(again, shuffled);

  ExpertSudokuGenerator::rng = SeededRandom(4);
  // A fixed-size array of pairs, where the lists above are vectors of numbers: the same step has
  // to work for both.
  std::array<std::pair<int, int>, 5> cells{{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 2}}};
  const auto before = cells;
  ExpertSudokuGenerator::Shuffle(cells);
  EXPECT_TRUE(std::is_permutation(cells.begin(), cells.end(), before.begin()));

  // With no element or just one there is nothing to swap, and the list must come back unchanged.
  std::vector<int> empty;
  std::vector<int> single{7};
  SudokuGenerator::Shuffle(empty);
  SudokuGenerator::Shuffle(single);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(single, std::vector<int>{7});
}

TEST(GeneratorSteps, ShuffledDigitsAreOneToNine) {
  SudokuGenerator::rng = SeededRandom(10);
  // Both are seeded before either draws. The lists can match only because the states are separate,
  // so drawing from one doesn't advance the other.
  ExpertSudokuGenerator::rng = SeededRandom(10);
  const std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<int> a = SudokuGenerator::ShuffledNumbers();
  const std::vector<int> b = ExpertSudokuGenerator::Shuffled();
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), digits.begin()));
  EXPECT_EQ(a, b);  // one shared step, same seed
}

TEST(GeneratorSteps, FillCompletesAnEmptyGridAndFailsWithoutTouchingADeadEnd) {
  SudokuGenerator::rng = SeededRandom(6);
  SudokuGrid grid{};
  EXPECT_TRUE(SudokuGenerator::FillSolution(grid, 0, 0));
  EXPECT_TRUE(testing::IsSolvedGrid(grid));

  // (8, 8) sees 1 ... 8 in its row and 9 in its column.
  SudokuGrid dead{};
  for (int c = 0; c < 8; ++c)
    dead[8][c] = c + 1;
  dead[0][8] = 9;
  const SudokuGrid before = dead;
  ExpertSudokuGenerator::rng = SeededRandom(6);
  // Starting at the last cell leaves just this one to fill. No digit fits, so the call must report
  // failure and leave the cell at 0.
  EXPECT_FALSE(ExpertSudokuGenerator::Fill(dead, 8, 8));
  EXPECT_EQ(dead, before);

  // Row 9 is past the board: already full.
  EXPECT_TRUE(SudokuGenerator::FillSolution(dead, 9, 0));
  // The grid still has empty cells, so the true above means only that nothing remains from row 9
  // on, not that the board is complete.
  EXPECT_EQ(dead, before);
}

TEST(GeneratorSteps, IsValidIsTheSolversTest) {
  SudokuGrid grid{};
  // This 5 shares a box with (1, 1) and a row with (0, 4), so both cells queried below must refuse
  // 5.
  grid[0][0] = 5;
  for (int n = 1; n <= 9; ++n) {
    EXPECT_EQ(SudokuGenerator::IsValid(grid, 1, 1, n), SudokuSolver::IsValid(grid, 1, 1, n));
    EXPECT_EQ(ExpertSudokuGenerator::IsValid(grid, 0, 4, n), SudokuSolver::IsValid(grid, 0, 4, n));
  }
  // Pins one actual answer, since the comparisons above would also hold if both sides accepted
  // everything.
  EXPECT_FALSE(SudokuGenerator::IsValid(grid, 1, 1, 5));
}

}  // namespace
}  // namespace hub
