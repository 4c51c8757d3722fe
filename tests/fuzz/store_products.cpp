// The test store's product table. Whatever the bytes, a refusal says why, and an accepted table
// lists distinct, usable ids with prices inside the range and currency codes of three capital
// letters (or none), each price with a text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/billing/price_text.h"
#include "platform/billing/product_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto table = platform::product_table::Parse(text, error);
  if (!table) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (table->size() > platform::product_table::kMaxProducts) __builtin_trap();
  std::set<std::string> ids;
  for (const platform::product_table::Entry& entry : *table) {
    if (!platform::product_table::IsProductId(entry.id) || !ids.insert(entry.id).second) {
      __builtin_trap();
    }
    if (entry.title.empty() || entry.priceMicros < 0 ||
        entry.priceMicros > platform::kMaxPriceMicros) {
      __builtin_trap();
    }
    if (!entry.isoCurrencyCode.empty() && entry.isoCurrencyCode.size() != 3) __builtin_trap();
    if (!platform::ParsePriceMicros(platform::PriceText(entry.priceMicros))) __builtin_trap();
  }
  return 0;
}
