#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The test store's product table: the products it sells, authored as data (a packaged asset):
//
//   {"products": [{"id": "kivanta.remove_ads", "title": "Remove Ads", "price": "2.99",
//                  "isoCurrencyCode": "USD"}]}
//
// Prices are exact decimal texts ("2.99", "5", "0.999"), kept as whole micros; the currency code
// is three capital letters or left out.
namespace platform::product_table {

inline constexpr const char* kAssetPath = "store/test_store_products.json";
inline constexpr std::size_t kMaxProducts = 1000;
inline constexpr std::size_t kMaxTextBytes = 200;

struct Entry {
  std::string id;
  std::string title;
  std::int64_t priceMicros = 0;
  std::string isoCurrencyCode;
  bool operator==(const Entry&) const = default;
};

// The table, or none with the reason in `error`: text that is not a table, an entry without an
// id (letters, digits, '.', '_' and '-') or a title, a price that is not a plain decimal, a
// currency code that is not three capital letters, an id listed twice, or too many entries.
std::optional<std::vector<Entry>> Parse(std::string_view text, std::string& error);

// Whether the text can name a product: 1 to kMaxTextBytes letters, digits, '.', '_' and '-'.
bool IsProductId(std::string_view id);

}  // namespace platform::product_table
