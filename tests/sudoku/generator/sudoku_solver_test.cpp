#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "sudoku/generator/expert_sudoku_generator.h"
#include "sudoku/generator/seeded_random.h"
#include "sudoku/generator/sudoku_generator.h"
#include "sudoku/generator/sudoku_solver.h"
#include "tests/sudoku/generator/sudoku_test_grids.h"

namespace hub {
namespace {

using testing::ParseGrid;

// A solved grid from the usual textbook example, and its puzzle.
constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char* kTextbookPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

SudokuGrid Cleared(SudokuGrid grid, const std::vector<std::pair<int, int>>& cells) {
  for (const auto& [r, c] : cells)
    grid[r][c] = 0;
  return grid;
}

// Two rows of one band and two columns of different boxes whose four digits can swap: clearing
// them leaves exactly two solutions.
std::vector<std::pair<int, int>> FindSwappableRectangle(const SudokuGrid& solved) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 3 * (r1 / 3) + 3; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = 3 * (c1 / 3) + 3; c2 < 9; ++c2) {
          if (solved[r1][c1] == solved[r2][c2] && solved[r1][c2] == solved[r2][c1]) {
            return {{r1, c1}, {r1, c2}, {r2, c1}, {r2, c2}};
          }
        }
      }
    }
  }
  return {};
}

SudokuGrid SolvedWithSwappableRectangle(std::vector<std::pair<int, int>>& rectangle) {
  for (int seed = 1; seed < 200; ++seed) {
    SudokuLevelData level;
    level.cluesCount = 81;
    ExpertSudokuGenerator::Generate(level, seed);
    const SudokuGrid solved = testing::FlatToGrid(level.solutionFlat);
    rectangle = FindSwappableRectangle(solved);
    if (!rectangle.empty()) return solved;
  }
  ADD_FAILURE() << "no generated grid with a swappable rectangle";
  return {};
}

struct CountCase {
  std::string name;
  SudokuGrid grid;
  int limit;
  int expected;
};

std::vector<CountCase> CountCases() {
  const SudokuGrid solved = ParseGrid(kSolved);
  SudokuGrid noCandidate{};  // (0, 0) sees 1 ... 8 in its row and 9 in its column
  for (int c = 1; c < 9; ++c)
    noCandidate[0][c] = c;
  noCandidate[4][0] = 9;
  SudokuGrid clashingFull = solved;
  clashingFull[0][0] = clashingFull[0][1];
  std::vector<std::pair<int, int>> rectangle;
  const SudokuGrid swappable = SolvedWithSwappableRectangle(rectangle);
  return {
      {"EmptyGridLimit2", SudokuGrid{}, 2, 2},
      {"EmptyGridLimit1", SudokuGrid{}, 1, 1},
      {"EmptyGridLimit5", SudokuGrid{}, 5, 5},
      {"EmptyGridLimit0", SudokuGrid{}, 0, 0},
      {"EmptyGridNegativeLimit", SudokuGrid{}, -3, 0},
      {"FullValidGrid", solved, 2, 1},
      {"FullValidGridLimit0", solved, 0, 0},
      {"FullGridWithClashingDigits", clashingFull, 2, 1},
      {"CellSeesAllNineDigits", noCandidate, 2, 0},
      {"TextbookPuzzleIsUnique", ParseGrid(kTextbookPuzzle), 2, 1},
      {"OneCellMissing", Cleared(solved, {{4, 4}}), 2, 1},
      {"SwappableRectangle", Cleared(swappable, rectangle), 2, 2},
      {"SwappableRectangleLimit3", Cleared(swappable, rectangle), 3, 2},
      {"SwappableRectangleLimit1", Cleared(swappable, rectangle), 1, 1},
      {"RowWithClashingGivensStillCompletes", Cleared(clashingFull, {{0, 2}, {0, 3}, {0, 4}}), 3,
       1},
  };
}

TEST(SudokuSolverCountSolutions, BothSearchesGiveTheExpectedCountAndLeaveTheGridAlone) {
  for (CountCase& test : CountCases()) {
    SCOPED_TRACE(test.name);
    const SudokuGrid before = test.grid;
    EXPECT_EQ(SudokuSolver::CountSolutions(test.grid, test.limit), test.expected);
    EXPECT_EQ(SudokuSolver::CountSolutionsReference(test.grid, test.limit), test.expected);
    EXPECT_EQ(test.grid, before);
  }
}

TEST(SudokuSolverSolve, AddsToTheCountAndStopsAtTheLimit) {
  SudokuGrid grid{};
  int count = 1;
  SudokuSolver::Solve(grid, count, 4);
  EXPECT_EQ(count, 4);  // three more solutions of the empty grid
  count = 7;
  SudokuSolver::Solve(grid, count, 4);
  EXPECT_EQ(count, 7);  // already at the limit: nothing searched
  EXPECT_EQ(grid, SudokuGrid{});
}

TEST(SudokuSolverIsValid, LooksAtTheRowTheColumnAndTheBox) {
  SudokuGrid grid{};
  grid[0][8] = 1;  // row 0
  grid[8][1] = 2;  // column 1
  grid[2][2] = 3;  // box (0, 0)
  grid[3][3] = 4;  // elsewhere
  EXPECT_FALSE(SudokuSolver::IsValid(grid, 0, 1, 1));
  EXPECT_FALSE(SudokuSolver::IsValid(grid, 0, 1, 2));
  EXPECT_FALSE(SudokuSolver::IsValid(grid, 0, 1, 3));
  EXPECT_TRUE(SudokuSolver::IsValid(grid, 0, 1, 4));
  EXPECT_TRUE(SudokuSolver::IsValid(grid, 0, 1, 9));
  // The cell itself counts: a filled cell rejects its own digit.
  EXPECT_FALSE(SudokuSolver::IsValid(grid, 3, 3, 4));
  EXPECT_THROW(SudokuSolver::IsValid(grid, 9, 0, 1), std::out_of_range);
  EXPECT_THROW(SudokuSolver::IsValid(grid, 0, -1, 1), std::out_of_range);
}

