/*
 * Keeps the player's progress, boosters, coins and settings in PlayerPrefs under fixed keys; the
 * getters read the store on each call and hold no copy. Setters write the preference first, and
 * those for shared values then call CoreSet, which passes the value to the mirror hook. LevelOn
 * and SetLevelOn work on the counter that the stored difficulty selects, so SetDifficultySelected
 * must come before them.
 */
#include "app/profile/tq_stats_data.h"

#include "app/audio/kv_game_music.h"
#include "app/profile/coin_defaults.h"
#include "app/profile/pref_bool.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/levels/difficulty.h"

namespace hub {
namespace {
TQ_StatsData::MirrorHook& Mirror() {
  // A static inside the function is built on first use, so a hook can be set before this file's
  // own globals would be ready.
  static TQ_StatsData::MirrorHook hook;
  return hook;
}
std::function<void(int)>& CoinText() {
  static std::function<void(int)> hook;
  return hook;
}
}  // namespace

void TQ_StatsData::SetMirrorHook(MirrorHook hook) {
  // A later hook replaces the earlier one, and an empty one turns mirroring off, as CoreSet tests
  // it before the call.
  Mirror() = std::move(hook);
}
void TQ_StatsData::SetCoinTextHook(std::function<void(int)> hook) {
  CoinText() = std::move(hook);
}

void TQ_StatsData::CoreSet(const SyncedValue& value, const std::string& key) {
  // While this flag is set the mirror hears nothing, but the preference has already been written
  // by the setter.
  if (IS_SYNCING_SERVER) return;
  if (Mirror()) Mirror()(key, value);
}

// Clears what lives in memory for a session. Stored preferences and the two hooks stay as they
// are.
void TQ_StatsData::ResetSessionState() {
  FirstLaunch = false;
  _dailyDatePlaying.reset();
  _isGameOver = false;
  IS_SYNCING_SERVER = false;
  GuestName.clear();
  GuestAvatar = 0;
}

int TQ_StatsData::GetInt(std::string_view key, int defaultValue) {
  return platform::PlayerPrefs::GetInt(key, defaultValue);
}

void TQ_StatsData::SetIntMirrored(std::string_view key, int value) {
  // Stored before the hook runs, so a hook that reads the preference back sees the new value.
  platform::PlayerPrefs::SetInt(key, value);
  CoreSet(value, std::string(key));
}

int TQ_StatsData::DifficultySelected() {
  return GetInt(kDifficultySelected, 0);
}
// Not mirrored. It also changes which counter the next LevelOn or SetLevelOn uses.
void TQ_StatsData::SetDifficultySelected(int value) {
  platform::PlayerPrefs::SetInt(kDifficultySelected, value);
}

int TQ_StatsData::EasyLevelOn() {
  return GetInt(kEasyLevelOn, 0);
}
// Writes this counter alone. Unlike SetLevelOn, the setters for a named difficulty leave LevelWon
// as it is, and they are not mirrored.
void TQ_StatsData::SetEasyLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kEasyLevelOn, value);
}
int TQ_StatsData::MediumLevelOn() {
  return GetInt(kMediumLevelOn, 0);
}
void TQ_StatsData::SetMediumLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kMediumLevelOn, value);
}
int TQ_StatsData::HardLevelOn() {
  return GetInt(kHardLevelOn, 0);
}
void TQ_StatsData::SetHardLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kHardLevelOn, value);
}
int TQ_StatsData::ExpertLevelOn() {
  return GetInt(kExpertLevelOn, 0);
}
void TQ_StatsData::SetExpertLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kExpertLevelOn, value);
}
int TQ_StatsData::DailyLevelOn() {
  return GetInt(kDailyLevelOn, 0);
}
void TQ_StatsData::SetDailyLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kDailyLevelOn, value);
}
int TQ_StatsData::FastLevelOn() {
  return GetInt(kFastLevelOn, 0);
}
void TQ_StatsData::SetFastLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kFastLevelOn, value);
}
int TQ_StatsData::StarterLevelOn() {
  return GetInt(kStarterLevelOn, 0);
}
void TQ_StatsData::SetStarterLevelOn(int value) {
  platform::PlayerPrefs::SetInt(kStarterLevelOn, value);
}

int TQ_StatsData::LevelWon() {
  return GetInt(kLevelWon, 0);
}
void TQ_StatsData::SetLevelWon(int value) {
  SetIntMirrored(kLevelWon, value);
}
int TQ_StatsData::Booster_Undo() {
  // The 2 is read only while no count is stored; a stored 0 stays 0. The other two boosters work
  // the same way.
  return GetInt(kBoosterUndo, 2);
}
void TQ_StatsData::SetBooster_Undo(int value) {
  SetIntMirrored(kBoosterUndo, value);
}
int TQ_StatsData::Booster_Eraser() {
  return GetInt(kBoosterEraser, 2);
}
void TQ_StatsData::SetBooster_Eraser(int value) {
  SetIntMirrored(kBoosterEraser, value);
}
int TQ_StatsData::Booster_Hint() {
  return GetInt(kBoosterHint, 2);
}
void TQ_StatsData::SetBooster_Hint(int value) {
  SetIntMirrored(kBoosterHint, value);
}

int TQ_StatsData::Coins() {
  // The default is not written by reading it. A new profile reads 2000, and a caller that takes 50
  // off and calls SetCoins stores 1950.
  return GetInt(kCoins, DEFAULT_COINS);
}
void TQ_StatsData::SetCoins(int value) {
  SetIntMirrored(kCoins, value);
  // Called outside CoreSet, so the coin text follows the balance even while IS_SYNCING_SERVER
  // holds back the mirror.
  if (CoinText()) CoinText()(value);
}

