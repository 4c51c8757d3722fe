#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace hub {

// Compact texts for counts, prices and durations. Values are counts and prices, 0 or more.
class AbbrevationUtility {
 public:
  // Threshold to suffix, searched from the largest down.
  static const std::map<std::int64_t, std::string>& abbrevations();

  // 999 -> "999", 1000 -> "1K", 1150 -> "1.2K", 1999 -> "1.9K", 123456789 -> "123.5M". One
  // decimal at most, rounded half to even; a decimal that rounds up to 10 stays at 9 so the text
  // never shows "10" after the point.
  static std::string AbbreviateNumber(std::int64_t number);
  // 125 -> "2h 5m", 120 -> "2h", 59.5 -> "60m" (the minutes are rounded after the hours are
  // taken off, so 119.5 reads "1h 60m").
  static std::string FormatMinutes(float totalMinutes);
  // 61 -> "1 minute 1 second", 120 -> "2 minutes", 0 -> "".
  static std::string FormatSeconds(float totalSeconds);
};

}  // namespace hub
