#include "sdk/core/hashing.h"

#include <fmt/format.h>

namespace PlovanSDK {

std::int32_t Hash32(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<std::int32_t>(hash);
}

std::uint32_t AbsoluteValue(std::int32_t value) {
  // Negating in unsigned arithmetic is defined for every value, the smallest one included.
  const auto bits = static_cast<std::uint32_t>(value);
  return value < 0 ? 0u - bits : bits;
}

std::string Hex8(std::uint32_t value) {
  return fmt::format("{:08x}", value);
}

}  // namespace PlovanSDK
