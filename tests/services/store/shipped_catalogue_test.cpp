// The catalogue and product table the game ships with, and what the store front makes of a
// catalogue asset that is missing or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "platform/assets/resources.h"
#include "platform/billing/test_store.h"
#include "platform/prefs/player_prefs.h"
#include "services/store/shop_catalogue.h"
#include "tests/services/store/store_fixture.h"

namespace hub::storetest {
namespace {

using platform::StoreRequestKind;

// What a grant can change in the profile, read together.
struct Profile {
  bool adRemoved;
  int undo, eraser, hint, coins;
  // The defaulted comparison covers the flag and the four counts, so a grant that moves any one of
  // them makes two snapshots differ.
  bool operator==(const Profile&) const = default;
  // Reads the live values at the moment of the call, so the snapshot to compare with has to be
  // taken before the grant.
  static Profile Now() {
    return {TQ_StatsData::AdRemoved(), TQ_StatsData::Booster_Undo(), TQ_StatsData::Booster_Eraser(),
            TQ_StatsData::Booster_Hint(), TQ_StatsData::Coins()};
  }
};

// Checks the shipped data from both ends. The ids the store front registered are compared as sets
// with the store's own table, then each entry is granted by its id and must leave a mark on the
// profile. The lists expected to be empty are checked first, because the entries gathered below
// leave them out.
TEST_F(StoreFrontTest, EveryShippedEntryIsSoldPricedAndGrantsSomethingThePlayerKeeps) {
  Boot();
  ASSERT_NE(Front()._dataSet, nullptr) << harness().logs().Dump();
  const ShopData& shop = *Front()._dataSet;
  EXPECT_TRUE(shop.dailyItems1.empty());
  EXPECT_TRUE(shop.gemItems.empty());
  EXPECT_TRUE(shop.skipTokenItems.empty()) << "a skip token would charge and grant nothing";
  ASSERT_TRUE(shop.removeAds.has_value());
  EXPECT_EQ(shop.removeAds->sku_Id, "kivanta.remove_ads");
  EXPECT_EQ(shop.removeAds->reward.type, RESOURCE_TYPE::REMOVEAD);
  ASSERT_TRUE(shop.removeAdsBundle.has_value());
  EXPECT_FALSE(shop.promotionalBundles.empty());
  EXPECT_FALSE(shop.seasonalBundles.empty());
  EXPECT_FALSE(shop.coinItems.empty());
  EXPECT_FALSE(shop.bundleItems.empty());

  // The store's table and the catalogue name the same products.
  std::set<std::string> registered;
  for (const platform::ProductDefinition& definition : Front()._defs)
    registered.insert(definition.id);
  std::set<std::string> sold;
  for (const platform::product_table::Entry& product : Store().products())
    sold.insert(product.id);
  EXPECT_EQ(registered, sold);
  // A set drops repeats, so equal sizes show that no id was registered twice: three definitions
  // with two distinct ids would give 2 against 3.
  EXPECT_EQ(registered.size(), Front()._defs.size()) << "each product once";

  struct Entry {
    std::string id, price, iso;
  };
  // Dereferencing the two optionals is sound here because the assertions above end the test when
  // either is empty. The remove-ads entry stays first: its reward is a flag, and a flag already
  // set by an earlier bundle could show no change.
  std::vector<Entry> entries{
      {shop.removeAds->sku_Id, shop.removeAds->sku_Price, shop.removeAds->sku_Iso},
      {shop.removeAdsBundle->sku_Id, shop.removeAdsBundle->sku_Price,
       shop.removeAdsBundle->sku_Iso}};
  for (const auto* list : {&shop.bundleItems, &shop.promotionalBundles, &shop.seasonalBundles}) {
    for (const ShopData_Bundles& bundle : *list)
      entries.push_back({bundle.sku_Id, bundle.sku_Price, bundle.sku_Iso});
  }
  for (const ShopData_Item& item : shop.coinItems)
    entries.push_back({item.sku_Id, item.sku_Price, item.sku_Iso});
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.id);
    EXPECT_TRUE(registered.contains(entry.id));
    EXPECT_FALSE(entry.price.empty());
    EXPECT_EQ(entry.iso, "USD");
    // Grants pile up in one profile over the loop, so the snapshot is taken afresh for each entry
    // and not once before the loop.
    const Profile before = Profile::Now();
    Front().GrantByProductId(entry.id);
    EXPECT_NE(Profile::Now(), before);
  }
}

