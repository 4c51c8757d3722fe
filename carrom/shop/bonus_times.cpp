/*
 * Turns claim moments into stored text and back, and judges how much of a bonus window has passed.
 * EncodeLocalText and DecodeText are a pair: what the first writes, the second reads back as the
 * same local milliseconds. Spans are in seconds, while moments are in milliseconds, so callers
 * must convert between them.
 */
#include "carrom/shop/bonus_times.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/clock.h"

namespace carrom::bonus {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcBit = 0x4000'0000'0000'0000ULL;
// The low 62 bits hold the ticks; the two bits above them say which kind of time it is.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

std::string TwoDigits(long long value) {
  // The sign is set aside before padding, so -5 gives "-05" and not "-5".
  std::string digits = std::to_string(std::llabs(value));
  if (digits.size() < 2) digits.insert(0, "0");
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

int CardCoins(int index) {
  static constexpr int kCoins[kCardCount] = {500, 1000, 2000, 5000, 10000};
  return index >= 0 && index < kCardCount ? kCoins[index] : 0;
}

std::int64_t LocalNowMilliseconds(const platform::WallClock& clock) {
  const std::int64_t utc = clock.UnixMilliseconds();
  return utc + static_cast<std::int64_t>(clock.LocalOffsetSeconds(utc)) * 1000;
}

std::int64_t EncodeLocal(std::int64_t localMilliseconds) {
  const std::int64_t ticks = localMilliseconds * kTicksPerMillisecond + kUnixEpochTicks;
  // Local moment 0 gives 621355968000000000 with the top bit set, which reads as
  // -8602016068854775808 when signed.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalBit);
}

std::string EncodeLocalText(std::int64_t localMilliseconds) {
  return std::to_string(EncodeLocal(localMilliseconds));
}

StoredMoment DecodeText(std::string_view text, const platform::WallClock& clock) {
  if (text.empty()) return {};
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12a" parses as 12 but stops before the end, so it is
  // Damaged.
  if (error != std::errc() || stop != end) return {StoredMoment::Kind::Damaged, 0};
  if (value == 0) return {};
  const auto bits = static_cast<std::uint64_t>(value);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (ticks > kMaxTicks) return {StoredMoment::Kind::Damaged, 0};
  std::int64_t milliseconds = (ticks - kUnixEpochTicks) / kTicksPerMillisecond;
  // Only the UTC mark alone shifts the time; with the local bit set, or neither, the ticks are
  // taken as local.
  if ((bits & kLocalBit) == 0 && (bits & kUtcBit) != 0) {
    milliseconds += static_cast<std::int64_t>(clock.LocalOffsetSeconds(milliseconds)) * 1000;
  }
  return {StoredMoment::Kind::Moment, milliseconds};
}

TIMESTAMP_STATUS StatusOf(double spanSeconds, double windowSeconds) {
  if (spanSeconds == 0) return TIMESTAMP_STATUS::ZERO;
  // The size of the span counts, not its sign: with a window of 10800, a span of -10800 also gives
  // TRUE.
  return std::fabs(spanSeconds) >= windowSeconds ? TIMESTAMP_STATUS::TRUE : TIMESTAMP_STATUS::FALSE;
}

std::string DisplayTime(double spanSeconds, TIME_TYPE type) {
  const double window = type == TIME_TYPE::DAILY ? kDailyWindowSeconds : kHourlyWindowSeconds;
  // Whole seconds toward zero, as a span's components are.
  const auto left = static_cast<long long>(std::trunc(window - spanSeconds));
  // An hourly span of 3725.5 leaves 7074 whole seconds, shown as "01:57:54". A full daily window
  // shows "00:00:00", because 24 % 24 is 0. Past the window the parts turn negative: 5 seconds
  // over gives "00:00:-05".
  return TwoDigits(left / 3600 % 24) + ":" + TwoDigits(left / 60 % 60) + ":" + TwoDigits(left % 60);
}

}  // namespace carrom::bonus
