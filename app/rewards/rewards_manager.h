#pragma once

#include <vector>

#include "app/rewards/resource_item.h"

namespace hub {

// Applies rewards to the profile. Coins, the remove-ads flag and the Sudoku boosters change it;
// every other kind is only logged.
class RewardsManager {
 public:
  static void GrantReward(const ResourceItem& reward);
  static void GrantRewards(const std::vector<ResourceItem>& rewards);
  static void GrantResource(RESOURCE_TYPE type, int value);
};

}  // namespace hub
