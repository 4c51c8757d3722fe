/*
 * Takes a store purchase from connection through grant to the buyer's callback. Start runs
 * InitializeIAP, which subscribes the report handlers, connects and requests the products; after
 * that the store controller's reports drive the code. BuySku stores the callback and sets
 * _isPurchasing, OnPurchasePending grants and confirms the order, and OnPurchaseConfirmed or
 * OnPurchaseFailed ends the purchase through FinishPurchase. The pending and confirmed handlers
 * test _isPurchasing because an order can also arrive with no buyer waiting.
 */
#include "services/store/purchase_manager.h"

#include <fmt/format.h>

#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "app/ui_services/loading_views.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/enum_name.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/prefs/player_prefs.h"

namespace hub {
namespace {

constexpr const char* kSuccessText = "Purchase Success!";
constexpr const char* kFailedText = "Purchase Failed!";

// A notice to the player; in a scene without the toast manager it is skipped with a warning.
void Notify(const std::string& message, TOAST_COLOR color) {
  if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
    toasts->ShowToast(message, color);
    return;
  }
  platform::Log::Warningf("PurchaseManager: no toast manager is present; \"{}\" is not shown",
                          message);
}

void ShowLoading(const std::string& text) {
  if (View_JustLoading* loading = View_JustLoading::instance.Get()) {
    loading->Show(text);
    return;
  }
  platform::Log::Warning("PurchaseManager: no loading overlay is present; none is shown");
}

void HideLoading() {
  if (View_JustLoading* loading = View_JustLoading::instance.Get()) {
    loading->Hide();
    return;
  }
  platform::Log::Warning("PurchaseManager: no loading overlay is present to hide");
}

// Visits every match instead of stopping at the first, so two entries of the same id are both
// granted. fn must not add or remove entries, which would invalidate the loop. An empty id would
// match entries that have none; OnPurchasePending keeps it out by asking Sells first.
template <typename Entry>
void ForEachOfId(std::vector<Entry>& entries, const std::string& productId,
                 const std::function<void(Entry&)>& fn) {
  for (Entry& entry : entries) {
    if (entry.sku_Id == productId) fn(entry);
  }
}

}  // namespace

void PurchaseManager::Start() {
  StartCoroutine(InitializeIAP());
}

void PurchaseManager::OnDestroy() {
  UnsubscribeReports();
}

void PurchaseManager::UnsubscribeReports() {
  for (const std::function<void()>& unsubscribe : unsubscribe_)
    unsubscribe();
  unsubscribe_.clear();
  subscribed_ = nullptr;
}

// Start-up.

platform::Routine PurchaseManager::InitializeIAP() {
  platform::StoreService* store = platform::StoreService::Find();
  if (store == nullptr) {
    platform::Log::Warning("PurchaseManager: no store service is present; nothing can be bought");
    co_return;
  }
  m_StoreController = &store->Controller();
  // Subscribed before connecting, so a report raised while the connection is being made already
  // has a handler.
  SubscribeReports();
  const platform::StoreConnection connection = m_StoreController->Connect();
  co_await connection;
  if (connection.Error()) {
    TQ_Global::DebugLog("IAP Connect failed: " + connection.Error()->message);
    co_return;
  }
  if (_dataSet == nullptr) {
    TQ_Global::DebugLog("ShopData is null; aborting FetchProducts.");
    co_return;
  }
  _defs = shop_catalogue::RegisteredProducts(*_dataSet);
  m_StoreController->FetchProducts(_defs);
}

