/*
 * Formats zero-padded year-month-day keys, from a given date or from the UTC clock moved back by
 * whole days.
 */
#include "sudoku/stats/date_keys.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace hub {

std::string DateKey(const platform::DateTime& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string UtcDateKey(int daysBefore) {
  const platform::DateTime now = platform::Engine::Current().wallClock().UtcNow();
  int year = 0;
  int month = 0;
  int day = 0;
  // Subtracting on a day count crosses month and year ends: one day before 2025-03-01 is
  // 2025-02-28.
  platform::CivilFromDays(platform::DaysFromCivil(now.year, now.month, now.day) - daysBefore, year,
                          month, day);
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

}  // namespace hub
