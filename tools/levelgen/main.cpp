// Writes the packaged Sudoku level lists. The seeds are fixed, so a run reproduces the shipped
// files byte for byte; a test holds it to that.
//
//   kivanta_levelgen --out DIR

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/levelgen/level_lists.h"

namespace {

constexpr std::string_view kUsage = "usage: kivanta_levelgen --out DIR\n";

// A zero in the flat puzzle is a blank cell, so the givens are the non-zero values.
int CountClues(const hub::SudokuLevelData& level) {
  int clues = 0;
  for (int value : level.puzzleFlat)
    clues += value != 0 ? 1 : 0;
  return clues;
}

// Binary mode keeps each "\n" as one byte on any platform. Closing before the test matters because
// buffered data may only fail to reach the disk at that point; a failed open also ends up as
// false.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing --out with no value fails this test and is reported as an unknown argument. If
    // --out is repeated, the last folder wins.
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      fmt::print("{}", kUsage);
      return 0;
    } else {
      fmt::print(stderr, "kivanta_levelgen: unknown argument \"{}\"\n{}", arg, kUsage);
      return 2;
    }
  }
  if (outDir.empty()) {
    fmt::print(stderr, "kivanta_levelgen: no output folder given\n{}", kUsage);
    return 2;
  }

  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(outDir, error);
  if (error) {
    fmt::print(stderr, "kivanta_levelgen: cannot create {}: {}\n", outDir.string(),
               error.message());
    return 1;
  }

  // The first failed write ends the run with 1, leaving the lists written before it in place.
  for (const levelgen::LevelList& list : levelgen::ShippedLists()) {
    const auto start = std::chrono::steady_clock::now();
    const auto levels = levelgen::GenerateList(list);
    const std::filesystem::path path = outDir / list.fileName;
    if (!WriteFile(path, levelgen::ListToJson(levels))) {
      fmt::print(stderr, "kivanta_levelgen: cannot write {}\n", path.string());
      return 1;
    }
    // Starting at the opposite extremes, 81 cells and 0, lets the first level replace both values.
    int fewest = 81;
    int most = 0;
    for (const auto& level : levels) {
      fewest = std::min(fewest, CountClues(level));
      most = std::max(most, CountClues(level));
    }
    // The time covers generating, serializing, writing and counting.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} levels, target {} clues, {} to {} given, {:.2f} s\n", list.fileName,
               levels.size(), list.cluesCount, fewest, most, took.count());
  }
  return 0;
}
