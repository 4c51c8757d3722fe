#include "app/rewards/rewards_manager.h"

#include <fmt/format.h>

#include "app/profile/tq_stats_data.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "services/ads/ads_wrapper.h"

namespace hub {

void RewardsManager::GrantReward(const ResourceItem& reward) {
  GrantResource(reward.type, reward.value);
}

// Applies the records in order, so duplicates add up: two HINT records of 3 take a count of 4 to 7
// and then to 10. An empty list does nothing.
void RewardsManager::GrantRewards(const std::vector<ResourceItem>& rewards) {
  for (const ResourceItem& reward : rewards)
    GrantReward(reward);
}

void RewardsManager::GrantResource(RESOURCE_TYPE type, int value) {
  switch (type) {
    case RESOURCE_TYPE::REMOVEAD:
      TQ_StatsData::SetAdRemoved(true);
      Ads_Wrapper::CleanUp();
      break;
    case RESOURCE_TYPE::UNDO:
      TQ_StatsData::SetBooster_Undo(platform::SaturatingAdd(TQ_StatsData::Booster_Undo(), value));
      break;
    case RESOURCE_TYPE::ERASER:
      TQ_StatsData::SetBooster_Eraser(
          platform::SaturatingAdd(TQ_StatsData::Booster_Eraser(), value));
      break;
    case RESOURCE_TYPE::HINT:
      TQ_StatsData::SetBooster_Hint(platform::SaturatingAdd(TQ_StatsData::Booster_Hint(), value));
      break;
    case RESOURCE_TYPE::COIN:
      // A bought or rewarded coin item must arrive; a stored balance near the top of the range
      // (damaged, or simply huge) is held there rather than wrapped.
      TQ_StatsData::SetCoins(platform::SaturatingAdd(TQ_StatsData::Coins(), value));
      break;
    default:
      break;
  }
  platform::Log::Info(fmt::format("Granted {} {}", value, platform::EnumName(type)));
}

}  // namespace hub
