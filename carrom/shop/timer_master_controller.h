#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "carrom/shop/bonus_times.h"
#include "platform/core/component.h"

namespace carrom {

using bonus::TIME_TYPE;
using bonus::TIMESTAMP_STATUS;

// The bonus cards' clocks: the moments card 1 and the first video card were claimed, kept in the
// preference store, the time since them on the device's local clock, and the free card's
// cooldown. It sits on the menu's persistent object, so the clocks run while the popup is closed
// and while the hub shows.
class TimerMasterController : public platform::Component {
 public:
  // The clocks run only while it is set.
  bool isTimeValid = true;
  std::int64_t hourlyBonusClaimedTime = 0;
  std::int64_t dailyBonusClaimedTime = 0;
  // Local moments, milliseconds since 1970-01-01 local time; none when never claimed.
  std::optional<std::int64_t> hourlyBonusDate;
  std::optional<std::int64_t> dailyBonusDate;
  std::int64_t currentDate = 0;

  void Start() override;
  void Update() override;

  void getBonusClaimedTimes();
  TIMESTAMP_STATUS checkHourlyBonusAvailable() const;
  TIMESTAMP_STATUS checkDailyBonusAvailable() const;
  void saveHourlyClaimedTime();
  void saveDailyClaimedTime();
  static std::string DisplayTime(double spanSeconds, TIME_TYPE type);

 private:
  // The stored moment of a key, its raw value into `claimed`; a damaged one is warned of and
  // counts as never.
  static std::optional<std::int64_t> ReadMoment(std::string_view key, std::int64_t& claimed);
};

}  // namespace carrom
