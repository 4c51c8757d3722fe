#pragma once

#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace PlovanSDK {

// A date and time as the backend writes them: "yyyy-MM-dd HH:mm:ss", with a "T" in place of the
// space, or the date alone. Text that does not read gives the earliest representable date and
// time, 0001-01-01 00:00:00.
platform::DateTime ParseDateTimeOrEarliest(std::string_view text);

// "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss" of a date and time (Gregorian, as it stands).
std::string DateText(const platform::DateTime& date);
std::string DateTimeText(const platform::DateTime& date);

}  // namespace PlovanSDK
