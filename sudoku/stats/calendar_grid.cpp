/*
 * Works out the day cells of a calendar month, including the days of the neighbouring months that
 * fill up the grid. The constructor brings the month into 1-12, and NextMonth and PrevMonth keep
 * it there, which the date arithmetic in Build relies on. Build takes the date and the trophy
 * lookup as arguments; the overload without arguments supplies them from the engine clock and the
 * trophy manager.
 */
#include "sudoku/stats/calendar_grid.h"

#include <tuple>

#include "platform/core/engine.h"
#include "sudoku/stats/calendar_text.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/yv_trophy_manager.h"

namespace hub {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

platform::DateTime DayAt(int year, int month, int day) {
  // Whole days since the Unix epoch times the length of a day give midnight of that date.
  return platform::WallClock::FromUnixMilliseconds(platform::DaysFromCivil(year, month, day) *
                                                   kMillisecondsPerDay);
}

}  // namespace

CalendarGrid::CalendarGrid(int year, int month) {
  // A month outside 1-12 would name no day; carry it into the year instead.
  const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
  // Rounds down for negative totals too, where plain division would round towards zero. Year 2025
  // with month 0 gives 24299 months, so 2024 and month 12; year 0 with month 0 gives -1, so year
  // -1 and month 12.
  const std::int64_t wholeYears = months >= 0 ? months / 12 : -((-months + 11) / 12);
  year_ = static_cast<int>(wholeYears);
  month_ = static_cast<int>(months - wholeYears * 12) + 1;
}

CalendarGrid CalendarGrid::ForToday() {
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  return CalendarGrid(now.year, now.month);
}

void CalendarGrid::NextMonth() {
  if (++month_ > 12) {
    month_ = 1;
    ++year_;
  }
}

void CalendarGrid::PrevMonth() {
  if (--month_ < 1) {
    month_ = 12;
    --year_;
  }
}

int CalendarGrid::LeadingCells(int year, int month) {
  // dayOfWeek counts from Sunday as 0, so adding 6 modulo 7 shifts the week to start on Monday: 1
  // becomes 0 and 0 becomes 6.
  return (DayAt(year, month, 1).dayOfWeek + 6) % 7;
}

bool CalendarGrid::IsAfterDay(const platform::DateTime& date, const platform::DateTime& now) {
  // The tuples compare year first, then month, then day, so 1 March comes after 28 February
  // despite its smaller day number.
  return std::tie(date.year, date.month, date.day) > std::tie(now.year, now.month, now.day);
}

CalendarMonth CalendarGrid::Build(const platform::DateTime& now,
                                  const TrophyLookup& hasTrophy) const {
  CalendarMonth view;
  view.year = year_;
  view.month = month_;
  view.monthText = CalendarText::MonthYearText(year_, month_);
  view.cells.resize(kCellCount);

  const int days = platform::DaysInMonth(year_, month_);
  const int offset = LeadingCells(year_, month_);
  int previousYear = year_;
  int previousMonth = month_ - 1;
  if (previousMonth < 1) {
    previousMonth = 12;
    --previousYear;
  }
  int nextYear = year_;
  int nextMonth = month_ + 1;
  if (nextMonth > 12) {
    nextMonth = 1;
    ++nextYear;
  }
  const int previousDays = platform::DaysInMonth(previousYear, previousMonth);
  const bool monthOfToday = now.year == year_ && now.month == month_;

  for (int index = 0; index < kCellCount; ++index) {
    CalendarCell& cell = view.cells[static_cast<std::size_t>(index)];
    if (index < offset) {
      // Counts up to the last day of the previous month. March 2025 starts on a Saturday, so
      // offset is 5 and cells 0 to 4 hold 24 to 28 February.
      cell.dayNumber = previousDays - (offset - 1 - index);
      cell.dayType = CalendarDayType::PreviousMonth;
      cell.date = DayAt(previousYear, previousMonth, cell.dayNumber);
    } else if (index < offset + days) {
      cell.dayNumber = index - offset + 1;
      cell.dayType = CalendarDayType::CurrentMonth;
      cell.date = DayAt(year_, month_, cell.dayNumber);
      // Today itself stays unlocked, since only a strictly later day counts as after.
      cell.locked = IsAfterDay(cell.date, now);
      // An empty lookup means no trophies; calling it would throw.
      cell.hasTrophy = hasTrophy && hasTrophy(DateKey(cell.date));
      cell.isToday = monthOfToday && cell.dayNumber == now.day;
      if (cell.hasTrophy) ++view.monthTrophies;
    } else {
      // Restarts at 1 after the month's last day: in March 2025, index 36 gives 36 - 5 - 31 + 1 =
      // 1.
      cell.dayNumber = index - offset - days + 1;
      cell.dayType = CalendarDayType::NextMonth;
      cell.date = DayAt(nextYear, nextMonth, cell.dayNumber);
    }
  }
  return view;
}

CalendarMonth CalendarGrid::Build() const {
  const platform::DateTime now = platform::Engine::Current().wallClock().LocalNow();
  YV_TrophyManager* book = YV_TrophyManager::Instance();
  // The clock is read once, so every cell is judged against the same day.
  return Build(now, [book](std::string_view dateKey) { return book->HasAnyTrophy(dateKey); });
}

}  // namespace hub
