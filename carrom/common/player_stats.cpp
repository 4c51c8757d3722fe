/*
 * Mirrors the player's counters between fields in memory and the preference store. The constructor
 * loads each field once; after that the methods change fields through Store or Add, which set the
 * field and its key together. The fields are not read from the store again, so a value written
 * there by another PlayerStats object goes unseen, and the next change to that counter overwrites
 * it. The fields are public, but assigning one directly changes memory only.
 */
#include "carrom/common/player_stats.h"

#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"

namespace carrom {
namespace {

using platform::PlayerPrefs;

// The key and field passed together must be the same pair the constructor uses, or the value would
// load into a different counter on the next start.
void Store(std::string_view key, int& field, int value) {
  field = value;
  PlayerPrefs::SetInt(key, value);
}

// A stored counter may hold any value (a damaged or edited store): adding to it holds at the
// end of the range instead of wrapping.
void Add(std::string_view key, int& field, int amount) {
  Store(key, field, platform::SaturatingAdd(field, amount));
}

void Store(std::string_view key, float& field, float value) {
  field = value;
  PlayerPrefs::SetFloat(key, value);
}

}  // namespace

PlayerStats::PlayerStats()
    : played(PlayerPrefs::GetInt(KEY_PLAYED, 0)),
      won(PlayerPrefs::GetInt(KEY_WON, 0)),
      lost(PlayerPrefs::GetInt(KEY_LOST, 0)),
      fouls(PlayerPrefs::GetInt(KEY_FOULS, 0)),
      streaks(PlayerPrefs::GetInt(KEY_STREAKS, 0)),
      winnings(PlayerPrefs::GetInt(KEY_WINNINGS, 0)),
      losses(PlayerPrefs::GetInt(KEY_LOSSES, 0)),
      accuracy(PlayerPrefs::GetFloat(KEY_ACCURACY, 0)),
      levelOn(PlayerPrefs::GetInt(KEY_LEVELON, 0)),
      levelOn2(PlayerPrefs::GetInt(KEY_LEVELON2, 0)),
      timePlayed(PlayerPrefs::GetFloat(KEY_TIMEPLAYED, 0)),
      rewardCollected(PlayerPrefs::GetFloat(KEY_REWARD_COLLECTED, 0)),
      bestStreak(PlayerPrefs::GetInt(KEY_BEASTSTREAK, 0)),
      xpId(PlayerPrefs::GetInt(KEY_XP_ID, 0)),
      xpProgress(PlayerPrefs::GetFloat(KEY_XP_PROGRESS, 0)) {}

void PlayerStats::addGamesPlayed() {
  Add(KEY_PLAYED, played, 1);
}

void PlayerStats::addGamesWon() {
  Add(KEY_WON, won, 1);
  addStreaks();
}

void PlayerStats::addGamesLost() {
  Add(KEY_LOST, lost, 1);
  resetStreak();
}

void PlayerStats::addStreaks() {
  Add(KEY_STREAKS, streaks, 1);
  // Runs after the increment so that the best is compared with the new streak: from streak 4 and
  // best 4, both end at 5.
  checkSetBestStreak(streaks);
}

void PlayerStats::resetStreak() {
  Store(KEY_STREAKS, streaks, 0);
  // With 0 this changes the best streak only when a negative one was stored.
  checkSetBestStreak(0);
}

void PlayerStats::checkSetBestStreak(int streak) {
  // The strict comparison means that equalling the best writes nothing.
  if (streak > bestStreak) Store(KEY_BEASTSTREAK, bestStreak, streak);
}

void PlayerStats::addFouls() {
  Add(KEY_FOULS, fouls, 1);
}

void PlayerStats::addWinnings(int amount) {
  Add(KEY_WINNINGS, winnings, amount);
}

void PlayerStats::addLosses(int amount) {
  Add(KEY_LOSSES, losses, amount);
}

void PlayerStats::setAccuracy(float value) {
  Store(KEY_ACCURACY, accuracy, value);
}

void PlayerStats::setXpProgress(float value) {
  Store(KEY_XP_PROGRESS, xpProgress, value);
}

void PlayerStats::setLevelOn(int value) {
  Store(KEY_LEVELON, levelOn, value);
}

void PlayerStats::addTimePlayed(float seconds) {
  Store(KEY_TIMEPLAYED, timePlayed, timePlayed + seconds);
}

void PlayerStats::addRewardCollected(int amount) {
  Store(KEY_REWARD_COLLECTED, rewardCollected, rewardCollected + static_cast<float>(amount));
}

void PlayerStats::setPlayed(int value) {
  Store(KEY_PLAYED, played, value);
}

void PlayerStats::setWon(int value) {
  Store(KEY_WON, won, value);
}

void PlayerStats::setLost(int value) {
  Store(KEY_LOST, lost, value);
}

// Leaves the best streak alone: setStreak(9) with a best of 5 keeps 5 until addStreaks makes the
// streak 10 and stores 10 as the best.
void PlayerStats::setStreak(int value) {
  Store(KEY_STREAKS, streaks, value);
}

void PlayerStats::setWinnings(int value) {
  Store(KEY_WINNINGS, winnings, value);
}

void PlayerStats::setLosses(int value) {
  Store(KEY_LOSSES, losses, value);
}

// Unlike checkSetBestStreak, this can also lower the best.
void PlayerStats::setBestStreak(int value) {
  Store(KEY_BEASTSTREAK, bestStreak, value);
}

void PlayerStats::setXpId(int value) {
  Store(KEY_XP_ID, xpId, value);
}

void PlayerStats::setChallengeLevel(int) {}
void PlayerStats::setObstacleLevel(int) {}
void PlayerStats::setClevel(int) {}

}  // namespace carrom
