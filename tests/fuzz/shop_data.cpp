// The store front's catalogue asset, read and taken through start-up's registration and the
// pricing of a fetch that sells every registered product. Whatever the bytes, a refusal says
// why; an accepted catalogue registers only products it sells, and every entry priced gets a
// price text that reads as a plain decimal.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/billing/price_text.h"
#include "services/store/shop_catalogue.h"
#include "services/store/shop_data.h"

namespace {

template <typename Entry>
void CheckPriced(const Entry& entry) {
  if (entry.sku_Price.empty()) return;
  if (!platform::ParsePriceMicros(entry.sku_Price)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<hub::ShopData> shop = hub::ShopData::Read(text, error);
  if (!shop) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const std::vector<platform::ProductDefinition> registered =
      hub::shop_catalogue::RegisteredProducts(*shop);
  std::vector<platform::Product> products;
  std::int64_t price = 0;
  for (const platform::ProductDefinition& definition : registered) {
    if (definition.id.empty() || !hub::shop_catalogue::Sells(*shop, definition.id)) {
      __builtin_trap();
    }
    price = (price * 31 + 4'990'000) % platform::kMaxPriceMicros;
    products.push_back({definition, platform::ProductMetadata{"", price, "USD"}});
  }
  // Cleared first, so what a coin item holds afterwards is what the store's price wrote.
  for (hub::ShopData_Item& item : shop->coinItems)
    item.sku_Price.clear();
  hub::shop_catalogue::SetPrices(*shop, products);
  for (const hub::ShopData_Item& item : shop->coinItems)
    CheckPriced(item);
  for (const auto* list : {&shop->bundleItems, &shop->promotionalBundles, &shop->seasonalBundles}) {
    for (const hub::ShopData_Bundles& bundle : *list) {
      (void)bundle.SaleDurationSeconds();
      (void)bundle.IsOnSale();
    }
  }
  return 0;
}
