// Writes the packaged Sudoku level lists. The seeds are fixed, so a run reproduces the shipped
// files byte for byte; a test holds it to that.
//
//   kivanta_levelgen --out DIR

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "tools/common/tool_output.h"
#include "tools/levelgen/level_lists.h"

namespace {

// A zero in the flat puzzle is a blank cell, so the givens are the non-zero values.
int CountClues(const hub::SudokuLevelData& level) {
  int clues = 0;
  for (int value : level.puzzleFlat)
    clues += value != 0 ? 1 : 0;
  return clues;
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<std::filesystem::path> outDir =
      tools::OutputFolder(argc, argv, "kivanta_levelgen", exitCode);
  if (!outDir.has_value()) return exitCode;

  for (const levelgen::LevelList& list : levelgen::ShippedLists()) {
    const auto start = std::chrono::steady_clock::now();
    const auto levels = levelgen::GenerateList(list);
    const std::filesystem::path path = *outDir / list.fileName;
    if (!tools::WriteWholeFile(path, levelgen::ListToJson(levels))) {
      fmt::print(stderr, "kivanta_levelgen: cannot write {}\n", path.string());
      return 1;
    }
    int fewest = 81;
    int most = 0;
    for (const auto& level : levels) {
      fewest = std::min(fewest, CountClues(level));
      most = std::max(most, CountClues(level));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} levels, target {} clues, {} to {} given, {:.2f} s\n", list.fileName,
               levels.size(), list.cluesCount, fewest, most, took.count());
  }
  return 0;
}
