// The rules of a challenge level: strikes, stars, rewards, the count of a shot, the star bar
// and the extra-strike marker.
#include <gtest/gtest.h>

#include <set>

#include "carrom/levels/challenge_rules.h"
#include "platform/core/random.h"

namespace carrom::challenge {
namespace {

TEST(ChallengeRules, StrikesAreHalfTheCoinsWithABonusOnEarlyBasicLevels) {
  struct Case {
    int coins, level;
    LEVEL_FROM campaign;
    int strikes;
  };
  // The rows show half the coins, rounded down, plus a bonus in the ORIGINAL campaign: 3 on levels
  // 1 and 2, 2 on levels 3 to 6, 1 on levels 7 to 13 and none from 14. So 10 coins on level 1 give
  // 5 + 3 = 8, and 11 coins on level 14 give 5. SKILL_SHOT levels get the bare half, even on level
  // 1.
  const Case cases[] = {
      {10, 1, LEVEL_FROM::ORIGINAL, 8},   {10, 2, LEVEL_FROM::ORIGINAL, 8},
      {10, 3, LEVEL_FROM::ORIGINAL, 7},   {10, 5, LEVEL_FROM::ORIGINAL, 7},
      {10, 6, LEVEL_FROM::ORIGINAL, 7},   {10, 7, LEVEL_FROM::ORIGINAL, 6},
      {10, 10, LEVEL_FROM::ORIGINAL, 6},  {10, 13, LEVEL_FROM::ORIGINAL, 6},
      {10, 14, LEVEL_FROM::ORIGINAL, 5},  {11, 14, LEVEL_FROM::ORIGINAL, 5},
      {2, 1, LEVEL_FROM::ORIGINAL, 4},    {10, 1, LEVEL_FROM::SKILL_SHOT, 5},
      {7, 30, LEVEL_FROM::SKILL_SHOT, 3}, {0, 1, LEVEL_FROM::SKILL_SHOT, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << " coins, level " << c.level);
    EXPECT_EQ(StrikesForLevel(c.coins, c.level, c.campaign), c.strikes);
  }
}

TEST(ChallengeRules, StarsFollowTheStrikesLeft) {
  // With 8 at the start: more than 4 left gives 3; 1 to 4 gives 2; none, 1.
  for (int left = 0; left <= 8; ++left) {
    SCOPED_TRACE(left);
    EXPECT_EQ(StarsForClear(left, 8), left >= 5 ? 3 : (left > 0 ? 2 : 1));
  }
  EXPECT_EQ(StarsForClear(1, 8), 2) << "a clear with one strike left";
  EXPECT_EQ(StarsForClear(3, 5), 3) << "more than int(2.5)";
  EXPECT_EQ(StarsForClear(2, 5), 2);
  // Half of 1 rounds down to 0, and 1 is more than 0, so even a single strike can earn three
  // stars.
  EXPECT_EQ(StarsForClear(1, 1), 3);
  // A clearing shot pockets a coin, which uses no strike: a clear always has one left, so a
  // level is never cleared with one star.
  EXPECT_EQ(StarsForClear(StrikesAfterShot(1, false, 1), 8), 2);
}

TEST(ChallengeRules, RewardsOfAFirstClear) {
  // The reward is stars times level times 10, so 2 stars on level 7 give 140. A SKILL_SHOT level
  // pays ten times that.
  EXPECT_EQ(FirstClearReward(3, 1, LEVEL_FROM::ORIGINAL), 30);
  EXPECT_EQ(FirstClearReward(2, 7, LEVEL_FROM::ORIGINAL), 140);
  EXPECT_EQ(FirstClearReward(2, 7, LEVEL_FROM::SKILL_SHOT), 1400);
  // The largest reward is the one for three stars: 3 * 4 * 10 = 120 on level 4.
  EXPECT_EQ(LargestReward(4, LEVEL_FROM::ORIGINAL), 120);
  EXPECT_EQ(LargestReward(4, LEVEL_FROM::SKILL_SHOT), 1200);
}

TEST(ChallengeRules, AShotCostsOneStrikeAStrikerInAPocketTwoAPotNone) {
  struct Case {
    int strikes;
    bool striker;
    int pots;
    int left;
  };
  // Pots spare the strike only while the striker stays out of the pockets: with it in, 5 becomes 3
  // whether 0 or 3 coins fell. The count stops at 0, so 1 less 2 gives 0 and not -1.
  const Case cases[] = {{5, false, 0, 4}, {5, false, 2, 5}, {5, true, 0, 3}, {5, true, 3, 3},
                        {1, true, 1, 0},  {0, false, 0, 0}, {1, false, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(StrikesAfterShot(c.strikes, c.striker, c.pots), c.left)
        << c.strikes << " " << c.striker << " " << c.pots;
  }
}

TEST(ChallengeRules, TheStarBarFillsWithTheCoinsClearedThenTheStars) {
  EXPECT_FALSE(StarBarTarget(10, 10, -1).has_value()) << "nothing until a coin is cleared";
  // With -1 for the stars, only the coins move the bar, over its first 0.4: 5 of 10 cleared gives
  // 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(*StarBarTarget(5, 10, -1), 0.2f);
  EXPECT_FLOAT_EQ(*StarBarTarget(0, 10, -1), 0.4f);
  // One star keeps the bar at the 0.4 that the coins already reached; the second and third stars
  // carry it on to 0.66 and 1.
  EXPECT_FLOAT_EQ(*StarBarTarget(0, 10, 1), 0.4f);
  EXPECT_FLOAT_EQ(*StarBarTarget(0, 10, 2), 0.66f);
  EXPECT_FLOAT_EQ(*StarBarTarget(0, 10, 3), 1.0f);
  EXPECT_FALSE(StarBarTarget(0, 0, 3).has_value()) << "a level without coins";
}

TEST(ChallengeRules, TheExtraStrikeMarkerFirstShowsAfterTheSecondShot) {
  std::set<int> pockets;
  int shown = 0;
  const int runs = 2000;
  for (int seed = 0; seed < runs; ++seed) {
    // A fresh source for each seed keeps the runs independent and lets a failing one be repeated.
    platform::Random random(static_cast<std::uint64_t>(seed));
    // The countdown starts at 2: the first shot never shows the marker.
    const MarkerStep first = NextMarker(2, 6, random);
    ASSERT_EQ(first.pocket, 0);
    ASSERT_EQ(first.turnsAfter, 1);
    const MarkerStep second = NextMarker(first.turnsAfter, 6, random);
    // Pocket 0 means that no marker shows. The countdown then stays at 0, where a shown marker
    // sets a new one of 1 to 6.
    if (second.pocket == 0) {
      ASSERT_EQ(second.turnsAfter, 0) << "the next shot draws again";
      const MarkerStep third = NextMarker(second.turnsAfter, 6, random);
      ASSERT_LE(third.turnsAfter, 6);
      continue;
    }
    ++shown;
    pockets.insert(second.pocket);
    ASSERT_GE(second.pocket, 1);
    ASSERT_LE(second.pocket, 4);
    ASSERT_GE(second.turnsAfter, 1);
    ASSERT_LE(second.turnsAfter, 6) << "at most the strikes left";
  }
  EXPECT_EQ(pockets, (std::set<int>{1, 2, 3, 4}));
  // Over 2000 runs the share strays by about 0.011, so 0.05 leaves more than four deviations of
  // room.
  EXPECT_NEAR(static_cast<double>(shown) / runs, 0.4, 0.05) << "four chances in ten";
}

}  // namespace
}  // namespace carrom::challenge