// Attaches the six handlers once per controller: a repeated call for the same one returns at once,
// since doubled handlers would grant a pending order twice. A different controller first drops the
// old subscriptions.
void PurchaseManager::SubscribeReports() {
  platform::StoreController* controller = m_StoreController;
  if (controller == nullptr || controller == subscribed_) return;
  UnsubscribeReports();
  subscribed_ = controller;
  const platform::Handle<PurchaseManager> self(this);
  // Each report reaches this store front while it lives; the subscription ends with it.
  auto subscribe = [&](auto& event, auto handler) {
    using Event = std::remove_reference_t<decltype(event)>;
    const typename Event::Id id = event.Subscribe([self, handler](const auto& report) {
      if (PurchaseManager* manager = self.Get()) (manager->*handler)(report);
    });
    // Keeps a reference to the controller's event, so the controller must still exist when
    // UnsubscribeReports runs these closures; id is copied because the local ends with this call.
    unsubscribe_.push_back([&event, id] { event.Unsubscribe(id); });
  };
  subscribe(controller->OnStoreDisconnected, &PurchaseManager::OnStoreDisconnected);
  subscribe(controller->OnProductsFetched, &PurchaseManager::OnProductsFetched);
  subscribe(controller->OnProductsFetchFailed, &PurchaseManager::OnProductsFetchFailed);
  subscribe(controller->OnPurchasePending, &PurchaseManager::OnPurchasePending);
  subscribe(controller->OnPurchaseConfirmed, &PurchaseManager::OnPurchaseConfirmed);
  subscribe(controller->OnPurchaseFailed, &PurchaseManager::OnPurchaseFailed);
}

void PurchaseManager::AddProduct(const std::string& productId, platform::ProductType type) {
  _defs.push_back({productId, type});
}

// Prices.

void PurchaseManager::OnProductsFetched(const std::vector<platform::Product>& products) {
  _products = products;
  if (_dataSet != nullptr) shop_catalogue::SetPrices(*_dataSet, products);
}

void PurchaseManager::SetPrice(ShopData_Item& item) const {
  if (_products) shop_catalogue::SetPrice(item, *_products);
}

void PurchaseManager::SetPrice(ShopData_Bundles& bundle) const {
  if (_products) shop_catalogue::SetPrice(bundle, *_products);
}

void PurchaseManager::OnProductsFetchFailed(const platform::ProductsFetchFailure& failure) {
  TQ_Global::DebugLog("Products fetch failed: " + failure.reason);
}

void PurchaseManager::OnStoreDisconnected(const platform::StoreError& failure) {
  TQ_Global::DebugLog("Store disconnected: " + failure.message);
}

// Buying.

void PurchaseManager::BuyShopItem(const ShopData_Item* item, Callback callback) {
  BuySku(item != nullptr ? item->sku_Id : std::string(), std::move(callback));
}

void PurchaseManager::BuyShopBundle(const ShopData_Bundles* bundle, Callback callback) {
  BuySku(bundle != nullptr ? bundle->sku_Id : std::string(), std::move(callback));
}

// Both refusals return before any member changes, so an earlier purchase keeps its callback and
// flag. With a controller present, a null item reaches the second one as an empty id.
void PurchaseManager::BuySku(const std::string& productId, Callback callback) {
  if (m_StoreController == nullptr) {
    Notify("Something went wrong, please try later!", TOAST_COLOR::BLACK);
    return;
  }
  if (productId.empty()) {
    Notify("Product Unavailable!", TOAST_COLOR::BLACK);
    return;
  }
  // All of this is set before the store is asked, so a report raised during PurchaseProduct would
  // already find its callback, flag and overlay.
  _callback = std::move(callback);
  _isPurchasing = true;
  ShowLoading("Loading..");
  m_StoreController->PurchaseProduct(productId);
}

std::string PurchaseManager::GetProductIdFromOrder(const platform::Order& order) {
  return platform::FirstProductId(order);
}

void PurchaseManager::OnPurchasePending(const platform::Order& order) {
  const std::string productId = GetProductIdFromOrder(order);
  // An order with an empty cart yields an empty id, which Sells rejects, so it takes this branch
  // too.
  if (_dataSet == nullptr || !shop_catalogue::Sells(*_dataSet, productId)) {
    // Charged for nothing the catalogue grants: not a success. Left unconfirmed, the store
    // refunds it.
    platform::Log::Errorf(
        "PurchaseManager: the paid order {} is for {}, which the catalogue does not sell; it is "
        "neither granted nor confirmed",
        platform::LogValue(order.transactionId),
        productId.empty() ? std::string("no product") : platform::LogValue(productId));
    // An order delivered with no purchase running has no overlay to hide and no buyer to tell, so
    // it ends with the log line alone.
    if (_isPurchasing) {
      HideLoading();
      Notify(kFailedText, TOAST_COLOR::BLACK);
      FinishPurchase(PurchaseOutcome::Cancelled);
    }
    return;
  }
  GrantByProductId(productId);
  // The grant is on disk before the store hears the order is done.
  platform::PlayerPrefs::Save();
  if (m_StoreController != nullptr) m_StoreController->ConfirmPurchase(order);
}

