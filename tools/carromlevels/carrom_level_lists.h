#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace carromlevels {

// One packaged carrom level list and how its levels grow: coins from fewest to most and
// obstacles likewise, each level a little harder than the one before.
struct ListPlan {
  std::string fileName;
  std::uint64_t seed = 0;
  int levels = 0;
  int fewestCoins = 0;
  int mostCoins = 0;
  int fewestObstacles = 0;
  int mostObstacles = 0;
};

// The basic list (120 levels of 2 to 18 coins) and the advanced list (60 levels of 6 to 16
// coins and 1 to 4 obstacles).
const std::vector<ListPlan>& ShippedLists();

// The list's text: a placeholder layout 0 (never played), then one line per level, each line
// ending in a line feed. Every piece lies inside the playing field, clear of the pocket catch
// areas, of both baselines and of the other pieces.
std::string GenerateList(const ListPlan& plan);

}  // namespace carromlevels
