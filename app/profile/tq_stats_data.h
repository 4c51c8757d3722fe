#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/profile/synced_value.h"
#include "platform/core/clock.h"

namespace hub {

enum class Difficulty;

// The player profile: one static property per preference key, read and written through the
// store on every access (nothing is cached). Setters of the synced keys also hand the value to
// the SDK's player data through CoreSet.
class TQ_StatsData {
 public:
  // Preference keys, byte for byte.
  static constexpr std::string_view kDifficultySelected = "_DifficultySelected";
  static constexpr std::string_view kEasyLevelOn = "_EasyLevelOn";
  static constexpr std::string_view kMediumLevelOn = "_MediumLevelOn";
  static constexpr std::string_view kHardLevelOn = "_HardLevelOn";
  static constexpr std::string_view kExpertLevelOn = "_ExpertLevelOn";
  static constexpr std::string_view kDailyLevelOn = "_DailyLevelOn";
  static constexpr std::string_view kFastLevelOn = "_FastLevelOn";
  static constexpr std::string_view kStarterLevelOn = "_StarterLevelOn";
  static constexpr std::string_view kLevelWon = "_LevelWon";
  static constexpr std::string_view kBoosterUndo = "_Booster_Undo";
  static constexpr std::string_view kBoosterEraser = "_Booster_Eraser";
  static constexpr std::string_view kBoosterHint = "_Booster_Hint";
  static constexpr std::string_view kCoins = "_Coins";
  static constexpr std::string_view kAdRemoved = "_AdRemoved";
  static constexpr std::string_view kMusic = "_MUSIC";
  static constexpr std::string_view kPlayerName = "_PlayerName";
  static constexpr std::string_view kLevelOnTemp = "_LevelOnTemp";
  static constexpr std::string_view kCarromLevelOn = "levelOn";
  static constexpr std::string_view kSkillShotLevelOn = "SklevelOn";
  static constexpr std::string_view kTutorialComplete = "_TutorialComplete";
  static constexpr std::string_view kWelcomeUser = "_WelcomeUser";
  static constexpr std::string_view kBoolVariable = "_BoolVariable";
  static constexpr std::string_view kIntVariable = "_IntVariable";

  static int DifficultySelected();
  static void SetDifficultySelected(int value);
  static int EasyLevelOn();
  static void SetEasyLevelOn(int value);
  static int MediumLevelOn();
  static void SetMediumLevelOn(int value);
  static int HardLevelOn();
  static void SetHardLevelOn(int value);
  static int ExpertLevelOn();
  static void SetExpertLevelOn(int value);
  static int DailyLevelOn();
  static void SetDailyLevelOn(int value);
  static int FastLevelOn();
  static void SetFastLevelOn(int value);
  static int StarterLevelOn();
  static void SetStarterLevelOn(int value);
  static int LevelWon();
  static void SetLevelWon(int value);
  static int Booster_Undo();
  static void SetBooster_Undo(int value);
  static int Booster_Eraser();
  static void SetBooster_Eraser(int value);
  static int Booster_Hint();
  static void SetBooster_Hint(int value);
  static int Coins();
  static void SetCoins(int value);
  static bool AdRemoved();
  static void SetAdRemoved(bool value);
  static bool MUSIC();
  static void SetMUSIC(bool value);
  static std::string PlayerName();
  static void SetPlayerName(const std::string& value);
  static int LevelOnTemp();
  static void SetLevelOnTemp(int value);
  static int levelOn();
  static void SetlevelOn(int value);
  static int SklevelOn();
  static void SetSklevelOn(int value);
  static bool TutorialComplete();
  static void SetTutorialComplete(bool value);
  static bool WelcomeUser();
  static void SetWelcomeUser(bool value);
  static bool BoolVariable();
  static void SetBoolVariable(bool value);
  static int IntVariable();
  static void SetIntVariable(int value);

  // The level counter of the selected difficulty. Every write counts one more won level,
  // whoever writes it: the backend's "level" relies on that.
  static int LevelOn();
  static void SetLevelOn(int value);
  static int LevelOnDifficulty(Difficulty difficulty);

  // One-time bundle flags: int 1 under the bundle's product id.
  static void OneTimeBundle_Set(const std::string& skuId);
  static bool OneTimeBundle_Get(const std::string& skuId);

  // Mirrors one value into the SDK's player data unless the SDK is copying server values in.
  static void CoreSet(const SyncedValue& value, const std::string& key);

  // In-memory state of this run.
  static inline bool FirstLaunch = false;
  static inline std::optional<platform::DateTime> _dailyDatePlaying;
  static inline bool _isGameOver = false;
  static inline bool IS_SYNCING_SERVER = false;
  static inline std::string GuestName;
  static inline int GuestAvatar = 0;
  // Back to what a fresh app start has.
  static void ResetSessionState();

  // Hooks that other layers set at start-up: the SDK's player-data write and the carrom top
  // bar's coin text (empty when no bar is registered).
  using MirrorHook = std::function<void(const std::string& key, const SyncedValue& value)>;
  static void SetMirrorHook(MirrorHook hook);
  static void SetCoinTextHook(std::function<void(int coins)> hook);

 private:
  static int GetInt(std::string_view key, int defaultValue);
  static void SetIntMirrored(std::string_view key, int value);
};

}  // namespace hub