// Each case starts a new engine with the search roots pointed at a temporary folder, and expects a
// null catalogue, one log line and the reason in the log. The last part then boots the whole frame
// with no catalogue.
TEST_F(StoreFrontTest, ACatalogueAssetThatIsMissingOrDamagedLeavesAStoreThatSellsNothing) {
  const kvtest::TempDir assets;
  std::filesystem::create_directories(assets.path() + "/store");
  const struct {
    const char* name;
    const char* text;  // null: no asset
    const char* reason;
  } cases[] = {
      {"missing", nullptr, "it is missing"},
      {"not JSON", "{\"removeAds\": ", "cannot be read"},
      {"a member of the wrong kind", R"({"coinItems": {"sku_Id": "x"}})", "wrong kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = assets.path() + "/" + std::string(ShopData::kAssetPath);
    // Clears the file the previous case wrote. On the first pass there is none, which remove
    // reports by returning false and not as an error.
    std::filesystem::remove(path);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the engine can read the file.
    if (c.text != nullptr) std::ofstream(path) << c.text;
    // The damaged asset is found first; a missing one is missing everywhere.
    std::vector<std::string> roots{assets.path()};
    if (c.text != nullptr) {
      for (const std::string& root : platform::Resources::DefaultSearchRoots())
        roots.push_back(root);
    }
    // Set before the engine starts, so that nothing in the new run can look the catalogue up under
    // the default roots first.
    platform::Resources::SetSearchRoots(roots);
    StartEngine();
    EXPECT_EQ(ShopData::Shared(), nullptr);
    // Put back straight after the first read, so neither the next case nor the final Boot inherits
    // the temporary root.
    platform::Resources::ResetSearchRoots();
    EXPECT_TRUE(harness().logs().Has("The shop catalogue store/shop_data.json cannot be read ("))
        << harness().logs().Dump();
    EXPECT_TRUE(harness().logs().Has(c.reason)) << harness().logs().Dump();
    EXPECT_EQ(harness().logs().Count("The shop catalogue"), 1) << "read once a run";
    // The default roots are back by now, so a second read could find the shipped file. Null here
    // shows that the failed result is kept for the run.
    EXPECT_EQ(ShopData::Shared(), nullptr);
  }
  // Start-up with no catalogue registers nothing.
  Boot(std::shared_ptr<ShopData>());
  // Boot was given an optional that holds a null pointer, which replaces the frame's catalogue;
  // passing no argument would have left the shipped one in place. Comparing the whole list also
  // rules out any other debug line during start-up.
  EXPECT_EQ(debugLines, (std::vector<std::string>{"ShopData is null; aborting FetchProducts."}));
  EXPECT_EQ(Store().Count(StoreRequestKind::FetchProducts), 0);
}

}  // namespace
}  // namespace hub::storetest

namespace hub::storetest {
namespace {

TEST(ShopEntryTest, DerivedValuesOfItemsAndBundles) {
  ShopData_Item item;
  EXPECT_FALSE(item.HasSKU());
  EXPECT_FALSE(item.IsOnSale());
  EXPECT_EQ(item.reward.type, RESOURCE_TYPE::FREE) << "a new item starts with empty records";
  item.sku_Id = "x";
  item.salePercent = 0.5f;
  item.saleDays = 2;
  item.saleHours = 5;
  EXPECT_TRUE(item.HasSKU());
  EXPECT_TRUE(item.IsOnSale());
  // 2 days are 172800 seconds and 5 hours are 18000, together 190800.
  EXPECT_EQ(item.SaleDurationSeconds(), 190800.0f);

  ShopData_Bundles bundle;
  EXPECT_TRUE(bundle.rewardBundles.empty());
  // A negative percentage counts as no sale, just like the zero of a new item.
  bundle.salePercent = -1;
  EXPECT_FALSE(bundle.IsOnSale());
  // Counted in single precision: 2^24 + 1 days is 2^24 days there.
  bundle.saleDays = (1 << 24) + 1;
  // A float holds 24 significant bits, so 16777217 days round to 16777216 before the
  // multiplication. Multiplying in double and rounding at the end would give a result 131072
  // seconds higher, the next float up, and the exact comparison would fail.
  EXPECT_EQ(bundle.SaleDurationSeconds(), 16777216.0f * 86400.0f);
}

}  // namespace
}  // namespace hub::storetest
