// The computer players' choices and power in numbers, without a board.
#include <gtest/gtest.h>

#include <set>

#include "carrom/ai/ai_shot.h"
#include "platform/core/random.h"

namespace carrom {
namespace {

// The slider value doubles as a tag here: when distances are equal, the choosing tests tell from
// it which candidate came back.
AI_Shot Shot(float distance, float slider = 0) {
  AI_Shot shot;
  shot.distance = distance;
  shot.sliderPos = slider;
  return shot;
}

TEST(ComputerRulesTest, TheDistanceSetsThePowerWithinItsClamp) {
  const DragTuning tuning;
  struct Case {
    float aiDist, taken, thrust;
  } cases[] = {
      {0, 0.75f, 9000},                             // no candidate: half the longest pull
      {0.4f, 0.4f, 4800},                           // short shots stand
      {1.5f, 1.5f, 18000},                          // the drag's longest
      {2.25f, 2.25f, 27000}, {2.26f, 1.5f, 18000},  // beyond 1.5 x the longest pull: the longest
      {6.0f, 1.5f, 18000},
  };
  for (const Case& c : cases) {
    // The thrust is taken from the clamped distance, so the two calls belong in this order. In
    // these rows it is 12000 times that distance: 0 becomes 0.75 and gives 9000. The clamp is not
    // monotone: 2.25 still stands and gives 27000, while 2.26 falls back to 1.5 and 18000.
    const float taken = ai_rules::ClampedDistance(tuning, c.aiDist);
    EXPECT_FLOAT_EQ(taken, c.taken) << c.aiDist;
    EXPECT_FLOAT_EQ(ai_rules::ThrustFor(tuning, taken), c.thrust) << c.aiDist;
  }
}

TEST(ComputerRulesTest, TheRingsFollowTheDistance) {
  const DragTuning tuning;
  // The offline computer's ring grows to 0.9 + 4 x distance only below 2.5.
  EXPECT_FLOAT_EQ(ai_rules::CpuRingScale(tuning, 0.3f).value(), 2.1f);
  // 0.9 + 4 x 0.4 is 2.5, which is no longer below the limit, so the optional comes back empty.
  EXPECT_FALSE(ai_rules::CpuRingScale(tuning, 0.4f).has_value());
  EXPECT_FALSE(ai_rules::CpuRingScale(tuning, 0.75f).has_value());
  // The bot's: 0.9 at least, 2.0 from 2.5 on, the distance between.
  struct Case {
    float aiDist, ring;
  } cases[] = {{0.5f, 0.9f}, {0.9f, 0.9f}, {1.2f, 1.2f}, {2.49f, 2.49f}, {2.5f, 2.0f}};
  // The bot's ring drops at the limit: 2.49 stands as it is, 2.5 gives 2.0.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(ai_rules::BotRingScale(tuning, c.aiDist), c.ring);
}

TEST(ComputerRulesTest, TheOfflineComputerTakesTheFarthestPocketElseTheFarthestOtherShot) {
  const std::vector<AI_Shot> pockets = {Shot(1.0f, -1.15f), Shot(2.0f, -0.95f), Shot(2.0f, 0.25f)};
  const std::vector<AI_Shot> others = {Shot(3.0f), Shot(0.5f)};
  // A pocket shot wins even over a longer other shot: the answer is 2.0 although the second list
  // holds 3.0.
  const std::optional<AI_Shot> pocket = ai_rules::ChooseCpuShot(pockets, others);
  ASSERT_TRUE(pocket.has_value());
  EXPECT_FLOAT_EQ(pocket->distance, 2.0f);
  EXPECT_FLOAT_EQ(pocket->sliderPos, -0.95f) << "the first of equals";
  const std::optional<AI_Shot> other = ai_rules::ChooseCpuShot({}, others);
  ASSERT_TRUE(other.has_value());
  EXPECT_FLOAT_EQ(other->distance, 3.0f);
  EXPECT_FALSE(ai_rules::ChooseCpuShot({}, {}).has_value());
}

TEST(ComputerRulesTest, TheBotTakesTheNearestOrFarthestPocketElseAnyOtherElseAnyBoundary) {
  platform::Random random(7);
  const std::vector<AI_Shot> pockets = {Shot(1.5f, 1), Shot(0.5f, 2), Shot(2.5f, 3), Shot(0.5f, 4),
                                        Shot(2.5f, 5)};
  const std::vector<AI_Shot> others = {Shot(1, 10), Shot(2, 11), Shot(3, 12)};
  const std::vector<AI_Shot> walls = {Shot(1, 20), Shot(1, 21)};
  std::set<float> pocketPicks, otherPicks, wallPicks;
  // The sets collect slider tags, so the comparisons below demand that each expected tag turns up
  // at least once and no other does. The fixed seed makes the 200 rounds repeatable. Dereferencing
  // without a check is valid because the boundary list is filled in all three calls.
  for (int i = 0; i < 200; ++i) {
    pocketPicks.insert(ai_rules::ChooseBotShot(pockets, others, walls, random)->sliderPos);
    otherPicks.insert(ai_rules::ChooseBotShot({}, others, walls, random)->sliderPos);
    wallPicks.insert(ai_rules::ChooseBotShot({}, {}, walls, random)->sliderPos);
  }
  EXPECT_EQ(pocketPicks, (std::set<float>{2, 3})) << "nearest or farthest, the first of equals";
  EXPECT_EQ(otherPicks, (std::set<float>{10, 11, 12})) << "any non-pocket shot";
  EXPECT_EQ(wallPicks, (std::set<float>{20, 21})) << "any boundary shot";
  EXPECT_FALSE(ai_rules::ChooseBotShot({}, {}, {}, random).has_value());
}

}  // namespace
}  // namespace carrom
