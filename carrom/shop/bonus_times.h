#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class WallClock;
}

// The bonus cards' clock arithmetic. Claim moments are stored as signed 64-bit date values in
// decimal text: 100 ns ticks since 0001-01-01 00:00 with the top bit marking a local time (so a
// stored local moment reads negative); "0" or nothing means never. In memory a moment is the
// local time in milliseconds since 1970-01-01, so spans are plain differences.
namespace carrom::bonus {

enum class TIMESTAMP_STATUS { ZERO = 0, TRUE = 1, FALSE = 2 };
enum class TIME_TYPE { DAILY = 0, HOURLY = 1 };

inline constexpr double kHourlyWindowSeconds = 3 * 3600.0;
inline constexpr double kDailyWindowSeconds = 24 * 3600.0;
inline constexpr int kCardCount = 5;

// The coins of card 0..4: 500, 1000, 2000, 5000, 10000.
int CardCoins(int index);

// The local moment now, milliseconds since 1970-01-01 in local time.
std::int64_t LocalNowMilliseconds(const platform::WallClock& clock);

// A local moment as its stored 64-bit value, and that value's decimal text.
std::int64_t EncodeLocal(std::int64_t localMilliseconds);
std::string EncodeLocalText(std::int64_t localMilliseconds);

// How a stored text reads.
struct StoredMoment {
  enum class Kind { Never, Moment, Damaged };
  Kind kind = Kind::Never;
  std::int64_t localMilliseconds = 0;
};
// "0" and "" read Never; a whole number out of the date range or any other text, Damaged. A value
// marked UTC (the second bit alone) is moved to local time by the clock's offset.
StoredMoment DecodeText(std::string_view text, const platform::WallClock& clock);

TIMESTAMP_STATUS StatusOf(double spanSeconds, double windowSeconds);

// The time left of the window after a span, as hours:minutes:seconds components with at least
// two digits each (the hours wrap at a day, as a span's hour component does).
std::string DisplayTime(double spanSeconds, TIME_TYPE type);

}  // namespace carrom::bonus
