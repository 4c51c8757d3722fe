#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"

namespace hub {

enum class CalendarDayType { PreviousMonth = 0, CurrentMonth = 1, NextMonth = 2 };

// One day cell of the month grid.
struct CalendarCell {
  int dayNumber = 0;
  CalendarDayType dayType = CalendarDayType::CurrentMonth;
  platform::DateTime date;  // that day, 00:00
  // The following are set for CurrentMonth cells only (the others are not shown).
  bool locked = false;     // after today's local date: not playable yet
  bool hasTrophy = false;  // a trophy is recorded for the day
  bool isToday = false;    // the month on show is today's and this is today's day
};

// One month as the calendar shows it: six Monday-first weeks.
struct CalendarMonth {
  int year = 1970;
  int month = 1;
  std::string monthText;  // "March 2025"
  std::vector<CalendarCell> cells;
  int monthTrophies = 0;  // CurrentMonth days with a trophy
};

// The month on show and its paging, which has no bound either way.
class CalendarGrid {
 public:
  // Six rows of seven: enough for any month (a 31-day month starting on a Sunday needs 37).
  static constexpr int kCellCount = 42;

  using TrophyLookup = std::function<bool(std::string_view dateKey)>;

  CalendarGrid(int year, int month);
  // The month of the device's local date.
  static CalendarGrid ForToday();

  int currentYear() const { return year_; }
  int currentMonth() const { return month_; }
  void NextMonth();  // December -> January of the next year
  void PrevMonth();  // January -> December of the year before

  // Cells before the 1st: Monday gives 0, Sunday 6.
  static int LeadingCells(int year, int month);

  // The grid for the local date `now`, asking `hasTrophy` for each day of the month.
  CalendarMonth Build(const platform::DateTime& now, const TrophyLookup& hasTrophy) const;
  // The same on the engine's local clock and the trophy book.
  CalendarMonth Build() const;

  // True when the date's day comes after the day of `now` (times of day do not count).
  static bool IsAfterDay(const platform::DateTime& date, const platform::DateTime& now);

 private:
  int year_;
  int month_;
};

}  // namespace hub
