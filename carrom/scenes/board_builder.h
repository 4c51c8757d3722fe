#pragma once

#include "carrom/scenes/scene_parts.h"

namespace carrom {

// The match's world: the straight-down camera, the board with its frame and walls, the
// pockets, the catch zones beyond the walls, the 19 coins in the opening rosette and both
// strikers on their baselines, each drawn on world canvases.
scene_parts::Board BuildBoard();

}  // namespace carrom
