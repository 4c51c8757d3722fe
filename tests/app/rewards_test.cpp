/*
 * Checks that RewardsManager turns grants into profile changes and writes one log line per grant.
 * Each test builds its own harness, grants through the manager, then reads the balance back
 * through TQ_StatsData or the captured log. Expected totals therefore include the default balances
 * unless the test overwrites them first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "platform/prefs/player_prefs.h"
#include "tests/support/harness.h"

namespace {

using hub::RESOURCE_TYPE;
using hub::RewardsManager;
using hub::TQ_StatsData;

TEST(RewardsTest, GrantsChangeTheProfileAndLogEachGrant) {
  kvtest::Harness harness;
  // The default is 2, so without this reset the grant of 2 would end at 4.
  TQ_StatsData::SetBooster_Undo(0);
  RewardsManager::GrantResource(RESOURCE_TYPE::UNDO, 2);
  EXPECT_EQ(TQ_StatsData::Booster_Undo(), 2);
  EXPECT_EQ(harness.logs().CountExact("Granted 2 UNDO"), 1);

  RewardsManager::GrantResource(RESOURCE_TYPE::COIN, 5);
  EXPECT_EQ(TQ_StatsData::Coins(), 2005);
  EXPECT_EQ(harness.logs().CountExact("Granted 5 COIN"), 1);

  // No balance is read for gems; the log line is what this grant is checked by.
  RewardsManager::GrantResource(RESOURCE_TYPE::GEMS, 7);
  EXPECT_EQ(harness.logs().CountExact("Granted 7 GEMS"), 1);

  // An amount of 0 still removes the ads, since the type alone decides the effect.
  RewardsManager::GrantReward({RESOURCE_TYPE::REMOVEAD, 0, ""});
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_EQ(harness.logs().CountExact("Granted 0 REMOVEAD"), 1);
}

TEST(RewardsTest, GrantRewardsAppliesItemsInListOrder) {
  kvtest::Harness harness;
  RewardsManager::GrantRewards(
      {{RESOURCE_TYPE::HINT, 1, ""}, {RESOURCE_TYPE::ERASER, 3, ""}, {RESOURCE_TYPE::HINT, 2, ""}});
  // Both start at 2: hints go 2 + 1 + 2 and erasers 2 + 3. Sums cannot show the order, so the log
  // lines are compared below.
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 5);
  EXPECT_EQ(TQ_StatsData::Booster_Eraser(), 5);
  std::vector<std::string> grants;
  for (const auto& line : harness.logs().Lines()) {
    // Searching backwards from position 0 matches a prefix only, which drops unrelated log lines
    // and keeps the order.
    if (line.text.rfind("Granted", 0) == 0) grants.push_back(line.text);
  }
  EXPECT_EQ(grants,
            (std::vector<std::string>{"Granted 1 HINT", "Granted 3 ERASER", "Granted 2 HINT"}));
}

// A damaged or huge stored balance plus a reward is held at the end of the range, never wrapped.
TEST(RewardsTest, AGrantOnABalanceAtTheEndOfTheRangeIsHeldThere) {
  kvtest::Harness harness;
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    RESOURCE_TYPE type;
    int stored;
    int grant;
    int expected;
  };
  // kMax - 2 plus 2 lands exactly on the limit, kMin + 1 minus 5 is held at kMin, and kMax minus 1
  // shows that a full balance can still go down.
  const Case cases[] = {
      {RESOURCE_TYPE::COIN, kMax - 1, 5, kMax},   {RESOURCE_TYPE::UNDO, kMax, 1, kMax},
      {RESOURCE_TYPE::ERASER, kMax - 2, 2, kMax}, {RESOURCE_TYPE::HINT, kMax, kMax, kMax},
      {RESOURCE_TYPE::COIN, kMin + 1, -5, kMin},  {RESOURCE_TYPE::COIN, kMax, -1, kMax - 1},
  };
  const auto stored = [](RESOURCE_TYPE type) {
    switch (type) {
      case RESOURCE_TYPE::UNDO:
        return TQ_StatsData::Booster_Undo();
      case RESOURCE_TYPE::ERASER:
        return TQ_StatsData::Booster_Eraser();
      case RESOURCE_TYPE::HINT:
        return TQ_StatsData::Booster_Hint();
      default:
        return TQ_StatsData::Coins();
    }
  };
  for (const Case& c : cases) {
    // All balances get the stored value, so the case's type alone picks which one is granted and
    // read.
    TQ_StatsData::SetCoins(c.stored);
    TQ_StatsData::SetBooster_Undo(c.stored);
    TQ_StatsData::SetBooster_Eraser(c.stored);
    TQ_StatsData::SetBooster_Hint(c.stored);
    RewardsManager::GrantResource(c.type, c.grant);
    EXPECT_EQ(stored(c.type), c.expected) << c.stored << " + " << c.grant;
  }
}

}  // namespace
