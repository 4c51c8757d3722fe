#include "services/store/purchase_manager.h"

#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/log.h"

namespace hub {

void PurchaseManager::BuyShopItem(const ShopData_Item* item, Callback callback) {
  BuySku(item != nullptr ? item->sku_Id : std::string(), std::move(callback));
}

void PurchaseManager::BuySku(const std::string& productId, Callback /*callback*/) {
  // Without a store the order never starts, so there is no outcome to report to the buyer.
  platform::Log::Warningf(
      "PurchaseManager: no store service on this platform; the purchase of \"{}\" is cancelled",
      productId);
  if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
    toasts->ShowToast("Something went wrong, please try later!", TOAST_COLOR::BLACK);
  }
}

}  // namespace hub
