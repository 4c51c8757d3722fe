/*
 * Serves two solo campaigns with one class, where the LEVEL_FROM value picks the packaged list,
 * the progress counter and the prefix of the star keys. The layouts are loaded on first use and
 * stay in the object, while progress and stars are read from and written to the profile data and
 * PlayerPrefs at each call. SetLevelPlaying passes the chosen level on through LocalStorage.
 */
#include "carrom/levels/level_campaign.h"

#include <algorithm>
#include <optional>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "platform/assets/resources.h"
#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"

namespace carrom {
namespace {

// Any value other than SKILL_SHOT counts as the basic campaign, so Of has an answer for every
// input.
bool Basic(LEVEL_FROM campaign) {
  return campaign != LEVEL_FROM::SKILL_SHOT;
}

}  // namespace

LevelCampaign& LevelCampaign::Of(LEVEL_FROM campaign) {
  // Per run: each engine starts with unread lists.
  static platform::EngineLocal<LevelCampaign> basic{LevelCampaign(LEVEL_FROM::ORIGINAL)};
  static platform::EngineLocal<LevelCampaign> skillShot{LevelCampaign(LEVEL_FROM::SKILL_SHOT)};
  return Basic(campaign) ? basic.Get() : skillShot.Get();
}

std::string_view LevelCampaign::resourceName() const {
  return Basic(levelFrom_) ? "carrom/D11AUG2019_CARROM" : "carrom/OBS_LIST";
}

const LevelLayouts& LevelCampaign::lists() {
  if (read_) return lists_;
  // Set before the load, so that a missing list is tried and logged once and not at every call.
  read_ = true;
  const std::optional<std::string> text = platform::Resources::LoadText(resourceName());
  if (!text.has_value() || text->empty()) {
    platform::Log::Errorf("Level list {} is missing or empty: the campaign has no levels",
                          resourceName());
    return lists_;
  }
  lists_ = ReadLevelList(*text);
  return lists_;
}

int LevelCampaign::PlayableLevel(int level) {
  // Needed before the clamp, whose result is undefined when the upper bound is below the lower
  // one, as with a Count of 1. With 5 layouts, level 9 becomes 4 and level 0 becomes 1.
  if (!HasPlayableLevels()) return level;
  return std::clamp(level, 1, Count() - 1);
}

int LevelCampaign::getCurrentLevelOnUI() const {
  // A damaged store may hold the largest int: the count holds there.
  return platform::SaturatingAdd(
      Basic(levelFrom_) ? hub::TQ_StatsData::levelOn() : hub::TQ_StatsData::SklevelOn(), 1);
}

void LevelCampaign::incrementCurrentLevelOn() {
  if (Basic(levelFrom_)) {
    hub::TQ_StatsData::SetlevelOn(platform::SaturatingAdd(hub::TQ_StatsData::levelOn(), 1));
  } else {
    hub::TQ_StatsData::SetSklevelOn(platform::SaturatingAdd(hub::TQ_StatsData::SklevelOn(), 1));
  }
}

std::string LevelCampaign::StarsKey(int level) const {
  // The prefixes keep equal indexes of the two campaigns apart. Saved stars are found by this
  // exact text, so a changed prefix would lose them.
  return (Basic(levelFrom_) ? "stars_" : "skstars_") + std::to_string(level);
}

int LevelCampaign::getStarsForLevel(int level) const {
  return platform::PlayerPrefs::GetInt(StarsKey(level), 0);
}

void LevelCampaign::setStarsForLeve(int level, int starsEarned) {
  if (starsEarned > getStarsForLevel(level)) {
    platform::PlayerPrefs::SetInt(StarsKey(level), starsEarned);
  }
}

void SetLevelPlaying(LEVEL_FROM campaign, int level) {
  // This can be the call that first loads the campaign's list.
  LocalStorage::getInstance().levelPlaying = LevelCampaign::Of(campaign).PlayableLevel(level);
  hub::TQ_StatsData::SetLevelWon(hub::TQ_StatsData::LevelWon() + 1);
}

}  // namespace carrom
