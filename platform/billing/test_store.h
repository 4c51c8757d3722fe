#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/billing/order_file.h"
#include "platform/billing/product_table.h"
#include "platform/billing/store_service.h"
#include "platform/billing/test_store_views.h"
#include "platform/core/next_frame_queue.h"

namespace platform {

struct TestStoreSettings {
  std::string dataDir;  // where the paid orders are kept; empty: kept for this run only
  std::string productTableAsset = product_table::kAssetPath;
};

enum class TestStoreConnect {
  Succeed,
  Fail,  // with the script's connect error
  Wait,  // no answer until FinishConnect
};

enum class TestStorePurchase {
  Panel,   // the purchase panel asks the player
  Pay,     // paid at once, as a tap on Buy
  Cancel,  // cancelled at once, as a tap on Cancel
  Fail,    // failed with the script's purchase failure
};

struct TestStoreFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string details;
};

// Every answer a test can choose. The defaults are a store that works and asks the player.
struct TestStoreScript {
  TestStoreConnect connect = TestStoreConnect::Succeed;
  StoreError connectError{"The test store cannot be reached."};
  std::optional<std::string> fetchFailure;  // the product fetch fails with this reason
  TestStorePurchase purchase = TestStorePurchase::Panel;
  TestStoreFailure purchaseFailure{PurchaseFailureReason::PaymentDeclined,
                                   "The test card was declined."};
  std::optional<TestStoreFailure> confirmFailure;  // confirmations answer a failed order
};

enum class StoreRequestKind { Connect, FetchProducts, Purchase, Confirm };

struct StoreRequestRecord {
  StoreRequestKind kind;
  std::string detail;  // the product ids, product id or transaction id
};

// The store of the desktop and of the tests. It sells the products of its product table (a
// packaged asset) and charges nothing: a purchase shows its own panel above every scene and the
// fade, drawn by code, whose Buy pays the order and whose Cancel fails it. A paid order is kept
// in a file of its own in the data folder before it is reported, until it is confirmed; each
// connect delivers the kept orders again, and refunds and drops those left unconfirmed for three
// days. Every report arrives on the main thread a frame after its cause. Tests script every
// answer (script()) and read what was asked of it (requestLog()).
class TestStore final : public StoreService, public StoreController {
 public:
  static constexpr const char* kOrdersFile = order_file::kFileName;

  TestStore(Engine& engine, TestStoreSettings settings);
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;

  // The current engine's store when it is the test store.
  static TestStore* Find();

  TestStoreScript& script() { return script_; }
  // The products it sells, as read from its table (empty when the table cannot be read).
  std::vector<product_table::Entry>& products() { return products_; }
  bool productTableRead() const { return table_read_; }

  const std::vector<StoreRequestRecord>& requestLog() const { return request_log_; }
  int Count(StoreRequestKind kind) const;
  bool connected() const { return connected_; }
  bool panelShown() const { return views_.panelShown(); }
  // The paid orders awaiting confirmation, as kept in the file.
  const std::vector<order_file::PaidOrder>& unconfirmedOrders() const { return unconfirmed_; }

  // Answers a connect that the script holds (Wait): connected, or failed with the error.
  void FinishConnect(std::optional<StoreError> error = std::nullopt);
  // The store drops the connection and says so.
  void Disconnect(std::string message);
  // Reports an order as paid, as a store reports one it holds (an order of another device, a
  // damaged one).
  void SendPaidOrder(Order order);

  // StoreService.
  StoreController& Controller() override { return *this; }
  void OnPhase(FramePhase phase) override;

  // StoreController.
  StoreConnection Connect() override;
  void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
  void PurchaseProduct(const std::string& productId) override;
  void ConfirmPurchase(const Order& order) override;

 private:
  void Record(StoreRequestKind kind, std::string detail);
  void ReadProductTable();
  void FinishConnecting(const StoreConnection& connection, std::optional<StoreError> error);
  const product_table::Entry* FindProduct(const std::string& id) const;
  Product MakeProduct(const std::string& id) const;
  Order MakeOrder(OrderState state, std::string transactionId, const std::string& productId) const;
  std::string NewTransactionId();
  void Pay(const std::string& productId);
  void FailPurchase(const std::string& productId, PurchaseFailureReason reason,
                    std::string details);
  void KeepOrders();

  Engine& engine_;
  TestStoreSettings settings_;
  TestStoreScript script_;
  std::vector<product_table::Entry> products_;
  bool table_read_ = false;
  std::map<std::string, ProductType> types_;  // as the last fetch defined them
  std::optional<order_file::OrderFile> order_file_;
  std::vector<order_file::PaidOrder> unconfirmed_;
  std::vector<StoreRequestRecord> request_log_;
  std::optional<StoreConnection> held_connection_;
  bool connected_ = false;
  int next_order_ = 1;
  TestStoreViews views_;
  NextFrameQueue events_;
};

}  // namespace platform
