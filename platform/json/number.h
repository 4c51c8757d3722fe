#pragma once

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/json/json.h"

namespace platform::json::detail {

// Reads a whole number that fits T. A JSON number written with a zero fraction (3.0) counts as
// whole; a real fraction, a value out of T's range or any non-number does not.
template <class T>
requires(std::is_integral_v<T> &&
         !std::is_same_v<T, bool>) bool ReadWholeNumber(const JsonValue& in, T& out) {
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  if (in.is_number_integer()) {
    const auto value = in.get<std::int64_t>();
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
  if (in.is_number_float()) {
    const double value = in.get<double>();
    if (!std::isfinite(value) || value != std::trunc(value)) return false;
    // 2^digits is exact in a double, so the bounds compare without rounding.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -limit : 0.0;
    if (value < lowest || value >= limit) return false;
    out = static_cast<T>(value);
    return true;
  }
  return false;
}

// JSON numbers for floating fields. JSON has no NaN or infinity: those are written as 0 so the
// text stays readable by every reader. A float is written in the shortest form that reads back
// to the same float.
JsonValue FloatToJson(float value);
JsonValue DoubleToJson(double value);

}  // namespace platform::json::detail
