#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ludo/board/ludo_constants.h"
#include "platform/core/math.h"

namespace ludo {

// A square of the 15 x 15 board grid; row 0 is the top row, column 0 the left column.
struct GridCell {
  int row = 0;
  int column = 0;
  bool operator==(const GridCell&) const = default;
};

// Where the 76 tiles lie on the board grid: designer data, the asset "ludo/board_tiles.json",
// an object whose "tiles" member lists one [row, column] pair per tile in tile order.
struct TileGrid {
  static constexpr int kGridSize = 15;
  static constexpr const char* kAssetPath = "ludo/board_tiles.json";

  std::array<GridCell, Ludo_Constants::kTileCount> cells{};  // cells[n - 1] is tile n

  const GridCell& CellOf(int tile) const { return cells[static_cast<std::size_t>(tile - 1)]; }

  // The grid in the text, or none with the reason in *error: the text must hold exactly 76
  // distinct cells inside the board. Never throws.
  static std::optional<TileGrid> Read(std::string_view text, std::string* error = nullptr);
  // The packaged grid; none, with a logged error naming the asset, when it is missing or wrong.
  static std::optional<TileGrid> Load(std::string_view assetPath = kAssetPath);
};

// Board units: one grid cell is one unit, the origin is the board's centre, x grows to the
// right and y upwards (the x and z of the board's world).
platform::Vector2 CellCentre(const GridCell& cell);

}  // namespace ludo
