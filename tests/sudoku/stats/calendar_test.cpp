/*
 * Covers the calendar from plain date arithmetic up to the choice of a daily puzzle. The grid and
 * suffix tests take their dates, and where needed the won days, from the test itself, while
 * CalendarStateTest adds a fixture with a settable clock, a log, a trophy book and the profile.
 * There the control runs in one direction: TapDay keeps a choice, Play writes it to the profile,
 * the win awards a trophy for the puzzle's date, and a newly built month shows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "sudoku/stats/calendar_grid.h"
#include "sudoku/stats/calendar_state.h"
#include "sudoku/stats/calendar_text.h"
#include "sudoku/stats/date_keys.h"
#include "tests/sudoku/stats/stats_test_support.h"

namespace {

using hub::CalendarCell;
using hub::CalendarDayType;
using hub::CalendarGrid;
using hub::CalendarMonth;
using hub::CalendarState;
using hub::DayTapResult;
using hub::Difficulty;
using hub::TQ_StatsData;
using hub::TrophyType;

// Goes through a day count and back, so the platform code works out the fields beyond year, month
// and day; 86'400'000 is the number of milliseconds in a day. The hour is set last and does not
// move the date.
platform::DateTime Local(int year, int month, int day, int hour = 12) {
  platform::DateTime date = platform::WallClock::FromUnixMilliseconds(
      platform::DaysFromCivil(year, month, day) * 86'400'000LL);
  date.hour = hour;
  return date;
}

// Builds a month from a given time and list of won days, with no clock or trophy book involved.
// Keys are compared as exact text, so a won day needs its zeros, as in "2026-03-03".
CalendarMonth BuildAt(int year, int month, const platform::DateTime& now,
                      const std::vector<std::string>& wonDays = {}) {
  return CalendarGrid(year, month).Build(now, [&](std::string_view key) {
    for (const std::string& won : wonDays) {
      if (won == key) return true;
    }
    return false;
  });
}

TEST(CalendarGridTest, MonthsFillSixMondayFirstWeeks) {
  struct Case {
    int year, month;
    const char* text;
    int leading;          // previous month's days before the 1st
    int firstLeadingDay;  // the day number in cell 0 when there are leading cells
    int days;
  };
  // Leading days are counted from Monday, so a month that starts on a Thursday has 3. Six weeks
  // make 42 cells, which leaves February 2024 with 42 - 3 - 29 = 10 cells for the days of March.
  const Case cases[] = {
      {2025, 9, "September 2025", 0, 0, 30},  // starts on a Monday
      {2021, 2, "February 2021", 0, 0, 28},   // Monday, 28 days: four full weeks
      {2026, 2, "February 2026", 6, 26, 28},  // starts on a Sunday
      {2026, 3, "March 2026", 6, 23, 31},     // Sunday and 31 days: 37 cells used
      {2024, 2, "February 2024", 3, 29, 29},  // leap year, starts on a Thursday
      {2025, 1, "January 2025", 2, 30, 31},   // leading days from the year before
      {2026, 12, "December 2026", 1, 30, 31},
  };
  // The checks below do not look at locks, trophies or the mark for today, so the time chosen here
  // has no effect on them.
  const platform::DateTime now = Local(2020, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CalendarMonth view = BuildAt(c.year, c.month, now);
    EXPECT_EQ(view.monthText, c.text);
    ASSERT_EQ(view.cells.size(), static_cast<std::size_t>(CalendarGrid::kCellCount));
    EXPECT_EQ(CalendarGrid::LeadingCells(c.year, c.month), c.leading);
    for (int index = 0; index < CalendarGrid::kCellCount; ++index) {
      SCOPED_TRACE(index);
      const CalendarCell& cell = view.cells[static_cast<std::size_t>(index)];
      // Every cell's date falls in its column: Monday first.
      EXPECT_EQ((cell.date.dayOfWeek + 6) % 7, index % 7);
      EXPECT_EQ(cell.date.day, cell.dayNumber);
      if (index < c.leading) {
        EXPECT_EQ(cell.dayType, CalendarDayType::PreviousMonth);
        // The numbers climb to the end of the month before: for February 2026, cells 0 to 5 read
        // 26 to 31.
        EXPECT_EQ(cell.dayNumber, c.firstLeadingDay + index);
      } else if (index < c.leading + c.days) {
        EXPECT_EQ(cell.dayType, CalendarDayType::CurrentMonth);
        EXPECT_EQ(cell.dayNumber, index - c.leading + 1);
        EXPECT_EQ(cell.date.month, c.month);
        EXPECT_EQ(cell.date.year, c.year);
      } else {
        EXPECT_EQ(cell.dayType, CalendarDayType::NextMonth);
        // The first cell after the month has index leading + days and must read 1. Below, c.month
        // % 12 + 1 turns December's 12 into January's 1.
        EXPECT_EQ(cell.dayNumber, index - c.leading - c.days + 1);
        EXPECT_EQ(cell.date.month, c.month % 12 + 1);
      }
    }
  }
}

TEST(CalendarGridTest, PagingCrossesYearsWithoutBound) {
  CalendarGrid grid(2025, 1);
  grid.PrevMonth();
  EXPECT_EQ(grid.currentYear(), 2024);
  EXPECT_EQ(grid.currentMonth(), 12);
  grid.NextMonth();
  grid.NextMonth();
  EXPECT_EQ(grid.currentYear(), 2025);
  EXPECT_EQ(grid.currentMonth(), 2);
  CalendarGrid december(2025, 12);
  december.NextMonth();
  EXPECT_EQ(december.currentYear(), 2026);
  EXPECT_EQ(december.currentMonth(), 1);
  // The grid stands at January 2026 here, and 360 steps back are exactly 30 years, so the month
  // stays January and the year becomes 1996.
  for (int i = 0; i < 12 * 30; ++i)
    december.PrevMonth();
  EXPECT_EQ(december.currentYear(), 1996);
  EXPECT_EQ(december.currentMonth(), 1);
  // Months given out of range carry into the year.
  EXPECT_EQ(CalendarGrid(2025, 13).currentYear(), 2026);
  EXPECT_EQ(CalendarGrid(2025, 13).currentMonth(), 1);
  EXPECT_EQ(CalendarGrid(2025, 0).currentYear(), 2024);
  EXPECT_EQ(CalendarGrid(2025, 0).currentMonth(), 12);
  EXPECT_EQ(CalendarGrid(2025, -11).currentYear(), 2024);
  EXPECT_EQ(CalendarGrid(2025, -11).currentMonth(), 1);
}

TEST(CalendarGridTest, FutureDaysLockTodayIsMarkedAndWonDaysCount) {
  // Late in the evening of the 15th the next day is only an hour away, yet it must still be
  // locked, since locking goes by date.
  const platform::DateTime now = Local(2026, 3, 15, 23);
  const CalendarMonth march =
      BuildAt(2026, 3, now, {"2026-03-03", "2026-03-10", "2026-02-28", "2026-03-20"});
  int today = 0;
  for (const CalendarCell& cell : march.cells) {
    if (cell.dayType != CalendarDayType::CurrentMonth) {
      // Cells of the neighbouring months carry no marks at all, neither 28 February, which is in
      // the won list, nor the April days, which are still to come.
      EXPECT_FALSE(cell.locked || cell.hasTrophy || cell.isToday) << cell.dayNumber;
      continue;
    }
    EXPECT_EQ(cell.locked, cell.dayNumber > 15) << cell.dayNumber;
    EXPECT_EQ(cell.hasTrophy, cell.dayNumber == 3 || cell.dayNumber == 10 || cell.dayNumber == 20)
        << cell.dayNumber;
    if (cell.isToday) {
      ++today;
      EXPECT_EQ(cell.dayNumber, 15);
    }
  }
  EXPECT_EQ(today, 1);
  EXPECT_EQ(march.monthTrophies, 3);  // the shown 28 February does not count

  // Away from today's month nothing is today; earlier months are open, later ones locked.
  for (const auto& [year, month, locked] : std::vector<std::tuple<int, int, bool>>{
           {2026, 2, false}, {2026, 4, true}, {2025, 3, false}, {2027, 3, true}}) {
    for (const CalendarCell& cell : BuildAt(year, month, now).cells) {
      EXPECT_FALSE(cell.isToday);
      if (cell.dayType == CalendarDayType::CurrentMonth) {
        EXPECT_EQ(cell.locked, locked);
      }
    }
  }
}

TEST(CalendarTextTest, DaySuffixes) {
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22, 23 and 31 follow their last
  // digit again.
  const std::vector<std::string> expected = {
      "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th",  // 1-10
      "th", "th", "th", "th", "th", "th", "th", "th", "th", "th",  // 11-20
      "st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th",  // 21-30
      "st"};
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(hub::CalendarText::GetDaySuffix(day), expected[static_cast<std::size_t>(day - 1)])
        << day;
  }
}

using CalendarStateTest = statstest::StatsTest;

TEST_F(CalendarStateTest, FormattedTodayNamesTheMonthAndDayAndLogsIt) {
  EXPECT_EQ(hub::CalendarText::FormattedToday(Local(2025, 3, 22)), "March 22nd");
  EXPECT_EQ(hub::CalendarText::FormattedToday(Local(2025, 1, 1)), "January 1st");
  EXPECT_EQ(hub::CalendarText::FormattedToday(Local(2025, 12, 13)), "December 13th");
  // Each text is logged as it is made. The count matches the whole message, so the January and
  // December lines do not add to it.
  EXPECT_EQ(harness.logs().CountExact("March 22nd"), 1);
}

TEST_F(CalendarStateTest, TheGridOnTheEngineClockUsesTheLocalDateAndTheTrophyBook) {
  // 23:00 UTC plus two hours is 01:00 on the 16th. A grid that read UTC would mark the 15th as
  // today and lock the 16th.
  harness.wallClock().SetUtc(2026, 3, 15, 23, 0);
  harness.wallClock().SetLocalOffsetSeconds(2 * 3600);  // locally the 16th
  Book().AwardTrophy(TrophyType::DailyChallenge, Local(2026, 3, 2));
  const CalendarGrid grid = CalendarGrid::ForToday();
  EXPECT_EQ(grid.currentMonth(), 3);
  const CalendarMonth view = grid.Build();
  const int offset = CalendarGrid::LeadingCells(2026, 3);
  // Day d sits in cell offset + d - 1. The offset for March 2026 is 6, so the 16th is cell 21 and
  // the 2nd is cell 7.
  EXPECT_FALSE(view.cells[static_cast<std::size_t>(offset + 15)].locked);  // the 16th
  EXPECT_TRUE(view.cells[static_cast<std::size_t>(offset + 15)].isToday);
  EXPECT_TRUE(view.cells[static_cast<std::size_t>(offset + 16)].locked);
  EXPECT_TRUE(view.cells[static_cast<std::size_t>(offset + 1)].hasTrophy);
  EXPECT_EQ(view.monthTrophies, 1);
}

TEST_F(CalendarStateTest, ATapOnlySelectsAndPlayWritesTheDailyChoice) {
  harness.wallClock().SetUtc(2026, 3, 15, 22, 30);
  harness.wallClock().SetLocalOffsetSeconds(3 * 3600);  // locally 16 March, 01:30
  CalendarState& state = CalendarState::Shared();

  EXPECT_EQ(state.TapDay(Local(2026, 3, 17, 0), false), DayTapResult::Locked);
  EXPECT_FALSE(state.canPlay);
  // The second argument says whether the day is already won. Such a day is refused just as a
  // locked one is, and leaves Play with nothing to start.
  EXPECT_EQ(state.TapDay(Local(2026, 3, 2, 0), true), DayTapResult::AlreadyWon);
  EXPECT_FALSE(state.canPlay);
  EXPECT_FALSE(state.Play());

  // Today by the local clock is playable, though it is still the 15th in UTC.
  EXPECT_EQ(state.TapDay(Local(2026, 3, 16, 0), false), DayTapResult::Selected);
  EXPECT_TRUE(state.canPlay);
  EXPECT_EQ(state.TapDay(Local(2026, 2, 5, 0), false), DayTapResult::Selected);
  EXPECT_TRUE(state.canPlay);
  // Nothing reaches the profile until Play.
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Easy));
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 0);
  EXPECT_EQ(TQ_StatsData::LevelWon(), 0);
  EXPECT_FALSE(TQ_StatsData::_dailyDatePlaying.has_value());

  // A later tap on a locked day clears the choice.
  EXPECT_EQ(state.TapDay(Local(2026, 4, 1, 0), false), DayTapResult::Locked);
  EXPECT_FALSE(state.Play());
  EXPECT_EQ(TQ_StatsData::LevelWon(), 0);

  ASSERT_EQ(state.TapDay(Local(2026, 2, 5, 0), false), DayTapResult::Selected);
  EXPECT_TRUE(state.Play());
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Daily));
  // The level is only the day of the month, 5 here, which does not tell February from March; the
  // full date is kept beside it in _dailyDatePlaying.
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 5);
  EXPECT_EQ(TQ_StatsData::LevelWon(), 1);
  ASSERT_TRUE(TQ_StatsData::_dailyDatePlaying.has_value());
  EXPECT_EQ(hub::DateKey(*TQ_StatsData::_dailyDatePlaying), "2026-02-05");
  // A second press while the game loads starts nothing more.
  EXPECT_FALSE(state.canPlay);
  EXPECT_FALSE(state.Play());
  EXPECT_EQ(TQ_StatsData::LevelWon(), 1);
}

TEST_F(CalendarStateTest, ADailyPuzzleWonFromTheCalendarShowsItsTrophyOnThatDay) {
  harness.wallClock().SetUtc(2026, 3, 20, 10, 0);
  CalendarState& state = CalendarState::Shared();
  const CalendarGrid grid = CalendarGrid::ForToday();
  const int offset = CalendarGrid::LeadingCells(2026, 3);
  // The cell is copied out because the month returned by Build is a temporary that ends with this
  // statement.
  const CalendarCell chosen = grid.Build().cells[static_cast<std::size_t>(offset + 8)];  // 9th
  ASSERT_EQ(state.TapDay(chosen.date, chosen.hasTrophy), DayTapResult::Selected);
  ASSERT_TRUE(state.Play());

  // The game: the win panel awards the trophy for the puzzle's date, then the session ends.
  Owner().StartSession();
  Owner().RegisterMove();
  Owner().RegisterCorrectMove();
  Book().AwardTrophy(TrophyType::DailyChallenge, *TQ_StatsData::_dailyDatePlaying);
  Owner().EndSession(true);
  // The old scene goes before the month is built again, so the trophy has to outlast the objects
  // that recorded it.
  LeaveScene();

  // The same grid is asked a second time: Build looks the trophies up on each call, so it sees one
  // awarded after the first call.
  const CalendarMonth view = grid.Build();
  const CalendarCell& won = view.cells[static_cast<std::size_t>(offset + 8)];
  EXPECT_TRUE(won.hasTrophy);
  EXPECT_EQ(view.monthTrophies, 1);
  EXPECT_EQ(state.TapDay(won.date, won.hasTrophy), DayTapResult::AlreadyWon);
  EXPECT_EQ(Owner().global.totalPuzzlesCompleted, 1);
  // A daily win adds to the lifetime totals but to no difficulty's record, so Easy still reads 0.
  EXPECT_EQ(Owner().GetStatValue(hub::StatID::DifficultyPlayed, {Difficulty::Easy}), "0");
}

}  // namespace
