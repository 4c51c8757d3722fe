#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// SHA-256 of the bytes (FIPS 180-4). Used to derive identifiers; not for passwords.
std::array<std::uint8_t, 32> Sha256(std::string_view data);

// Lower-case hexadecimal text of the bytes.
std::string HexText(const std::uint8_t* bytes, std::size_t count);

}  // namespace platform
