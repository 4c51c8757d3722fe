#pragma once

#include <string>
#include <vector>

#include "app/profile/tq_global.h"
#include "platform/billing/store_service.h"
#include "services/store/shop_data.h"

// The store front's rules over its catalogue that need no store: which entries it registers
// with the store, how it writes the store's prices into them, and which entries a product id
// grants.
namespace hub::shop_catalogue {

// Appends a definition for each real-money entry of the list, in list order: a MONEY cost and a
// product id. The same id in two entries is appended twice.
template <typename T, typename IdOf, typename CostTypeOf>
void AddMoneySkus(std::vector<platform::ProductDefinition>& definitions,
                  const std::vector<T>& items, IdOf idOf, CostTypeOf costTypeOf,
                  platform::ProductType type) {
  for (const T& item : items) {
    const std::string& id = idOf(item);
    if (costTypeOf(item) != RESOURCE_TYPE::MONEY || id.empty()) continue;
    TQ_Global::DebugLog("_SKU_id: " + id);
    definitions.push_back({id, type});
  }
}

// What start-up registers, in its order: the bundles, coin items, skip-token items,
// promotional and seasonal bundles as consumables (real-money entries only), then the
// remove-ads item and bundle, whatever their cost, as non-consumables when they have an id.
std::vector<platform::ProductDefinition> RegisteredProducts(const ShopData& data);

// The first product of the entry's id, with its metadata, writes the entry's price texts: the
// price with at most two decimals and '.', and the currency code ("" when the store gives none).
// Without one the entry keeps its texts.
void SetPrice(ShopData_Item& item, const std::vector<platform::Product>& products);
void SetPrice(ShopData_Bundles& bundle, const std::vector<platform::Product>& products);
// Every entry that registration lists, non-money ones included.
void SetPrices(ShopData& data, const std::vector<platform::Product>& products);

// Whether a paid product id grants anything: an entry of the remove-ads item or bundle, the
// bundles, coin and skip-token items, or the promotional and seasonal bundles has it.
bool Sells(const ShopData& data, const std::string& productId);

}  // namespace hub::shop_catalogue
