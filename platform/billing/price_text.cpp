#include "platform/billing/price_text.h"

namespace platform {

std::string PriceText(std::int64_t micros) {
  constexpr std::int64_t kMicrosPerCent = kMicrosPerUnit / 100;
  const bool negative = micros < 0;
  // In unsigned arithmetic, so the most negative value has a magnitude too.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(micros) : static_cast<std::uint64_t>(micros);
  const std::uint64_t cents = (magnitude + kMicrosPerCent / 2) / kMicrosPerCent;
  std::string text = std::to_string(cents / 100);
  const std::uint64_t fraction = cents % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return negative && cents != 0 ? "-" + text : text;
}

std::optional<std::int64_t> ParsePriceMicros(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || decimals.size() > 6) return std::nullopt;
  if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
  std::int64_t units = 0;
  for (const char digit : whole) {
    if (digit < '0' || digit > '9') return std::nullopt;
    units = units * 10 + (digit - '0');
    if (units > kMaxPriceMicros / kMicrosPerUnit) return std::nullopt;
  }
  std::int64_t fraction = 0;
  std::int64_t scale = kMicrosPerUnit;
  for (const char digit : decimals) {
    if (digit < '0' || digit > '9') return std::nullopt;
    scale /= 10;
    fraction += (digit - '0') * scale;
  }
  const std::int64_t micros = units * kMicrosPerUnit + fraction;
  if (micros > kMaxPriceMicros) return std::nullopt;
  return micros;
}

}  // namespace platform
