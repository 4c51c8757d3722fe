#include "sdk/core/date_text.h"

#include <fmt/format.h>

#include <cstdio>
#include <string>

namespace PlovanSDK {

platform::DateTime ParseDateTimeOrEarliest(std::string_view text) {
  // The view need not end in a zero byte, which sscanf requires.
  const std::string copy(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = ' ';
  int consumed = 0;
  // %n is not counted in the result, so a date alone reads 3 and a full time 7. "2024-05-01 12"
  // reads 5 and is refused.
  const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2d%n%c%2d:%2d:%2d%n", &year, &month, &day,
                               &consumed, &separator, &hour, &minute, &second, &consumed);
  const bool dateOnly = read == 3 && consumed == static_cast<int>(copy.size());
  const bool full = read == 7 && (separator == ' ' || separator == 'T');
  // The month is checked before DaysInMonth is called with it.
  const bool valid = (dateOnly || full) && year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
                     day <= platform::DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
                     minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
  if (!valid) {
    platform::DateTime earliest;
    earliest.year = 1;
    earliest.month = 1;
    earliest.day = 1;
    earliest.dayOfWeek = 1;  // 0001-01-01 was a Monday
    earliest.dayOfYear = 1;
    return earliest;
  }
  // For 12:30:05 the time part adds 43200 + 1800 + 5 = 45005 seconds.
  const std::int64_t seconds =
      platform::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  return platform::WallClock::FromUnixMilliseconds(seconds * 1000);
}

std::string DateText(const platform::DateTime& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string DateTimeText(const platform::DateTime& date) {
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(date), date.hour, date.minute, date.second);
}

}  // namespace PlovanSDK
