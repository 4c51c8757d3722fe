/*
 * Turns counts and durations into short texts. Rounding goes through RoundHalfEven and ToCount,
 * which bring a double to a 64-bit integer before any text is made. The number path picks a suffix
 * from the abbrevations table, while the two duration paths split their value by 60.
 */
#include "app/utils/abbrevation_utility.h"

#include <fmt/format.h>

#include <cmath>

namespace hub {
namespace {

// A whole double as a 64-bit count; out of range values stop at the ends, non-finite ones are 0.
std::int64_t ToCount(double whole) {
  // NaN would slip past both comparisons below, and casting it, or a value beyond the 64-bit
  // range, is undefined.
  if (!std::isfinite(whole)) return 0;
  if (whole >= 9.0e18) return static_cast<std::int64_t>(9.0e18);
  if (whole <= -9.0e18) return static_cast<std::int64_t>(-9.0e18);
  return static_cast<std::int64_t>(whole);
}

// Half to even, as the default floating-point rounding mode does.
std::int64_t RoundHalfEven(double value) {
  return ToCount(std::nearbyint(value));
}

std::string Plural(const char* unit, std::int64_t count) {
  return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

const std::map<std::int64_t, std::string>& AbbrevationUtility::abbrevations() {
  static const std::map<std::int64_t, std::string> table = {
      {1000, "K"}, {1000000, "M"}, {1000000000, "B"}};
  return table;
}

std::string AbbrevationUtility::AbbreviateNumber(std::int64_t number) {
  const auto& table = abbrevations();
  // The map is sorted by key, so going backwards meets the largest threshold first; forwards, 1000
  // would also catch the millions.
  for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
    const std::int64_t threshold = entry->first;
    if (number < threshold) continue;
    const std::int64_t rest = number % threshold;
    const std::int64_t whole = (number - rest) / threshold;
    // In floating point: 150 / 100 must give 1.5 (and so .2), not 1.
    std::int64_t decimal =
        RoundHalfEven(static_cast<double>(rest) / static_cast<double>(threshold / 10));
    // 1040 leaves 40, and 40 / 100 rounds to 0, so the text is "1K" and not "1.0K".
    if (decimal == 0) return fmt::format("{}{}", whole, entry->second);
    if (decimal == 10) decimal = 9;
    return fmt::format("{}.{}{}", whole, decimal, entry->second);
  }
  // Reached below 1000, and by negative numbers, which get no suffix.
  return std::to_string(number);
}

std::string AbbrevationUtility::FormatMinutes(float totalMinutes) {
  const std::int64_t minutes = RoundHalfEven(std::fmod(static_cast<double>(totalMinutes), 60.0));
  const std::int64_t hours = ToCount(std::floor(static_cast<double>(totalMinutes) / 60.0));
  if (hours > 0 && minutes > 0) return fmt::format("{}h {}m", hours, minutes);
  if (hours > 0) return fmt::format("{}h", hours);
  return fmt::format("{}m", minutes);
}

std::string AbbrevationUtility::FormatSeconds(float totalSeconds) {
  // Rounded before the split, unlike in FormatMinutes, so 59.6 becomes 60 and reads "1 minute",
  // never "60 seconds".
  const std::int64_t seconds = RoundHalfEven(totalSeconds);
  std::string minutes_part;
  std::string seconds_part;
  if (seconds >= 60) minutes_part = Plural("minute", seconds / 60);
  if (seconds % 60 > 0) seconds_part = Plural("second", seconds % 60);
  if (minutes_part.empty()) return seconds_part;
  if (seconds_part.empty()) return minutes_part;
  return minutes_part + " " + seconds_part;
}

}  // namespace hub
