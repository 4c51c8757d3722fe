/*
 * Runs once per splash: it writes first-run defaults and the version mark at once, then picks the
 * first real scene after a delay. What it found is passed on through TQ_StatsData::FirstLaunch,
 * which SetScene reads when the delay ends.
 */
#include "app/startup/yv_init_manager.h"

#include <utility>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/settings/yv_settings_key.h"

namespace hub {
namespace {
// Kept outside the component, since a rebuilt splash gets a new YV_InitManager while FirstLaunch
// can still be true.
bool first_run_scene_taken = false;

// The settings a first run writes, in this order.
constexpr std::pair<YV_SettingsKey, bool> kFirstRunSettings[] = {
    {YV_SettingsKey::sounds, true},
    {YV_SettingsKey::vibrations, false},
    {YV_SettingsKey::timer, true},
    {YV_SettingsKey::animated_scoring, true},
    {YV_SettingsKey::mistake_limit, true},
    {YV_SettingsKey::hightlight_areas, false},
    {YV_SettingsKey::highlight_identical_numbers, true},
    {YV_SettingsKey::auto_remove_notes, true},
};
}  // namespace

void YV_InitManager::ResetRunState() {
  first_run_scene_taken = false;
}

// Overwrites whatever is stored under these keys; the caller saves the store afterwards.
void YV_InitManager::WriteFirstRunSettings() {
  for (const auto& [key, value] : kFirstRunSettings)
    PrefBool::SetBool(SettingKeyName(key), value);
}

void YV_InitManager::Initialize() {
  HandleFirstRun();
  HandleVersionMigration();
  Invoke("SetScene", 2.0, [this] { SetScene(); });
}

// The key's presence decides, not its value. On later starts the early return leaves FirstLaunch
// untouched.
void YV_InitManager::HandleFirstRun() {
  if (platform::PlayerPrefs::HasKey(FIRST_RUN_KEY)) return;
  platform::Log::Info("First launch detected");
  platform::PlayerPrefs::SetInt(FIRST_RUN_KEY, 1);
  WriteFirstRunSettings();
  platform::PlayerPrefs::Save();
  TQ_StatsData::FirstLaunch = true;
}

// A missing key reads as 0, so 1 is stored; the next start reads 1 and returns. No other saved
// data is changed here.
void YV_InitManager::HandleVersionMigration() {
  if (platform::PlayerPrefs::GetInt(APP_VERSION_KEY, 0) > 0) return;
  platform::Log::Info("Running migration...");
  platform::PlayerPrefs::SetInt(APP_VERSION_KEY, CURRENT_SAVE_VERSION);
  platform::PlayerPrefs::Save();
}

void YV_InitManager::SetScene() {
  // A splash reached again through the back history moves on to the hub: the first-run game
  // is started once, and never clears a game saved since.
  if (TQ_StatsData::FirstLaunch && !first_run_scene_taken) {
    // With FirstLaunch true, the first call goes to Game and a second call in the same run falls
    // through to MainMenu.
    first_run_scene_taken = true;
    YV_BackResume::ClearSavedGame();
    // Stored before the load, so the game scene finds Starter selected.
    TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Starter));
    YV_SceneManager::Instance()->LoadCoreScene(CoreScene::Game);
    return;
  }
  YV_SceneManager::Instance()->LoadCoreScene(CoreScene::MainMenu);
}

}  // namespace hub