// The candidate search has to agree with the plain search wherever its shortcuts could go wrong:
// forced digits, early dead ends, counting stopped at the limit, clashing givens.
// Returns the count with limit 3.
int ExpectSameCounts(const SudokuGrid& grid, const std::string& what) {
  int reference = 0;
  for (int limit : {1, 2, 3}) {
    SudokuGrid copy = grid;
    reference = SudokuSolver::CountSolutionsReference(copy, limit);
    EXPECT_EQ(SudokuSolver::CountSolutions(grid, limit), reference)
        << what << " with limit " << limit;
  }
  return reference;
}

TEST(SudokuSolverCandidateSearch, EveryTop95PuzzleHasOneSolution) {
  const auto puzzles = testing::LoadTop95();
  ASSERT_EQ(puzzles.size(), 95u);
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    for (int limit : {1, 2, 3}) {
      EXPECT_EQ(SudokuSolver::CountSolutions(puzzles[i], limit), 1) << "puzzle " << i;
    }
  }
}

// The plain search takes seconds on a bare top95 puzzle (the benchmark compares the two there);
// with ten more digits of the solution it is quick and the hard core of the puzzle remains.
TEST(SudokuSolverCandidateSearch, MatchesThePlainSearchOnTop95WithTenMoreDigits) {
  const auto puzzles = testing::LoadTop95();
  SeededRandom random(95);
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const SudokuGrid solution = testing::FirstSolution(puzzles[i]);
    SudokuGrid grid = puzzles[i];
    for (int shown = 0; shown < 10;) {
      const int cell = random.Next(81);
      if (grid[cell / 9][cell % 9] != 0) continue;
      grid[cell / 9][cell % 9] = solution[cell / 9][cell % 9];
      ++shown;
    }
    EXPECT_EQ(ExpectSameCounts(grid, "top95 puzzle " + std::to_string(i) + " with ten more digits"),
              1);
    // Taking a given away often opens the puzzle to several solutions.
    SudokuGrid opened = grid;
    for (int taken = 0; taken < 1;) {
      const int cell = random.Next(81);
      if (puzzles[i][cell / 9][cell % 9] == 0 || opened[cell / 9][cell % 9] == 0) continue;
      opened[cell / 9][cell % 9] = 0;
      ++taken;
    }
    ExpectSameCounts(opened, "top95 puzzle " + std::to_string(i) + " opened");
  }
}

SudokuGrid RandomlyBlanked(int seed, int clues) {
  SudokuLevelData level;
  level.cluesCount = clues;
  ExpertSudokuGenerator::Generate(level, seed);
  return testing::FlatToGrid(level.puzzleFlat);
}

TEST(SudokuSolverCandidateSearch, MatchesThePlainSearchOnRandomlyBlankedGrids) {
  std::array<int, 4> outcomes{};
  // Between about 10 and 24 clues the plain search can spend minutes in one blind alley; the
  // counts chosen here keep it quick and still cover many-solution, unique and dead-end grids.
  for (int clues : {0, 4, 8, 26, 28, 30, 32, 35, 40, 45, 60, 75, 80}) {
    for (int seed = 1; seed <= 12; ++seed) {
      ++outcomes[ExpectSameCounts(
          RandomlyBlanked(seed * 1000 + clues, clues),
          "seed " + std::to_string(seed) + ", " + std::to_string(clues) + " clues")];
    }
  }
  EXPECT_GT(outcomes[1], 10);  // unique
  EXPECT_GT(outcomes[3], 10);  // stopped at the limit
}

// The plain search never checks givens against each other: a clash only takes that digit away
// from the empty cells around it, and a unit need not end up holding every digit.
TEST(SudokuSolverCandidateSearch, MatchesThePlainSearchWhenGivensClash) {
  SeededRandom random(7);
  int made = 0;
  std::array<int, 4> outcomes{};
  for (int seed = 1; made < 200; ++seed) {
    const int clues = 30 + seed % 31;
    SudokuGrid grid = RandomlyBlanked(seed, clues);
    // Write a digit into an empty cell that one of its peers already holds, or a value that is
    // no digit at all (the plain search takes any value but 0 as filled).
    const int cell = random.Next(81);
    const int r = cell / 9;
    const int c = cell % 9;
    if (grid[r][c] != 0) continue;
    const int kind = random.Next(4);
    if (kind == 0) {
      grid[r][c] = random.Next(2) == 0 ? 10 : -1;
    } else {
      const int peerColumn = random.Next(9);
      const int value = grid[r][peerColumn];
      if (value == 0 || peerColumn == c) continue;
      grid[r][c] = value;
      if (kind == 2) {
        // A second clash in another row.
        const int other = (r + 4) % 9;
        for (int j = 0; j < 9; ++j) {
          if (grid[other][j] == 0) {
            grid[other][j] = grid[other][(j + 1) % 9] != 0 ? grid[other][(j + 1) % 9] : 5;
            break;
          }
        }
      }
    }
    ++outcomes[ExpectSameCounts(grid, "clashing grid from seed " + std::to_string(seed))];
    ++made;
  }
  // Both kinds occur: clashes that leave completions and clashes that leave none.
  EXPECT_GT(outcomes[0], 10);
  EXPECT_GT(outcomes[1] + outcomes[2] + outcomes[3], 10);
}

}  // namespace
}  // namespace hub
