#include "carrom/menu/campaign_source.h"

#include <algorithm>

#include "carrom/common/local_storage.h"
#include "carrom/levels/level_campaign.h"

namespace carrom::campaign {
namespace {

// The layouts' places of one kind at a level; none for a level without a layout.
int PiecesAt(const LevelLayouts::PerLevel& perLevel, int level) {
  if (level < 0 || static_cast<std::size_t>(level) >= perLevel.size()) return 0;
  return static_cast<int>(perLevel[static_cast<std::size_t>(level)].size());
}

}  // namespace

int Progress(LEVEL_FROM campaign) {
  // A damaged store may hold anything; the maps count pages and card numbers from it.
  const int stored = LevelCampaign::Of(campaign).getCurrentLevelOnUI() - 1;
  return std::clamp(stored, 0, kMaxProgress);
}

int getCurrentLevelOnUI(LEVEL_FROM campaign) {
  return Progress(campaign) + 1;
}

int getStarsForLevel(LEVEL_FROM campaign, int index) {
  return LevelCampaign::Of(campaign).getStarsForLevel(index);
}

void ReadListOnce(LEVEL_FROM campaign) {
  LevelCampaign::Of(campaign).lists();
}

int Count(LEVEL_FROM campaign) {
  return LevelCampaign::Of(campaign).Count();
}

int TotalLevels(LEVEL_FROM campaign) {
  return LevelCampaign::Of(campaign).totalLevels();
}

LayoutTargets Targets(LEVEL_FROM campaign, int level) {
  const LevelLayouts& lists = LevelCampaign::Of(campaign).lists();
  return {PiecesAt(lists.blackCoins, level), PiecesAt(lists.whiteCoins, level)};
}

int LevelPlaying() {
  return LocalStorage::getInstance().levelPlaying;
}

void SetLevelPlaying(LEVEL_FROM campaign, int level) {
  carrom::SetLevelPlaying(campaign, level);
}

}  // namespace carrom::campaign
