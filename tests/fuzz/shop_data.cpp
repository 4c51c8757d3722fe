// The store front's catalogue, a packaged asset that a damaged install can change, read once a
// run and taken through the store front's start-up over the test store and its packaged product
// table: registration, the fetch and the prices written back. Whatever the bytes: a catalogue
// that reads registers only products it grants and prices every entry the store sells at the
// store's price; one that does not registers and fetches nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/billing/price_text.h"
#include "platform/billing/test_store.h"
#include "platform/core/game_object.h"
#include "services/store/purchase_manager.h"
#include "services/store/shop_catalogue.h"
#include "services/store/shop_data.h"
#include "tests/fuzz/support/fuzz_run.h"
#include "tests/support/temp_dir.h"

namespace {

// One asset folder for the process, holding the input as the catalogue, searched before the
// packaged assets (the product table).
const std::string& InputFile() {
  static const kvtest::TempDir folder;
  static const std::string input = folder.File(std::string(hub::ShopData::kAssetPath));
  static const bool rooted = [] {
    kvfuzz::WriteFile(input, "{}");
    std::vector<std::string> roots{folder.path()};
    for (const std::string& root : platform::Resources::DefaultSearchRoots())
      roots.push_back(root);
    platform::Resources::SetSearchRoots(roots);
    return true;
  }();
  (void)rooted;
  return input;
}

// Each entry the store sells carries the store's price.
template <typename Entry>
void CheckPrice(const Entry& entry, const std::vector<platform::Product>& products) {
  for (const platform::Product& product : products) {
    if (!product.definition || product.definition->id != entry.sku_Id) continue;
    kvfuzz::Check(entry.sku_Price == platform::PriceText(product.metadata->localizedPriceMicros) &&
                      entry.sku_Iso == product.metadata->isoCurrencyCode,
                  "a sold entry carries the store's price");
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kvfuzz::Check;
  const std::string text(kvfuzz::AsText(data, size));
  kvfuzz::WriteFile(InputFile(), text);
  std::string error;
  const bool reads = hub::ShopData::Read(text, error).has_value();
  Check(reads || !error.empty(), "a refused catalogue says why");

  kvfuzz::FuzzRun run;
  auto owned = std::make_unique<platform::TestStore>(run.engine(),
                                                     platform::TestStoreSettings{run.dataDir()});
  platform::TestStore& store = *owned;
  run.engine().AddService<platform::StoreService>(std::move(owned));
  const std::shared_ptr<hub::ShopData> shop = hub::ShopData::Shared();
  Check((shop != nullptr) == reads, "the loader reads what the reader reads");
  auto* front = platform::CreateGameObject("StoreFront")->AddComponent<hub::PurchaseManager>();
  front->_dataSet = shop;
  run.StepUntil([front] { return front->_products.has_value(); }, 10);
  if (shop == nullptr) {
    Check(front->_defs.empty() && store.Count(platform::StoreRequestKind::FetchProducts) == 0,
          "no catalogue, nothing registered");
    return 0;
  }
  Check(front->_defs == hub::shop_catalogue::RegisteredProducts(*shop), "start-up's registration");
  for (const platform::ProductDefinition& definition : front->_defs) {
    Check(hub::shop_catalogue::Sells(*shop, definition.id), "only products it grants");
  }
  Check(front->_products.has_value(), "the registered products were fetched");
  const std::vector<platform::Product>& products = *front->_products;
  for (const auto* list : {&shop->bundleItems, &shop->promotionalBundles, &shop->seasonalBundles}) {
    for (const hub::ShopData_Bundles& bundle : *list)
      CheckPrice(bundle, products);
  }
  for (const auto* list : {&shop->coinItems, &shop->skipTokenItems}) {
    for (const hub::ShopData_Item& item : *list)
      CheckPrice(item, products);
  }
  if (shop->removeAds) CheckPrice(*shop->removeAds, products);
  if (shop->removeAdsBundle) CheckPrice(*shop->removeAdsBundle, products);
  return 0;
}
