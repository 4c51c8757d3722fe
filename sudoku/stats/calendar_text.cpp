/*
 * Builds English calendar strings from plain date numbers; the month name feeds both date texts,
 * and the ordinal suffix is worked out from the day alone.
 */
#include "sudoku/stats/calendar_text.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/log.h"

namespace hub {

std::string_view CalendarText::MonthName(int month) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Month 0 or 13 gives an empty view here instead of an index outside the array.
  if (month < 1 || month > 12) return {};
  return kNames[static_cast<std::size_t>(month - 1)];
}

std::string CalendarText::GetDaySuffix(int day) {
  // Must come before the last-digit switch: 12 % 10 is 2 and would give "nd", which is right for
  // 22.
  if (day == 11 || day == 12 || day == 13) return "th";
  switch (day % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

std::string CalendarText::FormattedToday(const platform::DateTime& today) {
  std::string text =
      fmt::format("{0} {1}{2}", MonthName(today.month), today.day, GetDaySuffix(today.day));
  platform::Log::Info(text);
  return text;
}

std::string CalendarText::MonthYearText(int year, int month) {
  return fmt::format("{} {:04}", MonthName(month), year);
}

}  // namespace hub
