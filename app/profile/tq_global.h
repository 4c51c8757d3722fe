#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace hub {

// Constants and log sinks of the hub shell. Most constants are read by nothing; they are kept
// because stored data and designer data name them.
class TQ_Global {
 public:
  static constexpr int COINS_AD_BREAK = 5;
  static inline bool AUTO_REMOVE_ADS = true;

  static inline bool _hammerActive = false;
  static inline bool _magnetActive = false;
  static inline bool _freezeTimeActive = false;
  static inline bool _sweepActive = false;
  static constexpr int MAX_ENERGY = 5;
  static constexpr std::string_view EnergyRefil_Key = "energyRefil";
  static constexpr std::string_view EnergyInfinite_Key = "energyInfinite";
  static constexpr std::string_view KEY_DAILY = "keyDailyReward";
  static constexpr std::string_view KEY_DAILY_7_CYCLE = "KEY_DAILY_7_CYCLE";
  static constexpr std::string_view KEY_DAILY_30_CYCLE = "KEY_DAILY_30_CYCLE";
  static inline int _today = 0;
  static inline int _cycle7Days = 0;
  static inline int _cycle30Days = 0;
  static constexpr int LOAD_ADS_LEVEL = 3;
  static constexpr int FULL_AD_LEVEL = 2;
  static constexpr int FULL_START_AD_AT = 2;
  static constexpr int QUEST_UNLOCK_LEVEL = 3;
  static constexpr int REDUCE_DIFFICULTY_LEVEL = 4;
  static constexpr int PAN_CONTROLS_LEVEL = 2;
  static constexpr int POWER_BUTTONS_LEVEL = 2;
  static constexpr int COIN_Victory = 10;
  static constexpr int COIN_Special_Victory = 10;
  static constexpr int _toolBoxStart = 2;
  static inline bool JustEntered = true;
  static inline bool ATT_SHOWN = false;
  static constexpr int NOTIFY_AT_LEVEL = 3;
  static constexpr int LAUNCH_AD_LEVEL = 15;
  static constexpr float ANIMATAION_FACTOR = 0.65f;
  static inline bool ROADMAP_REWARD_AVAILABLE = false;
  static inline bool ZR_REWARD_AVAILABLE = false;

  // The ad layer's log sink: one plain line.
  static void AdLog(std::string_view message);
  // A sink that drops its message: nothing of it reaches the log. A test or a debugging
  // session can listen to what it drops, for the current run.
  static void DebugLog(std::string_view message);
  static platform::Event<std::string_view>& DebugLogListeners();
  // value x (1 - percent / 100), in whole numbers: 1000 at 80 % off is 200.
  static std::int64_t GetSaleValue(int value, float percent);
};

}  // namespace hub
