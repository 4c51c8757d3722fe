#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/billing/store_service.h"
#include "platform/core/routine.h"
#include "services/store/purchase_outcome.h"
#include "services/store/shop_catalogue.h"
#include "services/store/shop_data.h"

namespace hub {

// The store front: sells the catalogue's real-money products through the platform's store
// service. It connects once when it starts, registers the catalogue's products and writes the
// store's prices into the catalogue; it buys by product id behind the "Loading.." overlay,
// grants every catalogue entry of a paid product id through RewardsManager and tells the buyer
// one outcome. It sits on the persistent managers object, so a report arriving in any scene
// (an order delivered again at the next start lands in the splash) finds it.
//
// A paid order is granted, the preferences are saved, and only then is the order confirmed: a
// game killed in between gets the order again and grants it then, and no confirmed order can
// have lost its grant. A paid order that names no product of the catalogue is a failure: it is
// neither granted nor confirmed (the store refunds it in time).
class PurchaseManager : public InstanceOF<PurchaseManager> {
 public:
  using Callback = std::function<void(PurchaseOutcome)>;

  std::shared_ptr<ShopData> _dataSet;  // may be missing
  platform::StoreController* m_StoreController = nullptr;
  std::vector<platform::ProductDefinition> _defs;
  std::optional<std::vector<platform::Product>> _products;  // none until the first fetch
  Callback _callback;
  bool _isPurchasing = false;

  void Start() override;
  void OnDestroy() override;

  // Buys the item (or bundle) by its product id; a missing one passes no id.
  void BuyShopItem(const ShopData_Item* item, Callback callback);
  void BuyShopBundle(const ShopData_Bundles* bundle, Callback callback);
  // Starts a purchase. Without a store controller the player is told to try later, and without
  // a product id that the product is unavailable; neither calls the callback. Otherwise the
  // callback replaces any held one (whose caller then hears nothing).
  void BuySku(const std::string& productId, Callback callback);
  // Grants every catalogue entry of the id, then tells the player the purchase succeeded.
  void GrantByProductId(const std::string& productId);
  // Calls the held callback with the outcome and drops it.
  void SendAction(PurchaseOutcome outcome);
  // The product id of the order's first cart item; empty when there is none.
  static std::string GetProductIdFromOrder(const platform::Order& order);

  void AddProduct(const std::string& productId, platform::ProductType type);
  template <typename T, typename IdOf, typename CostTypeOf>
  void AddMoneySkus(const std::vector<T>& items, IdOf idOf, CostTypeOf costTypeOf,
                    platform::ProductType type) {
    shop_catalogue::AddMoneySkus(_defs, items, idOf, costTypeOf, type);
  }
  void SetPrice(ShopData_Item& item) const;
  void SetPrice(ShopData_Bundles& bundle) const;

  // Start-up across frames: the controller, the connection, then registration and the fetch.
  platform::Routine InitializeIAP();

  // The store's reports.
  void OnProductsFetched(const std::vector<platform::Product>& products);
  void OnProductsFetchFailed(const platform::ProductsFetchFailure& failure);
  void OnStoreDisconnected(const platform::StoreError& failure);
  void OnPurchasePending(const platform::Order& order);
  void OnPurchaseConfirmed(const platform::Order& order);
  void OnPurchaseFailed(const platform::Order& order);

 private:
  void SubscribeReports();
  void UnsubscribeReports();
  void ReportFailedOrder(const platform::Order& order);
  // Drops the purchase in progress and tells its caller, if one is held.
  void FinishPurchase(PurchaseOutcome outcome);

  platform::StoreController* subscribed_ = nullptr;
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace hub
