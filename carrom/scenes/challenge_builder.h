#pragma once

#include "carrom/scenes/scene_parts.h"

namespace carrom {

// The challenge levels' parts of the match scene: the top bar with strikes, coins left and the
// star bar, the level's label and pile, the revive view's seconds, ring and button, and the
// makers of the six obstacles. Wired into the referee; they show only in challenge matches.
void BuildChallengeParts(GameManager& referee, const scene_parts::Hud& hud);

}  // namespace carrom
