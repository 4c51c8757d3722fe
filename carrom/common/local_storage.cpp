/*
 * Keeps one run-time state object per engine and, beside it, a few values that live in the
 * preference store. Plain fields such as the mode and the last result go with the engine, while
 * the methods for games played, rating, age and reward claims go straight to the preferences and
 * keep no copy in the object. A missing key reads as the default passed at the call, so nothing
 * has to be written before the first read.
 */
#include "carrom/common/local_storage.h"

#include <array>

#include "carrom/common/constants.h"
#include "platform/core/engine_local.h"
#include "platform/core/saturating.h"
#include "platform/prefs/player_prefs.h"

namespace carrom {
namespace {

constexpr std::string_view kTotalPlayed = "totalPlayed";
constexpr std::string_view kRatePending = "RatePending";
constexpr std::string_view kPending = "pending";

// The position is the index the two reward methods take, so reordering the entries would attach
// claims already stored to other items.
constexpr std::array<std::string_view, 5> kRewardKeys = {
    Constants::REWARD_ITEM1_CLAIMED, Constants::REWARD_ITEM2_CLAIMED,
    Constants::REWARD_ITEM3_CLAIMED, Constants::REWARD_ITEM4_CLAIMED,
    Constants::REWARD_ITEM5_CLAIMED};

platform::EngineLocal<LocalStorage>& Store() {
  static platform::EngineLocal<LocalStorage> store;
  return store;
}

// Callers test the index here before casting it to size_t, where -1 would turn into a huge
// position.
bool RewardIndexValid(int index) {
  return index >= 0 && index < static_cast<int>(kRewardKeys.size());
}

}  // namespace

void Carrom_LastGameInfo::resetGameInfo() {
  *this = Carrom_LastGameInfo();
}

LocalStorage& LocalStorage::getInstance() {
  return Store().Get();
}

void LocalStorage::resetLocalStorage() {
  // Only the mode changes, to PRACTICE, although a fresh object starts in LOCAL; the last result,
  // the chosen room and the flags keep their values.
  game_Mode = GAME_MODE::PRACTICE;
}

void LocalStorage::setGameoverParams(GAME_MODE gameMode, TURN wonIndex, int scoreP1, int scoreP2,
                                     int price, int reward, int levelPlayed, int starsEarned) {
  // An existing record is reused: the assignments below cover all eight of its fields, so nothing
  // of an earlier game's result remains.
  if (!lastGameInfo.has_value()) lastGameInfo.emplace();
  lastGameInfo->gameMode = gameMode;
  lastGameInfo->wonIndex = wonIndex;
  lastGameInfo->scoreP1 = scoreP1;
  lastGameInfo->scoreP2 = scoreP2;
  lastGameInfo->priceSpent = price;
  lastGameInfo->rewardGot = reward;
  lastGameInfo->levelPlayed = levelPlayed;
  lastGameInfo->starsEarned = starsEarned;
}

int LocalStorage::getTotalGamesPlayed() const {
  return platform::PlayerPrefs::GetInt(kTotalPlayed, 0);
}

void LocalStorage::incrementTotalGamesPlayed() {
  // At the largest int the count stays there instead of wrapping to a negative number.
  platform::PlayerPrefs::SetInt(kTotalPlayed, platform::SaturatingAdd(getTotalGamesPlayed(), 1));
}

bool LocalStorage::isRatePending() const {
  return platform::PlayerPrefs::GetString(kRatePending, kPending) == kPending;
}

void LocalStorage::setRated() {
  platform::PlayerPrefs::SetString(kRatePending, "rated");
}

void LocalStorage::setAge(int age) {
  platform::PlayerPrefs::SetInt(Constants::USER_AGE_KEY, age);
}

int LocalStorage::getAge() const {
  return platform::PlayerPrefs::GetInt(Constants::USER_AGE_KEY, 0);
}

void LocalStorage::setGDPR_AgeShown() {
  platform::PlayerPrefs::SetString(Constants::GDPR_AGE_SHOWN_KEY, Constants::TRUE_INT);
}

std::string LocalStorage::getGDPR_AgeShown() const {
  return platform::PlayerPrefs::GetString(Constants::GDPR_AGE_SHOWN_KEY, Constants::FALSE_INT);
}

void LocalStorage::setRewardItemClaimed(std::string_view value, int index) {
  if (!RewardIndexValid(index)) return;
  platform::PlayerPrefs::SetString(kRewardKeys[static_cast<std::size_t>(index)], value);
}

std::string LocalStorage::getRewardItemClaimed(int index) const {
  if (!RewardIndexValid(index)) return "";
  return platform::PlayerPrefs::GetString(kRewardKeys[static_cast<std::size_t>(index)],
                                          Constants::FALSE_INT);
}

}  // namespace carrom
