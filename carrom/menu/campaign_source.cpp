#include "carrom/menu/campaign_source.h"

#include <algorithm>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/core/engine_local.h"
#include "platform/prefs/player_prefs.h"

namespace carrom::campaign {
namespace {

// The layouts of each campaign for this run. The packaged lists are not read here yet (they come
// with the challenge levels): until then a campaign has none unless a test gives it some.
struct Lists {
  std::vector<LayoutTargets> layouts;
  int totalLevels = 1;
};

struct RunState {
  Lists basic;
  Lists advanced;
  int levelPlaying = 0;
};

RunState& Run() {
  static platform::EngineLocal<RunState> run;
  return run.Get();
}

Lists& Of(LEVEL_FROM campaign) {
  return campaign == LEVEL_FROM::ORIGINAL ? Run().basic : Run().advanced;
}

}  // namespace

int Progress(LEVEL_FROM campaign) {
  const int stored = campaign == LEVEL_FROM::ORIGINAL ? hub::TQ_StatsData::levelOn()
                                                      : hub::TQ_StatsData::SklevelOn();
  // A damaged store may hold anything; the maps count pages and card numbers from it.
  return std::clamp(stored, 0, kMaxProgress);
}

int getCurrentLevelOnUI(LEVEL_FROM campaign) {
  return Progress(campaign) + 1;
}

int getStarsForLevel(LEVEL_FROM campaign, int index) {
  const std::string prefix = campaign == LEVEL_FROM::ORIGINAL ? "stars_" : "skstars_";
  return platform::PlayerPrefs::GetInt(prefix + std::to_string(index), 0);
}

void ReadListOnce(LEVEL_FROM) {}

int Count(LEVEL_FROM campaign) {
  return static_cast<int>(Of(campaign).layouts.size());
}

int TotalLevels(LEVEL_FROM campaign) {
  return Of(campaign).totalLevels;
}

LayoutTargets Targets(LEVEL_FROM campaign, int level) {
  const std::vector<LayoutTargets>& layouts = Of(campaign).layouts;
  if (level < 0 || static_cast<std::size_t>(level) >= layouts.size()) return {};
  return layouts[static_cast<std::size_t>(level)];
}

int LevelPlaying() {
  return Run().levelPlaying;
}

void SetLevelPlaying(int level) {
  Run().levelPlaying = level;
  hub::TQ_StatsData::SetLevelWon(hub::TQ_StatsData::LevelWon() + 1);
}

void SetLayoutsForTests(LEVEL_FROM campaign, std::vector<LayoutTargets> layouts, int totalLevels) {
  Lists& lists = Of(campaign);
  lists.layouts = std::move(layouts);
  lists.totalLevels = totalLevels;
}

}  // namespace carrom::campaign
