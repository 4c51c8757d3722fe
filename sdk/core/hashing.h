#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PlovanSDK {

// A 32-bit hash of the text's bytes (FNV-1a), read as a signed 32-bit number.
std::int32_t Hash32(std::string_view text);

// |value| without overflow: the smallest 32-bit number, -2147483648, gives 2147483648.
std::uint32_t AbsoluteValue(std::int32_t value);

// The value as 8 lower-case hexadecimal digits.
std::string Hex8(std::uint32_t value);

}  // namespace PlovanSDK
