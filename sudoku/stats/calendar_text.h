#pragma once

#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace hub {

// Calendar texts, in English whatever the device's language.
struct CalendarText {
  // "January" .. "December"; empty for a month outside 1-12.
  static std::string_view MonthName(int month);
  // "st", "nd", "rd" or "th" for a day of the month: 11, 12 and 13 take "th".
  static std::string GetDaySuffix(int day);
  // "March 22nd" for the 22nd of March; the text is also logged.
  static std::string FormattedToday(const platform::DateTime& today);
  // "March 2025".
  static std::string MonthYearText(int year, int month);
};

}  // namespace hub
