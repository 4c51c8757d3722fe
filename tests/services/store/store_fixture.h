#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui_services/tq_toast.h"
#include "platform/billing/test_store.h"
#include "services/store/purchase_manager.h"
#include "services/store/shop_data.h"
#include "tests/support/harness.h"

namespace hub::storetest {

struct ShownToast {
  std::string text;
  TOAST_COLOR color;
  bool operator==(const ShownToast&) const = default;
};

// An item or bundle of the given id, cost kind and grants, for catalogues made in a test.
ShopData_Item Item(const std::string& id, ResourceItem reward,
                   RESOURCE_TYPE cost = RESOURCE_TYPE::MONEY);
ShopData_Bundles Bundle(const std::string& id, std::vector<ResourceItem> rewards,
                        RESOURCE_TYPE cost = RESOURCE_TYPE::MONEY);

// The persistent frame (toasts, the loading overlay, the ad layer and the store front) over the
// test store, on a manual clock. Boot starts a run: a new engine, the frame with a catalogue,
// and the store front's start-up; what TQ_Global::DebugLog drops is kept in debugLines.
class StoreFrontTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // A new engine without the frame: its store front, if any, is the test's own.
  void StartEngine(kvtest::HarnessOptions options = {.allServices = true});
  // The shipped catalogue unless one is given (nullptr: none); script runs before start-up.
  void Boot(std::optional<std::shared_ptr<ShopData>> data = std::nullopt,
            const std::function<void(platform::TestStore&)>& script = {},
            kvtest::HarnessOptions options = {.allServices = true});

  kvtest::Harness& harness() { return *harness_; }

  PurchaseManager& Front() { return *PurchaseManager::instance; }
  platform::TestStore& Store() { return *platform::TestStore::Find(); }
  // A callback that records each outcome in outcomes.
  PurchaseManager::Callback Recorder();
  std::vector<ShownToast> Toasts() const;
  bool LoadingShown() const;
  // Orders as the test store reports them.
  static platform::Order PaidOrder(const std::string& transactionId, const std::string& productId);
  static platform::Order FailedOrder(const std::string& productId);

  std::vector<std::string> debugLines;
  std::vector<PurchaseOutcome> outcomes;

 private:
  std::unique_ptr<kvtest::Harness> harness_;
};

}  // namespace hub::storetest
