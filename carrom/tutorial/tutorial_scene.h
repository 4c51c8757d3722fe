#pragma once

#include "carrom/scenes/scene_parts.h"

namespace carrom {

class StrikerControllerBasic;

// Player 1's striker of a board built without match controllers, made the tutorial's kind: its
// controller, its baseline slider on the canvas, and the pocket slide of its body. The caller
// sets the tutorial it reports to, if any.
StrikerControllerBasic* WireBasicStriker(const scene_parts::Board& board,
                                         platform::GameObject* canvas);

}  // namespace carrom