// The checks are independent, not alternatives: a coin item and a seasonal bundle of the same id
// give the item's reward, then the bundle's rewards, and mark the one-time bundle. The places
// searched must match those in Sells, or a paid id could pass there and grant nothing here.
void PurchaseManager::GrantByProductId(const std::string& productId) {
  if (ShopData* data = _dataSet.get()) {
    if (data->removeAds && data->removeAds->sku_Id == productId) {
      RewardsManager::GrantReward(data->removeAds->reward);
    }
    if (data->removeAdsBundle && data->removeAdsBundle->sku_Id == productId) {
      RewardsManager::GrantRewards(data->removeAdsBundle->rewardBundles);
    }
    // Declared as std::function rather than passed as bare lambdas: ForEachOfId deduces Entry from
    // this parameter as well as from the vector, and a lambda's type would make that deduction
    // fail.
    const std::function<void(ShopData_Bundles&)> grant_bundle = [](ShopData_Bundles& bundle) {
      RewardsManager::GrantRewards(bundle.rewardBundles);
    };
    const std::function<void(ShopData_Item&)> grant_item = [](ShopData_Item& item) {
      RewardsManager::GrantReward(item.reward);
    };
    // Captures productId by reference, which holds because the function is used only before this
    // method returns.
    const std::function<void(ShopData_Bundles&)> grant_once = [&productId](ShopData_Bundles& b) {
      RewardsManager::GrantRewards(b.rewardBundles);
      TQ_StatsData::OneTimeBundle_Set(productId);
    };
    ForEachOfId(data->bundleItems, productId, grant_bundle);
    ForEachOfId(data->coinItems, productId, grant_item);
    ForEachOfId(data->skipTokenItems, productId, grant_item);
    ForEachOfId(data->promotionalBundles, productId, grant_once);
    ForEachOfId(data->seasonalBundles, productId, grant_once);
  }
  Notify(kSuccessText, TOAST_COLOR::YELLOW);
  HideLoading();
}

// Outcomes.

void PurchaseManager::FinishPurchase(PurchaseOutcome outcome) {
  // Cleared before the callback runs: a buyer that starts another purchase from it sets the flag
  // again, and clearing it afterwards would hide that new purchase from OnPurchaseConfirmed.
  _isPurchasing = false;
  SendAction(outcome);
}

void PurchaseManager::SendAction(PurchaseOutcome outcome) {
  // Dropped before the call, so a buyer that buys again from its callback keeps that purchase.
  Callback callback = std::move(_callback);
  // Moving from a std::function leaves it in an unspecified state, so it is emptied explicitly;
  // otherwise a second SendAction could call a stale callback.
  _callback = nullptr;
  if (callback) platform::Guarded("purchase callback", [&] { callback(outcome); });
}

void PurchaseManager::ReportFailedOrder(const platform::Order& order) {
  TQ_Global::DebugLog(fmt::format("Purchase failed: {} | {}",
                                  platform::EnumName(order.failureReason), order.details));
}

void PurchaseManager::OnPurchaseConfirmed(const platform::Order& order) {
  switch (order.state) {
    case platform::OrderState::Confirmed:
      // Success needs no toast or overlay change here: GrantByProductId did both while the order
      // was pending.
      if (_isPurchasing) FinishPurchase(PurchaseOutcome::Purchased);
      break;
    case platform::OrderState::Failed:
      ReportFailedOrder(order);
      if (_isPurchasing) FinishPurchase(PurchaseOutcome::Cancelled);
      HideLoading();
      Notify(kFailedText, TOAST_COLOR::BLACK);
      break;
    // Still undecided: the flag and the callback stay in place for a later report.
    case platform::OrderState::Pending:
      break;
  }
}

void PurchaseManager::OnPurchaseFailed(const platform::Order& order) {
  ReportFailedOrder(order);
  FinishPurchase(PurchaseOutcome::Cancelled);
  HideLoading();
  Notify(kFailedText, TOAST_COLOR::BLACK);
}

}  // namespace hub
