/*
 * Turns the board's JSON asset into a checked tile grid and maps its cells to board units. Load
 * fetches the text and logs failures, while Read does the checking and reports the reason to its
 * caller. The first fault ends the reading, so a partly filled grid is never returned.
 */
#include "ludo/board/board_tiles.h"

#include <set>
#include <utility>

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace ludo {
namespace {

std::optional<TileGrid> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

// The range is tested on the 64-bit value before narrowing; otherwise 4294967297 could turn into 1
// and pass. The output is written only on success.
bool ReadCoordinate(const platform::json::JsonValue& value, int& out) {
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (number < 0 || number >= TileGrid::kGridSize) return false;
  out = static_cast<int>(number);
  return true;
}

}  // namespace

std::optional<TileGrid> TileGrid::Read(std::string_view text, std::string* error) {
  const auto parsed = platform::json::Parse(text);
  if (!parsed.has_value()) return Fail(error, "not JSON");
  const platform::json::JsonValue* tiles = platform::json::GetArray(*parsed, "tiles");
  if (tiles == nullptr) return Fail(error, "no \"tiles\" list");
  // The exact count also bounds the loop below, where i indexes the fixed array of cells.
  if (tiles->size() != static_cast<std::size_t>(Ludo_Constants::kTileCount)) {
    return Fail(error, fmt::format("{} tiles where the board has {}", tiles->size(),
                                   Ludo_Constants::kTileCount));
  }
  TileGrid grid;
  std::set<std::pair<int, int>> seen;
  for (std::size_t i = 0; i < tiles->size(); ++i) {
    const platform::json::JsonValue& entry = (*tiles)[i];
    GridCell& cell = grid.cells[i];
    if (!entry.is_array() || entry.size() != 2 || !ReadCoordinate(entry[0], cell.row) ||
        !ReadCoordinate(entry[1], cell.column)) {
      return Fail(error, fmt::format("tile {} is not a [row, column] cell of the board", i + 1));
    }
    // The set refuses a pair it already holds, which catches two tiles on one cell. Messages use i
    // + 1 because tiles are numbered from 1.
    if (!seen.emplace(cell.row, cell.column).second) {
      return Fail(error, fmt::format("tile {} shares its cell with an earlier tile", i + 1));
    }
  }
  return grid;
}

std::optional<TileGrid> TileGrid::Load(std::string_view assetPath) {
  const std::optional<std::string> text = platform::Resources::LoadText(assetPath);
  if (!text.has_value()) {
    platform::Log::Errorf("Ludo board tiles {}: the asset is missing", assetPath);
    return std::nullopt;
  }
  std::string error;
  std::optional<TileGrid> grid = Read(*text, &error);
  if (!grid.has_value()) platform::Log::Errorf("Ludo board tiles {}: {}", assetPath, error);
  return grid;
}

platform::Vector2 CellCentre(const GridCell& cell) {
  // The middle index is (15 - 1) / 2 = 7. Row 0, column 0 gives (-7, 7), and row 14, column 7
  // gives (0, -7): rows count downwards while y grows upwards, hence the reversed subtraction.
  constexpr float kMiddle = (TileGrid::kGridSize - 1) / 2.0f;
  return {static_cast<float>(cell.column) - kMiddle, kMiddle - static_cast<float>(cell.row)};
}

}  // namespace ludo
