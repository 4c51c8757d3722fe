#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace ludo {

// The logic colour of a peg or a container. The seats, paths and art run red, green, yellow,
// blue; this enumeration does not, so nothing may index by its value in that order.
enum class Ludo_PEG_COLOR { RED = 0, GREEN = 1, BLUE = 2, YELLOW = 3 };

// The colours in the order of the seats, the paths and the art: red, green, yellow, blue.
inline constexpr std::array<Ludo_PEG_COLOR, 4> kColourOrder{
    Ludo_PEG_COLOR::RED, Ludo_PEG_COLOR::GREEN, Ludo_PEG_COLOR::YELLOW, Ludo_PEG_COLOR::BLUE};
// A colour's place in that order: what arrays by colour are indexed by (0 to 3).
constexpr std::size_t ColourOrderIndex(Ludo_PEG_COLOR color) {
  for (std::size_t i = 0; i < kColourOrder.size(); ++i) {
    if (kColourOrder[i] == color) return i;
  }
  return kColourOrder.size() - 1;
}

namespace path_detail {
constexpr std::array<int, 57> MakePath(int startTile, int firstHomeTile) {
  std::array<int, 57> path{};
  for (int i = 0; i < 51; ++i)
    path[static_cast<std::size_t>(i)] = (startTile - 1 + i) % 52 + 1;
  for (int i = 0; i < 6; ++i)
    path[static_cast<std::size_t>(51 + i)] = firstHomeTile + i;
  return path;
}
}  // namespace path_detail

// The board's fixed tables and the Ludo preference keys.
class Ludo_Constants {
 public:
  // Tiles: the ring 1 to 52 walked in increasing order, then the home columns red 53-58,
  // green 59-64, yellow 65-70, blue 71-76.
  static constexpr int kTileCount = 76;
  static constexpr int kRingTiles = 52;
  // Steps a peg takes from its start tile to the last home tile; 57 is home.
  static constexpr int kPathLength = 57;
  static constexpr int kHomeSteps = kPathLength;

  using Path = std::array<int, kPathLength>;
  // Each colour's walk: its start tile, the next 50 ring tiles (52 wraps to 1, so the ring tile
  // just before the start is never walked), then its six home tiles.
  static constexpr Path redPath = path_detail::MakePath(14, 53);
  static constexpr Path greenPath = path_detail::MakePath(27, 59);
  static constexpr Path yellowPath = path_detail::MakePath(40, 65);
  static constexpr Path bluePath = path_detail::MakePath(1, 71);
  static const Path& PathOf(Ludo_PEG_COLOR color);

  // The four start tiles and, for each, the tile eight ahead of it.
  static constexpr std::array<int, 8> safeSpots{14, 9, 1, 48, 35, 40, 22, 27};

  // Sound preferences, text "ON" or "OFF", default "ON".
  static constexpr const char* SFX_KEY = "sfk_key";
  static constexpr const char* MUSIC_KEY = "music_key";
  static constexpr const char* ON_KEY = "ON";
  static constexpr const char* OFF_KEY = "OFF";

  // The game speeds the settings offer: the engine time scale while a Ludo scene shows.
  static constexpr float SPEED_SLOW = 0.5f;
  static constexpr float SPEED_NORMAL = 1.0f;
  static constexpr float SPEED_FAST = 2.0f;

  // The link button's page when it has none of its own: a setting, read from the asset
  // "ludo/ludo_links.json" (ludo/shell/default_url.h); empty when the asset is unreadable.
  static std::string DEFAULT_URL();
};

}  // namespace ludo