bool TQ_StatsData::AdRemoved() {
  return PrefBool::GetBool(kAdRemoved);
}
void TQ_StatsData::SetAdRemoved(bool value) {
  PrefBool::SetBool(kAdRemoved, value);
}

bool TQ_StatsData::MUSIC() {
  return PrefBool::GetBool(kMusic);
}
void TQ_StatsData::SetMUSIC(bool value) {
  PrefBool::SetBool(kMusic, value);
  // Comes after the write, so the new setting is in place when CheckPlay runs. There may be no
  // music object yet.
  if (KV_GameMusic* music = KV_GameMusic::instance.Get()) music->CheckPlay();
  // Mirrored as a bool, although the preference itself is stored as an int.
  CoreSet(value, std::string(kMusic));
}

std::string TQ_StatsData::PlayerName() {
  return platform::PlayerPrefs::GetString(kPlayerName, "");
}
void TQ_StatsData::SetPlayerName(const std::string& value) {
  platform::PlayerPrefs::SetString(kPlayerName, value);
  CoreSet(value, std::string(kPlayerName));
}

int TQ_StatsData::LevelOnTemp() {
  return GetInt(kLevelOnTemp, 0);
}
void TQ_StatsData::SetLevelOnTemp(int value) {
  platform::PlayerPrefs::SetInt(kLevelOnTemp, value);
}
// Differs from LevelOn by case alone: this is the carrom counter, while LevelOn reads the one for
// the selected difficulty.
int TQ_StatsData::levelOn() {
  return GetInt(kCarromLevelOn, 0);
}
void TQ_StatsData::SetlevelOn(int value) {
  SetIntMirrored(kCarromLevelOn, value);
}
int TQ_StatsData::SklevelOn() {
  return GetInt(kSkillShotLevelOn, 0);
}
void TQ_StatsData::SetSklevelOn(int value) {
  SetIntMirrored(kSkillShotLevelOn, value);
}

bool TQ_StatsData::TutorialComplete() {
  return PrefBool::GetBool(kTutorialComplete);
}
// This setter and those after it, down to SetIntVariable, write the preference without mirroring
// it.
void TQ_StatsData::SetTutorialComplete(bool value) {
  PrefBool::SetBool(kTutorialComplete, value);
}
bool TQ_StatsData::WelcomeUser() {
  return PrefBool::GetBool(kWelcomeUser);
}
void TQ_StatsData::SetWelcomeUser(bool value) {
  PrefBool::SetBool(kWelcomeUser, value);
}
bool TQ_StatsData::BoolVariable() {
  return PrefBool::GetBool(kBoolVariable);
}
void TQ_StatsData::SetBoolVariable(bool value) {
  PrefBool::SetBool(kBoolVariable, value);
}
int TQ_StatsData::IntVariable() {
  return GetInt(kIntVariable, 0);
}
void TQ_StatsData::SetIntVariable(int value) {
  platform::PlayerPrefs::SetInt(kIntVariable, value);
}

namespace {
// The counter key of a difficulty, tested in the order the profile has always used.
std::string_view CounterKeyForSelected(int difficulty) {
  // Works on a plain int because the stored selection can be any number, not just a value of
  // Difficulty.
  switch (difficulty) {
    case static_cast<int>(Difficulty::Expert):
      return TQ_StatsData::kExpertLevelOn;
    case static_cast<int>(Difficulty::Hard):
      return TQ_StatsData::kHardLevelOn;
    case static_cast<int>(Difficulty::Medium):
      return TQ_StatsData::kMediumLevelOn;
    case static_cast<int>(Difficulty::Daily):
      return TQ_StatsData::kDailyLevelOn;
    case static_cast<int>(Difficulty::Starter):
      return TQ_StatsData::kStarterLevelOn;
    case static_cast<int>(Difficulty::Fast):
      return TQ_StatsData::kFastLevelOn;
    // Easy has no case of its own: it lands here together with any number that matches no
    // difficulty.
    default:
      return TQ_StatsData::kEasyLevelOn;
  }
}
}  // namespace

int TQ_StatsData::LevelOn() {
  return GetInt(CounterKeyForSelected(DifficultySelected()), 0);
}

// Each call counts as one win, whatever the value: with LevelWon at 4, SetLevelOn(10) stores 10
// and makes LevelWon 5, and repeating the call makes it 6. LevelWon is mirrored, the counter is
// not.
void TQ_StatsData::SetLevelOn(int value) {
  platform::PlayerPrefs::SetInt(CounterKeyForSelected(DifficultySelected()), value);
  // The saturating add keeps a full counter from overflowing.
  SetLevelWon(platform::SaturatingAdd(LevelWon(), 1));
}

// Reads the counter of a given difficulty without touching the selected one.
int TQ_StatsData::LevelOnDifficulty(Difficulty difficulty) {
  return GetInt(CounterKeyForSelected(static_cast<int>(difficulty)), 0);
}

void TQ_StatsData::OneTimeBundle_Set(const std::string& skuId) {
  if (skuId.empty()) return;
  // The id itself is the preference key, which is why an empty one is turned away above.
  platform::PlayerPrefs::SetInt(skuId, 1);
}

bool TQ_StatsData::OneTimeBundle_Get(const std::string& skuId) {
  // A bundle that was never set reads 0 and so gives false.
  return platform::PlayerPrefs::GetInt(skuId, 0) == 1;
}

}  // namespace hub
