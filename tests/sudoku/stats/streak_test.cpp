/*
 * Checks how wins on a simulated calendar build, keep and reset the daily streak. Each test sets
 * the wall clock, plays games through the fixture and reads the streak from the stats manager.
 * Time moves only when a test moves the clock, since playing a game steps no frames. The
 * table-driven test repeats under several local offsets, while its expected dates stay in UTC.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sudoku/stats/stats_test_support.h"

namespace {

using hub::AchievementID;
using statstest::Game;

// The UTC moment of a win, then the streak values expected right after it.
struct WinAt {
  int year, month, day, hour, minute;
  int current, best;
  std::string lastDate;
};

struct StreakCase {
  std::string name;
  std::vector<WinAt> wins;
};

class StreakTest : public statstest::StatsTest,
                   public ::testing::WithParamInterface<int /*local offset, seconds*/> {};

TEST_P(StreakTest, WinsCountConsecutiveUtcDaysWhateverTheLocalZone) {
  harness.wallClock().SetLocalOffsetSeconds(GetParam());
  const std::vector<StreakCase> cases = {
      {"consecutive days, a second win on a day, then a gap",
       {{2026, 3, 1, 12, 0, 1, 1, "2026-03-01"},
        {2026, 3, 2, 23, 59, 2, 2, "2026-03-02"},
        {2026, 3, 3, 0, 1, 3, 3, "2026-03-03"},  // two minutes after the last win: a new day
        {2026, 3, 3, 18, 0, 3, 3, "2026-03-03"},
        {2026, 3, 5, 9, 0, 1, 3, "2026-03-05"},
        {2026, 3, 6, 9, 0, 2, 3, "2026-03-06"}}},
      {"across the end of a short February",
       {{2026, 2, 27, 22, 0, 1, 1, "2026-02-27"},
        {2026, 2, 28, 23, 0, 2, 2, "2026-02-28"},
        {2026, 3, 1, 1, 0, 3, 3, "2026-03-01"}}},
      {"across a leap day and a year end",
       {{2024, 2, 28, 10, 0, 1, 1, "2024-02-28"},
        {2024, 2, 29, 10, 0, 2, 2, "2024-02-29"},
        {2024, 3, 1, 10, 0, 3, 3, "2024-03-01"},
        {2024, 12, 31, 23, 59, 1, 3, "2024-12-31"},
        {2025, 1, 1, 0, 0, 2, 3, "2025-01-01"}}},
  };
  for (const StreakCase& streakCase : cases) {
    SCOPED_TRACE(streakCase.name);
    // Dropping the managers matters as much as clearing the store: one left alive would carry the
    // last case's streak into this one.
    LeaveScene();
    platform::PlayerPrefs::DeleteAll();
    for (const WinAt& win : streakCase.wins) {
      SCOPED_TRACE(win.lastDate + " " + std::to_string(win.hour) + ":" +
                   std::to_string(win.minute));
      harness.wallClock().SetUtc(win.year, win.month, win.day, win.hour, win.minute);
      Play(Game{});
      const hub::StreakStats& streak = Owner().global.streak;
      EXPECT_EQ(streak.currentStreak, win.current);
      EXPECT_EQ(streak.bestStreak, win.best);
      EXPECT_EQ(streak.lastCompletedDate, win.lastDate);
    }
  }
}

// With +14 h, the win at 2026-03-01 12:00 UTC falls on March 2 at 02:00 local time, yet the
// expected date stays 2026-03-01. The half-hour offset covers zones that are not whole hours from
// UTC.
INSTANTIATE_TEST_SUITE_P(LocalZones, StreakTest,
                         ::testing::Values(0, 14 * 3600, -11 * 3600, 5 * 3600 + 1800));

using StreakAchievementTest = statstest::StatsTest;

TEST_F(StreakAchievementTest, ThreeSevenAndThirtyDaysUnlockOnceEach) {
  harness.wallClock().SetUtc(2026, 1, 1, 8, 0);
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    Play(Game{});
    Play(Game{});  // a second win the same day changes nothing
    EXPECT_EQ(Owner().global.streak.currentStreak, day);
    EXPECT_EQ(Owner().HasAchievement(AchievementID::Streak3), day >= 3);
    EXPECT_EQ(Owner().HasAchievement(AchievementID::Streak7), day >= 7);
    EXPECT_EQ(Owner().HasAchievement(AchievementID::Streak30), day >= 30);
    harness.wallClock().AdvanceSeconds(24 * 3600);
  }
  // The streak stays at 3 or more from day 3 to day 31, through 58 wins, so a count of 1 shows
  // that later wins do not unlock it again.
  EXPECT_EQ(harness.logs().CountExact("🏆 Achievement Unlocked: Streak3"), 1);
  EXPECT_EQ(harness.logs().CountExact("🏆 Achievement Unlocked: Streak7"), 1);
  EXPECT_EQ(harness.logs().CountExact("🏆 Achievement Unlocked: Streak30"), 1);
}

TEST_F(StreakAchievementTest, ALossNeitherExtendsNorBreaksTheStreak) {
  harness.wallClock().SetUtc(2026, 4, 1, 12, 0);
  Play(Game{});
  harness.wallClock().SetUtc(2026, 4, 2, 12, 0);
  Play(Game{.won = false});
  EXPECT_EQ(Owner().global.streak.currentStreak, 1);
  EXPECT_EQ(Owner().global.streak.lastCompletedDate, "2026-04-01");
  // The loss left the last date at April 1, so this win on April 2 still counts as the following
  // day.
  Play(Game{});
  EXPECT_EQ(Owner().global.streak.currentStreak, 2);
}

TEST_F(StreakAchievementTest, AStoredStreakIsShownAsItWasUntilTheNextWin) {
  harness.wallClock().SetUtc(2026, 4, 1, 12, 0);
  Play(Game{});
  harness.wallClock().SetUtc(2026, 4, 2, 12, 0);
  Play(Game{});
  LeaveScene();
  harness.wallClock().SetUtc(2026, 4, 20, 12, 0);
  // Eighteen days have passed since the last win, but loading and reading do not reset the streak;
  // the win below does.
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::CurrentStreak), "2");
  Play(Game{});
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::CurrentStreak), "1");
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::BestStreak), "2");
}

}  // namespace
