// The level generators' hot path: the bounded solution count behind every uniqueness test. The
// candidate search and the plain depth-first search run side by side on the 95 hard puzzles of
// top95 with limit 2 (what the generator asks); "per_puzzle" is the time of one count.
//
// The plain search needs about two minutes for one pass over the set, so it runs once; filter
// it out with --benchmark_filter=-Reference for quick runs.

#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "sudoku/generator/expert_sudoku_generator.h"
#include "sudoku/generator/sudoku_generator.h"
#include "sudoku/generator/sudoku_solver.h"

namespace {

using hub::SudokuGrid;

const std::vector<SudokuGrid>& Top95() {
  static const std::vector<SudokuGrid> puzzles = [] {
    std::ifstream in(KV_TOP95_PATH);
    if (!in) throw std::runtime_error("cannot open " KV_TOP95_PATH);
    std::vector<SudokuGrid> grids;
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() < 81) continue;
      SudokuGrid grid{};
      for (int i = 0; i < 81; ++i) {
        const char ch = line[static_cast<std::size_t>(i)];
        grid[i / 9][i % 9] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
      }
      grids.push_back(grid);
    }
    return grids;
  }();
  return puzzles;
}

void SetPerPuzzle(benchmark::State& state, std::size_t puzzles) {
  state.counters["per_puzzle"] = benchmark::Counter(
      static_cast<double>(puzzles),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CountSolutionsCandidateSearch(benchmark::State& state) {
  const auto& puzzles = Top95();
  for (auto _ : state) {
    for (const SudokuGrid& puzzle : puzzles) {
      benchmark::DoNotOptimize(hub::SudokuSolver::CountSolutions(puzzle, 2));
    }
  }
  SetPerPuzzle(state, puzzles.size());
}
BENCHMARK(BM_CountSolutionsCandidateSearch)->Unit(benchmark::kMillisecond);

void BM_CountSolutionsReference(benchmark::State& state) {
  const auto& puzzles = Top95();
  for (auto _ : state) {
    for (const SudokuGrid& puzzle : puzzles) {
      SudokuGrid grid = puzzle;
      const int count = hub::SudokuSolver::CountSolutionsReference(grid, 2);
      if (count != hub::SudokuSolver::CountSolutions(puzzle, 2)) {
        state.SkipWithError("the candidate search disagrees with the plain search");
        return;
      }
    }
  }
  SetPerPuzzle(state, puzzles.size());
}
BENCHMARK(BM_CountSolutionsReference)->Iterations(1)->Unit(benchmark::kSecond);

// Clue targets of the shipped lists (tools/levelgen/level_lists.cpp): starter 48, easy 40,
// medium and daily 34, hard 28. Each iteration makes a new level from the next seed.
void BM_GenerateLevel(benchmark::State& state) {
  int seed = 1;
  for (auto _ : state) {
    hub::SudokuLevelData level;
    level.cluesCount = static_cast<int>(state.range(0));
    hub::SudokuGenerator::GenerateLevel(level, seed++);
    benchmark::DoNotOptimize(level.puzzleFlat.data());
  }
}
BENCHMARK(BM_GenerateLevel)->Arg(48)->Arg(40)->Arg(34)->Arg(28)->Unit(benchmark::kMicrosecond);

// Expert target 25.
void BM_ExpertGenerate(benchmark::State& state) {
  int seed = 1;
  for (auto _ : state) {
    hub::SudokuLevelData level;
    level.cluesCount = static_cast<int>(state.range(0));
    hub::ExpertSudokuGenerator::Generate(level, seed++);
    benchmark::DoNotOptimize(level.puzzleFlat.data());
  }
}
BENCHMARK(BM_ExpertGenerate)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
