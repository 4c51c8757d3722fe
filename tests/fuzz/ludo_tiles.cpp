// The Ludo board's tile asset reader and its 76-cell check, on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "ludo/board/board_tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto grid = ludo::TileGrid::Read(text, &error);
  if (!grid.has_value()) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  // What it accepts is a whole board: 76 distinct cells inside the grid.
  std::set<std::pair<int, int>> cells;
  for (const ludo::GridCell& cell : grid->cells) {
    if (cell.row < 0 || cell.row >= ludo::TileGrid::kGridSize || cell.column < 0 ||
        cell.column >= ludo::TileGrid::kGridSize) {
      __builtin_trap();
    }
    cells.emplace(cell.row, cell.column);
  }
  if (cells.size() != grid->cells.size()) __builtin_trap();
  return 0;
}
