#pragma once

#include <string>
#include <string_view>

#include "carrom/common/carrom_enums.h"
#include "carrom/levels/level_list.h"
#include "carrom/menu/campaign_map.h"

namespace carrom {

// One solo campaign: its level lists, read from its packaged list once per run, its progress
// (the levels cleared) and the best stars of each level. The two campaigns are LevelManager
// (basic, "D11AUG2019_CARROM") and SkillShotManager (advanced, "OBS_LIST"); code reaches them
// through those two classes' statics or through Of(LEVEL_FROM).
class LevelCampaign {
 public:
  static LevelCampaign& Of(LEVEL_FROM campaign);

  LEVEL_FROM levelFrom() const { return levelFrom_; }
  // The packaged list's resource name.
  std::string_view resourceName() const;

  // The lists, read at the first call of a run (missing or empty: no levels, an error logged);
  // a later call reads nothing.
  const LevelLayouts& lists();
  // The number of line-feed pieces of the list (1 without a list).
  int totalLevels() { return lists().totalLevels; }
  // The number of layouts (layout 0 is never played).
  int Count() { return lists().Count(); }
  // Whether a level can be played: some layout beyond layout 0 exists.
  bool HasPlayableLevels() { return Count() >= 2; }
  // A level brought into the playable range 1..Count-1 (unchanged without playable levels).
  int PlayableLevel(int level);

  // The levels cleared + 1: the open level's number.
  int getCurrentLevelOnUI() const;
  // The levels cleared + 1, stored.
  void incrementCurrentLevelOn();
  // The best stars stored under index `level` (the level number - 1); 0 when none.
  int getStarsForLevel(int level) const;
  // Stores the stars under index `level` only when better than the stored ones.
  void setStarsForLeve(int level, int starsEarned);
  // The key of the stars under an index: "stars_" or "skstars_" followed by it.
  std::string StarsKey(int level) const;

  explicit LevelCampaign(LEVEL_FROM campaign) : levelFrom_(campaign) {}

 private:
  LEVEL_FROM levelFrom_;
  bool read_ = false;
  LevelLayouts lists_;
};

// The level being played (LocalStorage::levelPlaying), written by every level start and level
// end: each write adds 1 to the profile's "_LevelWon", as the Sudoku level counters' writes do.
// With playable levels the value is kept within them, so the last level replays after it.
void SetLevelPlaying(LEVEL_FROM campaign, int level);

// The statics the two campaign classes share.
template <LEVEL_FROM From>
class CampaignStatics {
 public:
  static LevelCampaign& Campaign() { return LevelCampaign::Of(From); }
  static const LevelLayouts& lists() { return Campaign().lists(); }
  static const LevelLayouts::PerLevel& blackCoins() { return lists().blackCoins; }
  static const LevelLayouts::PerLevel& whiteCoins() { return lists().whiteCoins; }
  static const LevelLayouts::PerLevel& osp1() { return lists().osp1; }
  static const LevelLayouts::PerLevel& osp2() { return lists().osp2; }
  static const LevelLayouts::PerLevel& osp3() { return lists().osp3; }
  static const LevelLayouts::PerLevel& osq1() { return lists().osq1; }
  static const LevelLayouts::PerLevel& osq2() { return lists().osq2; }
  static const LevelLayouts::PerLevel& osq3() { return lists().osq3; }
  static int totalLevels() { return Campaign().totalLevels(); }
  static int getCurrentLevelOnUI() { return Campaign().getCurrentLevelOnUI(); }
  static void incrementCurrentLevelOn() { Campaign().incrementCurrentLevelOn(); }
  static int getStarsForLevel(int level) { return Campaign().getStarsForLevel(level); }
  static void setStarsForLeve(int level, int stars) { Campaign().setStarsForLeve(level, stars); }
};

// The basic campaign ("BASIC"). As a component it is the campaign's level map in the carrom
// menu, whose start reads the level list.
class LevelManager : public CampaignMap, public CampaignStatics<LEVEL_FROM::ORIGINAL> {
 public:
  LevelManager() { levelFrom = LEVEL_FROM::ORIGINAL; }
};

// The advanced, skill-shot campaign ("ADVANCED"); its map as LevelManager's.
class SkillShotManager : public CampaignMap, public CampaignStatics<LEVEL_FROM::SKILL_SHOT> {
 public:
  SkillShotManager() { levelFrom = LEVEL_FROM::SKILL_SHOT; }
};

}  // namespace carrom
