#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/rewards/resource_item.h"
#include "platform/json/fields.h"

namespace hub {

// A catalogue item of the store front: what it grants, what it costs (a MONEY cost marks a
// real-money product) and its store product id. The price texts are written from the store.
// The display and sale fields are catalogue data for shop screens.
struct ShopData_Item {
  ResourceItem reward;
  ResourceItem cost;
  std::string text_info;
  bool isBestValue = false;
  bool isMostPopular = false;
  float salePercent = 0;
  int saleDays = 0;
  int saleHours = 0;
  std::string sku_key;
  std::string sku_Id;
  std::string sku_Price;
  std::string sku_Iso;
  KV_FIELDS(reward, cost, text_info, isBestValue, isMostPopular, salePercent, saleDays, saleHours,
            sku_key, sku_Id, sku_Price, sku_Iso)

  float SaleDurationSeconds() const;
  bool HasSKU() const { return !sku_Id.empty(); }
  bool IsOnSale() const { return salePercent > 0; }
};

// A catalogue bundle: what it grants, in list order, and the same price and sale data as an
// item.
struct ShopData_Bundles {
  std::vector<ResourceItem> rewardBundles;
  ResourceItem cost;
  std::string text_title;
  std::string text_info;
  int valueMultiple = 0;
  bool isBestValue = false;
  bool isMostPopular = false;
  bool hasTimer = false;
  float timerDuration = 0;
  float salePercent = 0;
  int saleDays = 0;
  int saleHours = 0;
  std::string sku_key;
  std::string sku_Id;
  std::string sku_Price;
  std::string sku_Iso;
  KV_FIELDS(rewardBundles, cost, text_title, text_info, valueMultiple, isBestValue, isMostPopular,
            hasTimer, timerDuration, salePercent, saleDays, saleHours, sku_key, sku_Id, sku_Price,
            sku_Iso)

  float SaleDurationSeconds() const;
  bool HasSKU() const { return !sku_Id.empty(); }
  bool IsOnSale() const { return salePercent > 0; }
};

// The store front's catalogue, a designer-made asset. The remove-ads item and bundle may be
// missing; dailyItems1 and gemItems are neither registered, priced nor granted.
struct ShopData {
  static constexpr std::string_view kAssetPath = "store/shop_data.json";

  std::optional<ShopData_Item> removeAds;
  std::optional<ShopData_Bundles> removeAdsBundle;
  std::vector<ShopData_Bundles> bundleItems;
  std::vector<ShopData_Item> dailyItems1;
  std::vector<ShopData_Item> gemItems;
  std::vector<ShopData_Item> coinItems;
  std::vector<ShopData_Bundles> promotionalBundles;
  std::vector<ShopData_Bundles> seasonalBundles;
  std::vector<ShopData_Item> skipTokenItems;
  KV_FIELDS(removeAds, removeAdsBundle, bundleItems, dailyItems1, gemItems, coinItems,
            promotionalBundles, seasonalBundles, skipTokenItems)

  // The catalogue in its asset's text form; none (the reason in `error`) when the text is not
  // one.
  static std::optional<ShopData> Read(std::string_view text, std::string& error);
  // The packaged asset's run-time copy, read once a run and shared, so the prices written into
  // it reach every reader. Null when the asset is missing or cannot be read (an error line).
  static std::shared_ptr<ShopData> Shared();
};

}  // namespace hub
