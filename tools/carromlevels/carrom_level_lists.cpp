#include "tools/carromlevels/carrom_level_lists.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

#include "carrom/coins/coin_kinds.h"
#include "carrom/common/board_geometry.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/levels/level_list.h"

namespace carromlevels {
namespace {

namespace geometry = carrom::level_geometry;
using carrom::LevelPlace;

// A piece being placed: its place, written to the hundredth, and its reach.
struct Piece {
  LevelPlace place;
  float reach = 0;
  int type = 0;
};

// Draws from the generator's raw bits, so a list does not depend on a library's distributions.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  float Between(float low, float high) {
    const double unit = static_cast<double>(engine_() >> 11) / 9007199254740992.0;
    return low + static_cast<float>(unit) * (high - low);
  }
  int Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }

 private:
  std::mt19937_64 engine_;
};

float Hundredth(float value) {
  return std::round(value * 100) / 100;
}

// A value rising evenly from `first` at level 1 to `last` at the final level.
int Rising(int level, int levels, int first, int last) {
  if (levels <= 1) return first;
  const int span = levels - 1;
  return first + ((level - 1) * (last - first) + span / 2) / span;
}

bool Clear(const std::vector<Piece>& placed, const Piece& piece) {
  for (const Piece& other : placed) {
    const float dx = other.place.x - piece.place.x;
    const float dz = other.place.z - piece.place.z;
    const float least = other.reach + piece.reach + geometry::kPieceGap;
    if (dx * dx + dz * dz < least * least) return false;
  }
  return true;
}

void Place(Draw& draw, std::vector<Piece>& placed, float reach, int type) {
  const float halfWidth = geometry::kPlayHalfWidth - reach;
  const float halfDepth = geometry::kPlayHalfDepth - reach;
  for (int attempt = 0; attempt < 10000; ++attempt) {
    Piece piece{{Hundredth(draw.Between(-halfWidth, halfWidth)),
                 Hundredth(draw.Between(-halfDepth, halfDepth))},
                reach,
                type};
    // Rounding may carry a piece a hundredth past its bound.
    if (std::fabs(piece.place.x) > halfWidth || std::fabs(piece.place.z) > halfDepth) continue;
    if (!Clear(placed, piece)) continue;
    placed.push_back(piece);
    return;
  }
  throw std::runtime_error("no room left for a piece");
}

std::string Line(const std::vector<Piece>& pieces) {
  std::string line;
  for (const Piece& piece : pieces) {
    if (!line.empty()) line += ',';
    line += carrom::LevelEntryText(piece.place, piece.type);
  }
  return line + '\n';
}

// The level list codes: 1 places a black coin, 0 a white one.
constexpr int kBlackEntry = 1;
constexpr int kWhiteEntry = 0;

std::vector<Piece> Level(const ListPlan& plan, int level, Draw& draw) {
  std::vector<Piece> pieces;
  const int obstacles = Rising(level, plan.levels, plan.fewestObstacles, plan.mostObstacles);
  // Larger obstacles come later: the largest size drawn grows over the list.
  const int largest = plan.levels > 0 ? std::min(2, (level - 1) * 3 / plan.levels) : 0;
  for (int i = 0; i < obstacles; ++i) {
    const int size = draw.Below(largest + 1);
    const geometry::ObstacleShape& shape =
        geometry::kObstacles[static_cast<std::size_t>(draw.Below(2) * 3 + size)];
    Place(draw, pieces, shape.reach(), shape.type);
  }
  const int coins = Rising(level, plan.levels, plan.fewestCoins, plan.mostCoins);
  const int black = std::min(9, level % 2 == 1 ? (coins + 1) / 2 : coins / 2);
  const int white = std::min(9, coins - black);
  for (int i = 0; i < black; ++i)
    Place(draw, pieces, carrom::board::kCoinRadius, kBlackEntry);
  for (int i = 0; i < white; ++i)
    Place(draw, pieces, carrom::board::kCoinRadius, kWhiteEntry);
  return pieces;
}

}  // namespace

const std::vector<ListPlan>& ShippedLists() {
  static const std::vector<ListPlan> lists = {
      {"D11AUG2019_CARROM.txt", 0x6361'7272'6f6d'0001ULL, 120, 2, 18, 0, 0},
      {"OBS_LIST.txt", 0x6361'7272'6f6d'0002ULL, 60, 6, 16, 1, 4},
  };
  return lists;
}

std::string GenerateList(const ListPlan& plan) {
  Draw draw(plan.seed);
  // Layout 0 is never played: one white coin in the middle keeps its line non-empty.
  std::string text = Line({{{0, 0}, carrom::board::kCoinRadius, kWhiteEntry}});
  for (int level = 1; level <= plan.levels; ++level)
    text += Line(Level(plan, level, draw));
  return text;
}

}  // namespace carromlevels
