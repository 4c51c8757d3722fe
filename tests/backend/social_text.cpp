/*
 * Formats dates in UTC and measures UTF-8 text for the social actions, without keeping any state.
 */
#include "tests/backend/social_text.h"

#include <ctime>

#include <fmt/format.h>

namespace kvtest::backend {

std::string DateTimeText(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  // "é" is 0xC3 0xA9: the first byte counts, the second masks to 0x80 and does not.
  for (const char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace kvtest::backend
