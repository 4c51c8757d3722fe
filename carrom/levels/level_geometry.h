#pragma once

#include <array>

#include "carrom/coins/coin_kinds.h"
#include "carrom/common/board_geometry.h"

namespace carrom::level_geometry {

// The six obstacles of the challenge levels, small to large: three round (a radius) and three
// square (half a side), in the order of their type codes 3..8.
struct ObstacleShape {
  int type = 0;
  bool round = true;
  float size = 0;  // radius, or half a side

  // The radius of the circle that holds the shape: what keeps it clear of other pieces.
  float reach() const { return round ? size : size * 1.41421356f; }
};

inline constexpr std::array<ObstacleShape, 6> kObstacles = {{
    {CoinKind::TYPE_OBSTACLE_SP1, true, 0.22f},
    {CoinKind::TYPE_OBSTACLE_SP2, true, 0.30f},
    {CoinKind::TYPE_OBSTACLE_SP3, true, 0.38f},
    {CoinKind::TYPE_OBSTACLE_SQ1, false, 0.18f},
    {CoinKind::TYPE_OBSTACLE_SQ2, false, 0.24f},
    {CoinKind::TYPE_OBSTACLE_SQ3, false, 0.30f},
}};

// The obstacles' height: their middle at a coin's, so that coins and the striker meet their
// sides.
inline constexpr float kObstacleHeight = board::kCoinRadius;

// Where the packaged levels put their pieces: clear of the walls, of the pocket catch areas and
// of both baselines with room for a striker on them (every piece's reach inside these bounds).
inline constexpr float kPlayHalfWidth = 2.75f;
inline constexpr float kPlayHalfDepth =
    board::kBaseline - board::kBaselineHalfGap - 2 * board::kStrikerRadius;
// The least gap between two pieces of a packaged level.
inline constexpr float kPieceGap = 0.06f;

}  // namespace carrom::level_geometry
