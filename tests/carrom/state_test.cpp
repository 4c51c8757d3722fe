// The run-time state and the statistics of the carrom game.
#include <gtest/gtest.h>

#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/common/player_stats.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/harness.h"

namespace carrom {
namespace {

using platform::PlayerPrefs;

// The run state is a singleton, so the harness built for each test is what gives every test a
// fresh one.
class StateTest : public ::testing::Test {
 protected:
  kvtest::Harness harness;
};

// Nothing is stored yet, so the constructor of PlayerStats reads its defaults. The game mode
// starts as LOCAL here, which differs from the PRACTICE that an explicit reset sets.
TEST_F(StateTest, AFreshInstallReadsEveryStatisticAsZero) {
  const PlayerStats stats;
  for (int value : {stats.played, stats.won, stats.lost, stats.fouls, stats.streaks, stats.winnings,
                    stats.losses, stats.levelOn, stats.levelOn2, stats.bestStreak, stats.xpId}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(stats.accuracy, 0);
  LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.getTotalGamesPlayed(), 0);
  EXPECT_TRUE(storage.isRatePending());
  EXPECT_EQ(storage.game_Mode, GAME_MODE::LOCAL) << "until a start button or campaign sets it";
  EXPECT_TRUE(storage.isFreeStyle);
  EXPECT_EQ(storage.maxDisconnectionsAllowed, 3);
}

// Win, win, loss, win: the streak goes 1, 2, 0, 1, and the best stays at 2. Resetting the streak
// clears the value under "s" but must leave the best under "b".
TEST_F(StateTest, StreaksFollowWinsAndLossesAndTheBestStreakNeverFalls) {
  PlayerStats stats;
  stats.addGamesWon();
  stats.addGamesWon();
  stats.addGamesLost();
  stats.addGamesWon();
  EXPECT_EQ(stats.won, 3);
  EXPECT_EQ(stats.lost, 1);
  EXPECT_EQ(stats.streaks, 1) << "a win after a loss starts the streak at 1";
  EXPECT_EQ(stats.bestStreak, 2);
  stats.resetStreak();
  EXPECT_EQ(stats.bestStreak, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

// Keys differ by case alone: "W" counts games won and "w" holds winnings, "L" and "l" likewise for
// games lost and losses. Folding the case anywhere in the preferences would merge two statistics.
TEST_F(StateTest, EveryFieldWritesThroughToItsCaseSensitiveKeyAndLoadsBack) {
  {
    // The block ends this object's life before another is built, so the values read below can only
    // have come from the preferences.
    PlayerStats stats;
    stats.addGamesPlayed();
    stats.addGamesWon();
    stats.addWinnings(150);
    stats.addLosses(40);
    stats.addFouls();
    stats.setAccuracy(0.5f);
    stats.addTimePlayed(12.5f);
    stats.addRewardCollected(30);
    stats.setXpId(3);
    stats.setXpProgress(0.25f);
    stats.setLevelOn(7);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("w"), 150) << "winnings are not games won";
  EXPECT_EQ(PlayerPrefs::GetInt("l"), 40);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0) << "losses are not games lost";
  const PlayerStats loaded;
  EXPECT_EQ(loaded.played, 1);
  EXPECT_EQ(loaded.won, 1);
  EXPECT_EQ(loaded.winnings, 150);
  EXPECT_EQ(loaded.losses, 40);
  EXPECT_EQ(loaded.fouls, 1);
  EXPECT_FLOAT_EQ(loaded.accuracy, 0.5f);
  EXPECT_FLOAT_EQ(loaded.timePlayed, 12.5f);
  EXPECT_FLOAT_EQ(loaded.rewardCollected, 30);
  EXPECT_EQ(loaded.xpId, 3);
  EXPECT_FLOAT_EQ(loaded.xpProgress, 0.25f);
  EXPECT_EQ(loaded.levelOn, 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("C"));
}

// The six numbers are all different, so two arguments swapped on the way into the record cannot go
// unnoticed.
TEST_F(StateTest, TheResultRecordIsMadeWhenMissingAndFilledInArgumentOrder) {
  LocalStorage& storage = LocalStorage::getInstance();
  // The record must be missing at first; otherwise the call below would not show that it creates
  // one.
  ASSERT_FALSE(storage.lastGameInfo.has_value());
  storage.setGameoverParams(GAME_MODE::CPU, TURN::PLAYER_2, 1, 2, 3, 4, 5, 6);
  ASSERT_TRUE(storage.lastGameInfo.has_value());
  const Carrom_LastGameInfo& info = *storage.lastGameInfo;
  EXPECT_EQ(info.gameMode, GAME_MODE::CPU);
  EXPECT_EQ(info.wonIndex, TURN::PLAYER_2);
  EXPECT_EQ(info.scoreP1, 1);
  EXPECT_EQ(info.scoreP2, 2);
  EXPECT_EQ(info.priceSpent, 3);
  EXPECT_EQ(info.rewardGot, 4);
  EXPECT_EQ(info.levelPlayed, 5);
  EXPECT_EQ(info.starsEarned, 6);
  // Resetting keeps the record but returns its fields to their idle values, so has_value alone
  // does not tell that a game was played.
  storage.lastGameInfo->resetGameInfo();
  EXPECT_EQ(storage.lastGameInfo->gameMode, GAME_MODE::PRACTICE);
  EXPECT_EQ(storage.lastGameInfo->rewardGot, -1);
  storage.resetLocalStorage();
  EXPECT_EQ(storage.game_Mode, GAME_MODE::PRACTICE);
}

// Reward items take an index from 0 to 4, while their keys count from 1: index 0 writes
// REWARD_ITEM1_CLAIMED and index 4 writes REWARD_ITEM5_CLAIMED. Calls with 5 and -1 have no item
// behind them.
TEST_F(StateTest, TheStoredFlagsAndCountersUseTheirKeys) {
  LocalStorage& storage = LocalStorage::getInstance();
  storage.incrementTotalGamesPlayed();
  storage.incrementTotalGamesPlayed();
  EXPECT_EQ(PlayerPrefs::GetInt("totalPlayed"), 2);
  storage.setRated();
  EXPECT_FALSE(storage.isRatePending());
  EXPECT_EQ(storage.getGDPR_AgeShown(), "0");
  storage.setGDPR_AgeShown();
  EXPECT_EQ(PlayerPrefs::GetString("GDPR_AGE_SHOWN"), "1");
  storage.setAge(31);
  EXPECT_EQ(storage.getAge(), 31);
  storage.setRewardItemClaimed("1", 0);
  storage.setRewardItemClaimed("1", 4);
  storage.setRewardItemClaimed("1", 5);
  storage.setRewardItemClaimed("1", -1);
  EXPECT_EQ(PlayerPrefs::GetString("REWARD_ITEM1_CLAIMED"), "1");
  EXPECT_EQ(PlayerPrefs::GetString("REWARD_ITEM5_CLAIMED"), "1");
  // An item in range that was not claimed reads as "0", the same default the age flag has before
  // it is set.
  EXPECT_EQ(storage.getRewardItemClaimed(1), "0");
  EXPECT_EQ(storage.getRewardItemClaimed(5), "");
  EXPECT_EQ(storage.getRewardItemClaimed(-1), "");
}

// A second harness stands for a restart within one test. The instance is fetched again for each
// check, so the values come from the new run.
TEST_F(StateTest, TheRunStateStartsFreshWithEachRun) {
  LocalStorage::getInstance().currentMusicIndex = 2;
  LocalStorage::getInstance().game_Mode = GAME_MODE::CPU;
  kvtest::Harness next;  // the next run's engine
  EXPECT_EQ(LocalStorage::getInstance().currentMusicIndex, 0);
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::LOCAL);
}

// "Giant" stands in the list twice, at 13 and 17. Removing the duplicate would shift every later
// word and change the size, so both places are pinned.
TEST(CarromConstants, TheNameWordListsKeepTheirOrder) {
  EXPECT_EQ(Constants::namesFirst.size(), 29u);
  EXPECT_EQ(Constants::namesLast.size(), 28u);
  EXPECT_EQ(Constants::namesFirst.front(), "Plastic");
  EXPECT_EQ(Constants::namesLast[13], "Giant");
  EXPECT_EQ(Constants::namesLast[17], "Giant");
  EXPECT_EQ(Constants::DEFAULT_COINS, 2000);
}

}  // namespace
}  // namespace carrom
