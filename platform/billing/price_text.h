#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Prices as exact decimals in whole millionths of the currency unit, and their texts. Texts use
// '.' whatever the process locale: prices reach the screen and the logs the same everywhere.
namespace platform {

inline constexpr std::int64_t kMicrosPerUnit = 1'000'000;

// At most two decimals, halves rounded away from zero, no trailing zeros and no thousands
// separator: 4.99 "4.99", 5.00 "5", 12.5 "12.5", 0.999 "1", -0.005 "-0.01".
std::string PriceText(std::int64_t micros);

// A plain decimal ("2.99", "12", "0.999": digits, at most one '.', at most six decimals, no sign)
// as micros; none for anything else or a value past kMaxPriceMicros.
inline constexpr std::int64_t kMaxPriceMicros = 1'000'000'000 * kMicrosPerUnit;
std::optional<std::int64_t> ParsePriceMicros(std::string_view text);

}  // namespace platform
