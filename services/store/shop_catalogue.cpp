/*
 * Derives from a ShopData what to register, which entries take a fetched price and whether a paid
 * id is sold, keeping no state of its own. RegisteredProducts, SetPrices and Sells each walk the
 * same seven places, the two remove-ads optionals and five lists, so a list added to one belongs
 * in the others and in PurchaseManager::GrantByProductId.
 */
#include "services/store/shop_catalogue.h"

#include <algorithm>

#include "platform/billing/price_text.h"

namespace hub::shop_catalogue {
namespace {

const std::string& BundleId(const ShopData_Bundles& bundle) {
  return bundle.sku_Id;
}
RESOURCE_TYPE BundleCost(const ShopData_Bundles& bundle) {
  return bundle.cost.type;
}
const std::string& ItemId(const ShopData_Item& item) {
  return item.sku_Id;
}
RESOURCE_TYPE ItemCost(const ShopData_Item& item) {
  return item.cost.type;
}

// Searches linearly for the first product whose definition has the entry's id; a product without a
// definition is passed over before its id is read. If that first match has no metadata the search
// does not go on, and the entry keeps its old texts.
template <typename Entry>
void PriceEntry(Entry& entry, const std::vector<platform::Product>& products) {
  const auto found =
      std::find_if(products.begin(), products.end(), [&entry](const platform::Product& product) {
        return product.definition && product.definition->id == entry.sku_Id;
      });
  if (found == products.end() || !found->metadata) return;
  entry.sku_Price = platform::PriceText(found->metadata->localizedPriceMicros);
  entry.sku_Iso = found->metadata->isoCurrencyCode;
}

template <typename Entry>
bool AnyHas(const std::vector<Entry>& entries, const std::string& productId) {
  return std::any_of(entries.begin(), entries.end(),
                     [&productId](const Entry& entry) { return entry.sku_Id == productId; });
}

}  // namespace

// With three bundles, one costing MONEY with an id, one costing MONEY without an id and one with
// another cost, only the first yields a definition. An id used in two lists yields two.
std::vector<platform::ProductDefinition> RegisteredProducts(const ShopData& data) {
  using platform::ProductType;
  std::vector<platform::ProductDefinition> definitions;
  AddMoneySkus(definitions, data.bundleItems, BundleId, BundleCost, ProductType::Consumable);
  AddMoneySkus(definitions, data.coinItems, ItemId, ItemCost, ProductType::Consumable);
  AddMoneySkus(definitions, data.skipTokenItems, ItemId, ItemCost, ProductType::Consumable);
  AddMoneySkus(definitions, data.promotionalBundles, BundleId, BundleCost, ProductType::Consumable);
  AddMoneySkus(definitions, data.seasonalBundles, BundleId, BundleCost, ProductType::Consumable);
  if (data.removeAds && !data.removeAds->sku_Id.empty()) {
    definitions.push_back({data.removeAds->sku_Id, ProductType::NonConsumable});
  }
  if (data.removeAdsBundle && !data.removeAdsBundle->sku_Id.empty()) {
    definitions.push_back({data.removeAdsBundle->sku_Id, ProductType::NonConsumable});
  }
  return definitions;
}

void SetPrice(ShopData_Item& item, const std::vector<platform::Product>& products) {
  PriceEntry(item, products);
}

void SetPrice(ShopData_Bundles& bundle, const std::vector<platform::Product>& products) {
  PriceEntry(bundle, products);
}

void SetPrices(ShopData& data, const std::vector<platform::Product>& products) {
  for (ShopData_Bundles& bundle : data.bundleItems)
    SetPrice(bundle, products);
  for (ShopData_Item& item : data.coinItems)
    SetPrice(item, products);
  for (ShopData_Item& item : data.skipTokenItems)
    SetPrice(item, products);
  for (ShopData_Bundles& bundle : data.promotionalBundles)
    SetPrice(bundle, products);
  for (ShopData_Bundles& bundle : data.seasonalBundles)
    SetPrice(bundle, products);
  if (data.removeAds) SetPrice(*data.removeAds, products);
  if (data.removeAdsBundle) SetPrice(*data.removeAdsBundle, products);
}

bool Sells(const ShopData& data, const std::string& productId) {
  // Entries without a store product hold an empty sku_Id, so an empty id would match them and an
  // order naming nothing would count as sold.
  if (productId.empty()) return false;
  // Cost plays no part: an entry priced in another resource still counts when its id matches.
  return (data.removeAds && data.removeAds->sku_Id == productId) ||
         (data.removeAdsBundle && data.removeAdsBundle->sku_Id == productId) ||
         AnyHas(data.bundleItems, productId) || AnyHas(data.coinItems, productId) ||
         AnyHas(data.skipTokenItems, productId) || AnyHas(data.promotionalBundles, productId) ||
         AnyHas(data.seasonalBundles, productId);
}

}  // namespace hub::shop_catalogue
