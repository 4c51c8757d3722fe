// The statistics record "SUDOKU_STATS_V1" as the game reads it at the start of a game: loaded
// by the statistics owner and the trophy book, shown as the statistics screen and the
// achievements page show it, and saved again. A text that does not read must be kept aside
// under its own key, byte for byte, and never lost.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/game_object.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/achievement_text.h"
#include "sudoku/stats/stat_row_content.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using hub::StatsManager;

constexpr hub::Difficulty kDifficulties[] = {hub::Difficulty::Easy,   hub::Difficulty::Medium,
                                             hub::Difficulty::Hard,   hub::Difficulty::Expert,
                                             hub::Difficulty::Daily,  hub::Difficulty::Fast,
                                             hub::Difficulty::Starter};

// What the game itself would make of the text: a statistics record, or not.
bool Readable(const std::string& text) {
  const auto members = platform::json::Parse(text);
  return members && members->is_object() &&
         platform::json::FromJsonValue<hub::StatsSaveData>(*members).has_value();
}

void Show(const StatsManager& stats) {
  for (int id = 0; id < hub::kStatIDCount; ++id) {
    const auto stat = static_cast<hub::StatID>(id);
    (void)stats.GetStatValue(stat);
    (void)hub::DescribeStatRow(stats, stat);
    for (const hub::Difficulty difficulty : kDifficulties) {
      (void)stats.GetStatValue(stat, hub::StatContext{difficulty});
      (void)hub::DescribeStatRow(stats, stat, difficulty);
    }
  }
  (void)StatsManager::FormatTime(stats.global.totalPlayTime);
  (void)stats.GetLifetimeAccuracy();
  for (const hub::AchievementState& state : stats.global.achievements) {
    (void)hub::FormatAchievement(state.id);
    (void)stats.HasAchievement(state.id);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::FuzzRun run;
  const std::string text(kvfuzz::AsText(data, size));
  platform::PlayerPrefs::SetString(StatsManager::SAVE_KEY, text);
  // The key a damaged text goes to: the run's clock stands at its start while the owner wakes.
  const std::string aside = std::string(StatsManager::SAVE_KEY) + ".corrupt-20260101T120000Z";

  platform::GameObject* systems = platform::CreateGameObject("GameSystems");
  StatsManager* stats = systems->AddComponent<StatsManager>();
  hub::YV_TrophyManager* trophies = systems->AddComponent<hub::YV_TrophyManager>();
  run.Step();

  if (Readable(text)) {
    kvfuzz::Check(platform::PlayerPrefs::GetString(StatsManager::SAVE_KEY) == text,
                  "a readable record was rewritten at load");
  } else if (!text.empty()) {
    kvfuzz::Check(platform::PlayerPrefs::GetString(aside) == text,
                  "a damaged record was not kept aside as it was");
  }

  Show(*stats);
  for (const hub::TrophyRecord& record : trophies->data.trophies) {
    (void)trophies->HasTrophy(record.date, record.type);
    (void)trophies->GetTrophiesForDate(record.date);
  }

  // What the game writes back must read again as the same record.
  stats->Save();
  const std::string saved = platform::PlayerPrefs::GetString(StatsManager::SAVE_KEY);
  const auto again = platform::json::FromJson<hub::StatsSaveData>(saved);
  kvfuzz::Check(again.has_value(), "a saved record does not read back");
  kvfuzz::Check(platform::json::ToJson(*again) == saved, "a saved record does not round-trip");
  return 0;
}
