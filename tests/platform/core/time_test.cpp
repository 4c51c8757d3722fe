/*
 * Checks the engine's clocks, dates and random ranges. The frame tests choose the real length of
 * each step and read what game time makes of it; the date and random tests need no engine.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "tests/support/harness.h"

namespace {

class FixedCounter : public platform::Component {
 public:
  int fixedSteps = 0;
  void FixedUpdate() override { ++fixedSteps; }
};

TEST(TimeTest, GameTimeFollowsTheScaleAndIsClampedAfterAStall) {
  kvtest::Harness harness;
  harness.Step(0.5);  // the first frame has no delta
  EXPECT_EQ(platform::Time::deltaTime(), 0.0f);
  harness.Step(0.1);
  EXPECT_NEAR(platform::Time::deltaTime(), 0.1f, 1e-6);
  platform::Time::SetTimeScale(2.0f);
  harness.Step(0.1);
  // The 0.1 s step is doubled to 0.2 in game time, while the unscaled delta stays 0.1.
  EXPECT_NEAR(platform::Time::deltaTime(), 0.2f, 1e-6);
  EXPECT_NEAR(platform::Time::unscaledDeltaTime(), 0.1f, 1e-6);
  platform::Time::SetTimeScale(1.0f);
  harness.Step(5.0);  // a stall
  // Only the scaled delta is capped; the unscaled one reports the full 5 s.
  EXPECT_NEAR(platform::Time::deltaTime(), platform::Time::maximumDeltaTime(), 1e-6);
  EXPECT_NEAR(platform::Time::unscaledDeltaTime(), 5.0f, 1e-6);
}

TEST(TimeTest, FixedStepsRunEvery20MillisecondsOfGameTime) {
  kvtest::Harness harness;
  auto* counter = platform::CreateGameObject("Physics")->AddComponent<FixedCounter>();
  harness.Step();
  harness.StepSeconds(1.0, 0.01);
  // One second in steps of 0.02 s makes 50; the tolerance of 1 allows for rounding in the summed
  // frame times.
  EXPECT_NEAR(counter->fixedSteps, 50, 1);
}

TEST(TimeTest, WallClockGivesUtcAndLocalDates) {
  platform::ManualWallClock wall;
  wall.SetUtc(2024, 2, 29, 23, 30);
  wall.SetLocalOffsetSeconds(3600);
  const platform::DateTime utc = wall.UtcNow();
  const platform::DateTime local = wall.LocalNow();
  EXPECT_EQ(utc.day, 29);
  EXPECT_EQ(utc.dayOfWeek, 4);  // a Thursday
  // 23:30 plus 3600 s is 00:30 on the next day, and after 29 February that is 1 March.
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.day, 1);
  EXPECT_EQ(local.hour, 0);
  EXPECT_EQ(platform::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(platform::DaysInMonth(2023, 2), 28);
  // Century years are leap years only when divisible by 400: 2000 is, 1900 is not.
  EXPECT_EQ(platform::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(platform::DaysInMonth(2000, 2), 29);
}

TEST(TimeTest, RandomRangesFollowTheEngineConvention) {
  platform::Random random(7);
  for (int i = 0; i < 1000; ++i) {
    // Whole numbers leave out the upper bound, while decimals may reach it.
    const int whole = random.Range(0, 3);
    EXPECT_GE(whole, 0);
    EXPECT_LT(whole, 3);
    const float decimal = random.Range(1.0f, 2.0f);
    EXPECT_GE(decimal, 1.0f);
    EXPECT_LE(decimal, 2.0f);
  }
  // An empty whole-number range gives its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
