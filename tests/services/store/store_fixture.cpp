/*
 * Runs the store front on a fresh engine for each run and collects what it does, so that tests can
 * compare plain values. StartEngine replaces the harness, clears the records and listens to the
 * debug log; Boot builds on it by scripting the store, loading a scene that holds the persistent
 * frame, swapping the catalogue and stepping the start-up. One of the two has to run before the
 * harness or the store is used, and the frame's store front exists only after Boot. Free functions
 * make catalogue entries, and static helpers make orders to feed in by hand.
 */
#include "tests/services/store/store_fixture.h"

#include "app/frame/persistent_frame.h"
#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/loading_views.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"

namespace hub::storetest {

ShopData_Item Item(const std::string& id, ResourceItem reward, RESOURCE_TYPE cost) {
  ShopData_Item item;
  item.reward = std::move(reward);
  item.cost = {cost, 99, "Money"};
  item.sku_Id = id;
  return item;
}

ShopData_Bundles Bundle(const std::string& id, std::vector<ResourceItem> rewards,
                        RESOURCE_TYPE cost) {
  ShopData_Bundles bundle;
  bundle.rewardBundles = std::move(rewards);
  bundle.cost = {cost, 199, "Money"};
  bundle.sku_Id = id;
  return bundle;
}

void StoreFrontTest::StartEngine(kvtest::HarnessOptions options) {
  harness_.reset();  // one engine at a time
  // Done between the two engines, so the new one does not begin with session state left by the
  // last run.
  TQ_StatsData::ResetSessionState();
  debugLines.clear();
  outcomes.clear();
  harness_ = std::make_unique<kvtest::Harness>(std::move(options));
  uitest::SetScreen(*harness_, 1080, 1920);
  harness_->wallClock().SetUtc(2026, 3, 18, 12);
  // The line arrives as a view, so it is copied into a string that outlives the call.
  TQ_Global::DebugLogListeners().Subscribe(
      [this](std::string_view line) { debugLines.emplace_back(line); });
}

void StoreFrontTest::Boot(std::optional<std::shared_ptr<ShopData>> data,
                          const std::function<void(platform::TestStore&)>& script,
                          kvtest::HarnessOptions options) {
  StartEngine(std::move(options));
  // The store can be found only once StartEngine has installed the services, and the script has to
  // be in force before the first request.
  if (script) script(Store());
  platform::SceneManager::Register("StoreBoot", [](platform::Scene&) { BuildPersistentFrame(); });
  ASSERT_TRUE(harness_->engine().LoadNow("StoreBoot"));
  // In place before the store front starts.
  if (data) Front()._dataSet = *data;
  // Loading the scene built the frame; these frames run the store front's start-up on the
  // catalogue set above.
  harness_->StepFrames(4);
}

void StoreFrontTest::TearDown() {
  harness_.reset();
  TQ_StatsData::ResetSessionState();
}

// The callback holds a pointer to the fixture, so it must not outlive the test. StartEngine
// empties the list it appends to.
PurchaseManager::Callback StoreFrontTest::Recorder() {
  return [this](PurchaseOutcome outcome) { outcomes.push_back(outcome); };
}

std::vector<ShownToast> StoreFrontTest::Toasts() const {
  std::vector<ShownToast> shown;
  for (const TQ_Toast* toast : platform::FindObjectsOfType<TQ_Toast>()) {
    // A toast without a text object is skipped, so the result can be shorter than the number of
    // toasts found.
    if (toast->_text) shown.push_back({toast->_text->text(), toast->_color});
  }
  return shown;
}

bool StoreFrontTest::LoadingShown() const {
  const View_JustLoading* loading = View_JustLoading::instance.Get();
  return loading != nullptr && loading->_view && loading->_view->activeSelf();
}

platform::Order StoreFrontTest::PaidOrder(const std::string& transactionId,
                                          const std::string& productId) {
  platform::Order order;
  order.transactionId = transactionId;
  order.cart = platform::Cart{{platform::CartItem{
      platform::Product{platform::ProductDefinition{productId}, std::nullopt}}}};
  return order;
}

platform::Order StoreFrontTest::FailedOrder(const std::string& productId) {
  // A failed order carries the product but an empty transaction id, since no payment went through.
  platform::Order order = PaidOrder({}, productId);
  order.state = platform::OrderState::Failed;
  order.failureReason = platform::PurchaseFailureReason::PaymentDeclined;
  order.details = "Declined.";
  return order;
}

}  // namespace hub::storetest
