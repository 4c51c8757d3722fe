#pragma once

#include "carrom/scenes/scene_parts.h"

namespace carrom {

enum class BoardStrikers {
  Match,     // both players' strikers, with their controllers
  Tutorial,  // player 1's striker alone, its controls without a controller or contacts handler
  Free,      // both strikers as the tutorial's: controls without controllers
  Empty,     // neither strikers nor coins: a bare board for laying pieces out
};

// The match's world: the straight-down camera, the board with its frame and walls, the
// pockets, the catch zones beyond the walls, the 19 coins in the opening rosette and both
// strikers on their baselines, each drawn on world canvases.
scene_parts::Board BuildBoard(BoardStrikers strikers = BoardStrikers::Match);

}  // namespace carrom
