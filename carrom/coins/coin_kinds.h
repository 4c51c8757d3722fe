#pragma once

namespace carrom {

// The kind codes of the board's pieces. The level lists and the developer level tools use the
// same numbers as piece types.
namespace CoinKind {
inline constexpr int COIN_BLACK = 0;
inline constexpr int COIN_WHITE = 1;
inline constexpr int COIN_QUEEN = 2;
inline constexpr int TYPE_OBSTACLE_SP1 = 3;
inline constexpr int TYPE_OBSTACLE_SP2 = 4;
inline constexpr int TYPE_OBSTACLE_SP3 = 5;
inline constexpr int TYPE_OBSTACLE_SQ1 = 6;
inline constexpr int TYPE_OBSTACLE_SQ2 = 7;
inline constexpr int TYPE_OBSTACLE_SQ3 = 8;
}  // namespace CoinKind

}  // namespace carrom
