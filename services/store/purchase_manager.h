#pragma once

#include <functional>
#include <string>

#include "app/frame/singleton.h"
#include "services/store/purchase_outcome.h"
#include "services/store/shop_data.h"

namespace hub {

// The store front's purchase request.
//
// The desktop has no store service to buy from, so no order is ever started: the reason is
// logged and the player is told the purchase cannot be made now, and the buyer's callback is not
// called (there is no outcome). Connecting to a store, pricing the catalogue and granting paid
// orders come with the store service.
class PurchaseManager : public InstanceOF<PurchaseManager> {
 public:
  using Callback = std::function<void(PurchaseOutcome)>;

  // Buys the item by its product id; a missing item passes no id.
  void BuyShopItem(const ShopData_Item* item, Callback callback);
  virtual void BuySku(const std::string& productId, Callback callback);
};

}  // namespace hub
