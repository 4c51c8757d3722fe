/*
 * Exercises the static TQ_StatsData accessors: the defaults of an empty store, the side effects of
 * each kind of write, and how stored booleans are read, plus the sale price arithmetic of
 * TQ_Global. The fixture installs a mirror hook that appends forwarded pairs to a vector, so a
 * test writes values and then compares what came through. Several tests go to PlayerPrefs directly
 * to pin the raw key behind an accessor. Hooks and session flags are static, so they must be reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/profile/pref_bool.h"
#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/levels/difficulty.h"
#include "tests/support/harness.h"

namespace {

using hub::Difficulty;
using hub::SyncedValue;
using hub::TQ_StatsData;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TQ_StatsData::ResetSessionState();
    // The lambda captures this and is kept in static state, so TearDown has to replace it before
    // the fixture and its vector are destroyed.
    TQ_StatsData::SetMirrorHook([this](const std::string& key, const SyncedValue& value) {
      mirrored.emplace_back(key, value);
    });
  }
  void TearDown() override { TQ_StatsData::SetMirrorHook({}); }

  kvtest::Harness harness;
  std::vector<std::pair<std::string, SyncedValue>> mirrored;
};

TEST_F(ProfileTest, AFreshProfileReadsItsDefaults) {
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), 2);
  EXPECT_EQ(TQ_StatsData::Booster_Eraser(), 2);
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 2);
  EXPECT_EQ(TQ_StatsData::Coins(), 2000);
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Easy));
  EXPECT_FALSE(TQ_StatsData::MUSIC());
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  EXPECT_EQ(TQ_StatsData::PlayerName(), "");
  for (Difficulty difficulty :
       {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert,
        Difficulty::Daily, Difficulty::Fast, Difficulty::Starter}) {
    EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(difficulty), 0);
  }
  EXPECT_EQ(TQ_StatsData::LevelWon(), 0);
  EXPECT_EQ(TQ_StatsData::levelOn(), 0);
  EXPECT_EQ(TQ_StatsData::SklevelOn(), 0);
  EXPECT_FALSE(TQ_StatsData::FirstLaunch);
  EXPECT_FALSE(TQ_StatsData::_isGameOver);
}

TEST_F(ProfileTest, LevelOnWritesTheCounterOfTheSelectedDifficultyAndCountsAWin) {
  struct Case {
    int selected;
    std::string_view counterKey;
  };
  // Selections 0 to 6 each have their own counter; 7 lies outside that range and falls back to the
  // Easy counter.
  const Case cases[] = {
      {0, TQ_StatsData::kEasyLevelOn},    {1, TQ_StatsData::kMediumLevelOn},
      {2, TQ_StatsData::kHardLevelOn},    {3, TQ_StatsData::kExpertLevelOn},
      {4, TQ_StatsData::kDailyLevelOn},   {5, TQ_StatsData::kFastLevelOn},
      {6, TQ_StatsData::kStarterLevelOn}, {7, TQ_StatsData::kEasyLevelOn},
  };
  int won = 0;
  for (const Case& c : cases) {
    // Clears the wins and counters left by the previous case, so each case expects exactly one
    // win.
    platform::PlayerPrefs::DeleteAll();
    won = 0;
    TQ_StatsData::SetDifficultySelected(c.selected);
    TQ_StatsData::SetLevelOn(5);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(c.counterKey), 5) << c.selected;
    EXPECT_EQ(TQ_StatsData::LevelOn(), 5);
    EXPECT_EQ(TQ_StatsData::LevelWon(), ++won);
  }
  TQ_StatsData::SetLevelOn(5);  // the same value again still counts
  // The last case left one win, so repeating the same level makes two.
  EXPECT_EQ(TQ_StatsData::LevelWon(), 2);
}

TEST_F(ProfileTest, AWinCountAtTheTopOfTheRangeStaysThere) {
  // One more win would overflow an int here, so the count has to saturate instead of turning
  // negative.
  TQ_StatsData::SetLevelWon(std::numeric_limits<int>::max());
  TQ_StatsData::SetLevelOn(1);
  EXPECT_EQ(TQ_StatsData::LevelWon(), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, SyncedKeysAreMirroredWithTheirTypesUnlessTheServerIsSyncing) {
  TQ_StatsData::SetBooster_Hint(4);
  TQ_StatsData::SetMUSIC(true);
  TQ_StatsData::SetPlayerName("Ada");
  TQ_StatsData::SetCoins(10);
  // SetlevelOn with a small l stores the key levelOn; SetLevelOn is a different method that writes
  // the selected difficulty's counter and adds a win.
  TQ_StatsData::SetlevelOn(3);
  TQ_StatsData::SetSklevelOn(2);
  TQ_StatsData::SetDifficultySelected(2);  // not synced
  TQ_StatsData::SetAdRemoved(true);        // not synced
  // Six of the eight writes arrive, in call order.
  ASSERT_EQ(mirrored.size(), 6u);
  EXPECT_EQ(mirrored[0], (std::pair<std::string, SyncedValue>{"_Booster_Hint", 4}));
  EXPECT_EQ(mirrored[1], (std::pair<std::string, SyncedValue>{"_MUSIC", true}));
  EXPECT_EQ(mirrored[2], (std::pair<std::string, SyncedValue>{"_PlayerName", std::string("Ada")}));
  EXPECT_EQ(mirrored[3].first, "_Coins");
  EXPECT_EQ(mirrored[4].first, "levelOn");
  EXPECT_EQ(mirrored[5].first, "SklevelOn");

  mirrored.clear();
  // The flag is static, so it is put back to false before the checks; left on, it would silence
  // mirroring in later writes.
  TQ_StatsData::IS_SYNCING_SERVER = true;
  TQ_StatsData::SetBooster_Undo(9);
  TQ_StatsData::SetLevelOn(1);
  TQ_StatsData::IS_SYNCING_SERVER = false;
  EXPECT_TRUE(mirrored.empty());
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), 9);  // still stored locally
  EXPECT_EQ(TQ_StatsData::LevelWon(), 1);
}

TEST_F(ProfileTest, ACoinWriteSetsTheCarromCoinTextWhenABarIsRegistered) {
  // Neither write uses -1, so it shows that the hook has not run.
  int shown = -1;
  TQ_StatsData::SetCoins(5);
  EXPECT_EQ(shown, -1);
  TQ_StatsData::SetCoinTextHook([&](int coins) { shown = coins; });
  TQ_StatsData::SetCoins(1234);
  EXPECT_EQ(shown, 1234);
  // The hook holds a reference to the local variable and must be removed before the test returns.
  TQ_StatsData::SetCoinTextHook({});
}

TEST_F(ProfileTest, BoolsReadTrueOnlyForAnExactOneAndEmptyBundleIdsStoreNothing) {
  // A stored 2 is non-zero yet reads as false, because the value is compared with 1.
  platform::PlayerPrefs::SetInt("_AdRemoved", 2);
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  platform::PlayerPrefs::SetInt("_AdRemoved", 1);
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_FALSE(hub::PrefBool::GetBool("missing"));

  TQ_StatsData::OneTimeBundle_Set("");
  EXPECT_FALSE(platform::PlayerPrefs::HasKey(""));
  EXPECT_FALSE(TQ_StatsData::OneTimeBundle_Get("bundle_01"));
  TQ_StatsData::OneTimeBundle_Set("bundle_01");
  EXPECT_TRUE(TQ_StatsData::OneTimeBundle_Get("bundle_01"));
}

TEST(TQGlobalTest, SalePricesAreWholeNumbers) {
  EXPECT_EQ(hub::TQ_Global::GetSaleValue(1000, 80), 200);
  // Fractions are cut, not rounded: half of 999 is 499.5 and gives 499, and 12.5 percent off 100
  // is 87.5 and gives 87.
  EXPECT_EQ(hub::TQ_Global::GetSaleValue(999, 50), 499);
  EXPECT_EQ(hub::TQ_Global::GetSaleValue(100, 0), 100);
  EXPECT_EQ(hub::TQ_Global::GetSaleValue(100, 12.5f), 87);
}

}  // namespace
