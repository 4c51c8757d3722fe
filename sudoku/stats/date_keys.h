#pragma once

#include <string>

#include "platform/core/clock.h"

namespace hub {

// The date as "yyyy-MM-dd", as it is given (no time-zone conversion).
std::string DateKey(const platform::DateTime& date);

// The device's UTC date, `daysBefore` days back, as "yyyy-MM-dd" (the running engine's wall
// clock). Streak days and achievement dates are UTC so that travelling does not break a streak.
std::string UtcDateKey(int daysBefore = 0);

}  // namespace hub
