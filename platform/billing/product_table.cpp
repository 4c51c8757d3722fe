#include "platform/billing/product_table.h"

#include <set>

#include "platform/billing/price_text.h"
#include "platform/json/record.h"

namespace platform::product_table {
namespace {

struct StoredEntry {
  std::string id;
  std::string title;
  std::string price;
  std::string isoCurrencyCode;
  KV_FIELDS(id, title, price, isoCurrencyCode)
};

struct StoredTable {
  std::vector<StoredEntry> products;
  KV_FIELDS(products)
};

bool IsCurrencyCode(std::string_view code) {
  if (code.empty()) return true;
  if (code.size() != 3) return false;
  for (const char c : code) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

}  // namespace

bool IsProductId(std::string_view id) {
  if (id.empty() || id.size() > kMaxTextBytes) return false;
  for (const char c : id) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

std::optional<std::vector<Entry>> Parse(std::string_view text, std::string& error) {
  const std::optional<StoredTable> table = json::FromJson<StoredTable>(text, error);
  if (!table) return std::nullopt;
  if (table->products.size() > kMaxProducts) {
    error = "it lists more than " + std::to_string(kMaxProducts) + " products";
    return std::nullopt;
  }
  std::vector<Entry> entries;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < table->products.size(); ++i) {
    const StoredEntry& stored = table->products[i];
    const std::string where = "product " + std::to_string(i + 1);
    if (!IsProductId(stored.id)) {
      error = where + " has no usable id";
      return std::nullopt;
    }
    if (stored.title.empty() || stored.title.size() > kMaxTextBytes) {
      error = where + " has no usable title";
      return std::nullopt;
    }
    const std::optional<std::int64_t> price = ParsePriceMicros(stored.price);
    if (!price) {
      error = where + " has a price that is not a plain decimal";
      return std::nullopt;
    }
    if (!IsCurrencyCode(stored.isoCurrencyCode)) {
      error = where + " has a currency code that is not three capital letters";
      return std::nullopt;
    }
    if (!ids.insert(stored.id).second) {
      error = where + " repeats the id " + stored.id;
      return std::nullopt;
    }
    entries.push_back({stored.id, stored.title, *price, stored.isoCurrencyCode});
  }
  return entries;
}

}  // namespace platform::product_table
