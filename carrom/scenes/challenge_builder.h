#pragma once

#include <functional>

#include "carrom/levels/level_geometry.h"
#include "carrom/scenes/scene_parts.h"

namespace carrom {

// The challenge levels' parts of the match scene: the top bar with strikes, coins left and the
// star bar, the level's label and pile, the revive view's seconds, ring and button, and the
// makers of the six obstacles. Wired into the referee; they show only in challenge matches.
void BuildChallengeParts(GameManager& referee, const scene_parts::Hud& hud);
// A maker of one obstacle kind: a fixed body on the board at the obstacles' height, hidden
// until a layout places it.
std::function<platform::GameObject*()> ObstacleMaker(const level_geometry::ObstacleShape& shape);

}  // namespace carrom
