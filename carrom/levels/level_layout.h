#pragma once

#include <array>
#include <vector>

#include "carrom/levels/level_list.h"

namespace carrom {

// What one level puts on the board, from its campaign's lists: the coins up to the board's
// supply of each colour, and the obstacles. A piece whose place would lie outside the playing
// field (a damaged list) is left out with a warning; it could only stick in a wall.
struct LevelPlan {
  LevelLayouts::Places black;
  LevelLayouts::Places white;
  // By obstacle kind, round 1-3 then square 1-3.
  std::array<LevelLayouts::Places, 6> obstacles;
  int leftOut = 0;  // pieces outside the field
};

// The plan of `level` (an index into the lists; none beyond them).
LevelPlan PlanLevel(const LevelLayouts& lists, int level, int blackSupply, int whiteSupply);

}  // namespace carrom
