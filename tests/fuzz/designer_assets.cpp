// The designer data the game reads at start, which a damaged install or a player can change:
// the same bytes stand as every asset (mode ladder, scene names, score rules, statistic and
// achievement databases, sound table, hub links, player-data definition), each read by its own
// loader and then used as the game uses it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/hub/hub_links.h"
#include "app/hub/mode_ladder.h"
#include "app/navigation/scene_table.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/audio_clip_data.h"
#include "platform/assets/resources.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/definition_assets.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

constexpr const char* kAssets[] = {
    hub::ModeLadder::kAssetPath,       "scenes/scene_names.json",
    "sudoku/score_rules.json",         "stats/stat_database.json",
    "stats/achievement_database.json", "sounds/sudoku_sound_table.json",
    hub::HubLinks::kAssetPath,         PlovanSDK::PlayerDataDefinition::kAssetPath,
};

// One asset folder for the process, in which every asset path leads to the one input file.
const std::string& InputFile() {
  static const kvtest::TempDir folder;
  static const std::string input = folder.File("input.json");
  static const bool linked = [] {
    kvfuzz::WriteFile(input, "{}");
    for (const char* asset : kAssets) {
      const std::filesystem::path link = std::filesystem::path(folder.path()) / asset;
      std::filesystem::create_directories(link.parent_path());
      std::filesystem::create_symlink(input, link);
    }
    platform::Resources::SetSearchRoots({folder.path()});
    return true;
  }();
  (void)linked;
  return input;
}

void UseModeLadder() {
  for (const hub::ModeLadderEntry& entry : hub::ModeLadder::Load().modes) {
    const int done = hub::TQ_StatsData::LevelOnDifficulty(entry.task.taskMode);
    (void)hub::YV_ModeButton::LockedText(entry.task, done);
  }
}

void UseSceneTable() {
  const hub::SceneTable table = hub::SceneTable::Load();
  for (int id = -1; id <= 11; ++id) {
    const std::string name = table.CoreSceneName(static_cast<hub::CoreScene>(id), "fallback");
    (void)table.IsCoreScene(name);
    (void)table.IsTabScene(table.TabSceneName(static_cast<hub::TabScene>(id), "fallback"));
  }
}

void UseScoreRules() {
  // The score keeper reads the rules when it wakes, then scores a game with them.
  auto* score = platform::CreateGameObject("Score")->AddComponent<hub::YV_ScoreManager>();
  for (int placement = 0; placement < 8; ++placement) {
    score->RegisterCorrectPlacement(nullptr, std::nullopt, std::nullopt, std::nullopt);
  }
  score->RegisterMistake(nullptr);
  score->RegisterHint(nullptr);
  score->RegisterTimeTick(1.0f / 60.0f);
  score->RegisterTimeTick(3600.0f);
  kvfuzz::Check(score->currentScore >= 0, "the score went below zero");
}

void UseDefinitionDatabases() {
  const hub::StatDatabase stats = hub::StatDatabase::LoadAsset();
  for (int id = 0; id < hub::kStatIDCount; ++id)
    (void)stats.Get(static_cast<hub::StatID>(id));
  const hub::AchievementDatabase achievements = hub::AchievementDatabase::LoadAsset();
  for (int id = 0; id < hub::kAchievementIDCount; ++id) {
    (void)achievements.Get(static_cast<hub::AchievementID>(id));
  }
}

void UsePlayerDataDefinition() {
  const std::shared_ptr<PlovanSDK::PlayerDataDefinition> definition =
      PlovanSDK::PlayerDataDefinition::LoadAsset();
  if (definition == nullptr) return;
  definition->ResetToDefaults();
  definition->SyncFromServer();
  definition->MergeWithLocal();
  definition->PushToServer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvfuzz::WriteFile(InputFile(), kvfuzz::AsText(data, size));
  {
    kvfuzz::FuzzRun run({.audio = true});
    UseModeLadder();
    UseSceneTable();
    UseScoreRules();
    UseDefinitionDatabases();
    (void)hub::LoadSoundTable();
    (void)hub::HubLinks::PrivacyPolicyUrl();
    UsePlayerDataDefinition();
  }
  PlovanSDK::Core::Reset();
  return 0;
}
