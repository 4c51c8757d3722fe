// A packaged level list ("levels/easy.json" and its kind), which a damaged install or a player
// can change: read as the catalogue reads it, then every playable level laid out on a board of
// plain cells and asked what play asks of it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "sudoku/board/sudoku_board.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/levels/sudoku_level_data.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

constexpr std::string_view kPath = "levels/fuzz.json";

void Play(const hub::SudokuLevelData& level) {
  std::array<hub::SudokuCell, hub::SudokuLevelData::kCells> cells;
  hub::SudokuBoard::CellList list;
  for (int i = 0; i < hub::SudokuLevelData::kCells; ++i) {
    cells[static_cast<std::size_t>(i)].GlobalRow = i / 9;
    cells[static_cast<std::size_t>(i)].GlobalCol = i % 9;
    list.push_back(&cells[static_cast<std::size_t>(i)]);
  }
  hub::SudokuBoard board(list);
  board.LayOutGivens(level);
  for (int i = 0; i < hub::SudokuLevelData::kCells; ++i) {
    const hub::SudokuCell& cell = cells[static_cast<std::size_t>(i)];
    kvfuzz::Check(cell.Value() == level.GetPuzzle(i / 9, i % 9), "a given was not laid out");
    (void)level.GetSolution(i / 9, i % 9);
    (void)board.GetCandidates(cell);
    (void)board.IsValidPlacement(cell, level.GetSolution(i / 9, i % 9));
  }
  hub::SudokuBoard::CellList dead;
  (void)board.IsDeadEnd(dead);
  int forced = 0;
  (void)board.FindForcedCell(forced);
  (void)board.ValidateWholeGrid();
  (void)board.GetDiscoveredPercent();
  (void)board.LockedDigitCounts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  kvfuzz::WriteFile(kvfuzz::AssetFolder() + "/" + std::string(kPath), text);
  const std::vector<hub::SudokuLevelData> levels = hub::YV_AssetsManager::ReadList(kPath);

  // Every entry keeps its place, so the level counters still point at the same levels.
  const auto root = platform::json::Parse(text);
  const std::size_t entries = root && root->is_array() ? root->size() : 0;
  kvfuzz::Check(levels.size() == entries, "the list lost or added an entry");
  for (const hub::SudokuLevelData& level : levels) {
    if (hub::YV_AssetsManager::IsPlayable(level)) Play(level);
  }
  return 0;
}
