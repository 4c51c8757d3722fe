#pragma once

#include <string>

#include "app/rewards/resource_item.h"

namespace hub {

// A catalogue item of the store front: what it grants, what it costs (a MONEY cost marks a
// real-money product) and its store product id. The price texts are written from the store.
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

  bool HasSKU() const { return !sku_Id.empty(); }
};

}  // namespace hub
