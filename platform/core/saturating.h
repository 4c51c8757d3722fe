#pragma once

#include <concepts>
#include <limits>

namespace platform {

// a + b, held at the end of T's range that the exact sum would pass: a counter read from
// damaged storage may hold any value, and adding to it must neither wrap nor be undefined.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace platform
