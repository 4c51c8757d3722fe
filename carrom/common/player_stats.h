#pragma once

#include <string_view>

namespace carrom {

// The carrom statistics of the device's player: loaded from the preference store when made,
// written through to it on every change. Every key reads 0 when absent; keys are
// case-sensitive ("W" won, "w" winnings; "L" lost, "l" losses).
class PlayerStats {
 public:
  static constexpr std::string_view KEY_PLAYED = "P";
  static constexpr std::string_view KEY_WON = "W";
  static constexpr std::string_view KEY_LOST = "L";
  static constexpr std::string_view KEY_FOULS = "f";
  static constexpr std::string_view KEY_STREAKS = "s";
  static constexpr std::string_view KEY_WINNINGS = "w";
  static constexpr std::string_view KEY_LOSSES = "l";
  static constexpr std::string_view KEY_ACCURACY = "a";
  static constexpr std::string_view KEY_LEVELON = "lo";
  static constexpr std::string_view KEY_LEVELON2 = "lo2";
  static constexpr std::string_view KEY_TIMEPLAYED = "t";
  static constexpr std::string_view KEY_REWARD_COLLECTED = "r";
  static constexpr std::string_view KEY_BEASTSTREAK = "b";
  static constexpr std::string_view KEY_XP_ID = "xi";
  static constexpr std::string_view KEY_XP_PROGRESS = "xp";
  // Declared, never used.
  static constexpr std::string_view KEY_COINS = "C";

  PlayerStats();

  int played = 0;
  int won = 0;
  int lost = 0;
  int fouls = 0;
  int streaks = 0;  // the current streak
  int winnings = 0;
  int losses = 0;
  float accuracy = 0;
  int levelOn = 0;
  int levelOn2 = 0;
  float timePlayed = 0;
  float rewardCollected = 0;
  int bestStreak = 0;
  int xpId = 0;
  float xpProgress = 0;

  void addGamesPlayed();
  // won + 1, then the streak grows and the best streak follows it.
  void addGamesWon();
  // lost + 1, then the streak resets (the best streak stays).
  void addGamesLost();
  void addStreaks();
  void resetStreak();
  void checkSetBestStreak(int streak);
  void addFouls();
  void addWinnings(int amount);
  void addLosses(int amount);

  void setAccuracy(float value);
  void setXpProgress(float value);
  void setLevelOn(int value);
  void addTimePlayed(float seconds);
  void addRewardCollected(int amount);
  void setPlayed(int value);
  void setWon(int value);
  void setLost(int value);
  void setStreak(int value);
  void setWinnings(int value);
  void setLosses(int value);
  void setBestStreak(int value);
  void setXpId(int value);

  // Hooks that do nothing: the first two run after a first clear of a basic or skill-shot
  // level.
  void setChallengeLevel(int level);
  void setObstacleLevel(int level);
  void setClevel(int coins);
};

}  // namespace carrom
