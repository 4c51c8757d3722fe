#include "platform/billing/test_store.h"

#include <algorithm>

#include "platform/assets/resources.h"
#include "platform/billing/price_text.h"
#include "platform/core/log.h"

namespace platform {

TestStore::TestStore(Engine& engine, TestStoreSettings settings)
    : engine_(engine), settings_(std::move(settings)), events_(engine, "test store report") {
  if (!settings_.dataDir.empty()) {
    order_file_.emplace(settings_.dataDir + "/" + kOrdersFile);
  }
  ReadProductTable();
}

TestStore* TestStore::Find() {
  return dynamic_cast<TestStore*>(StoreService::Find());
}

void TestStore::ReadProductTable() {
  const std::optional<std::string> text = Resources::LoadText(settings_.productTableAsset);
  std::string error = "it is missing";
  std::optional<std::vector<product_table::Entry>> table;
  if (text) table = product_table::Parse(*text, error);
  if (!table) {
    Log::Errorf("The test store's product table {} cannot be read ({}); it sells nothing",
                settings_.productTableAsset, error);
    return;
  }
  products_ = std::move(*table);
  table_read_ = true;
}

int TestStore::Count(StoreRequestKind kind) const {
  return static_cast<int>(
      std::count_if(request_log_.begin(), request_log_.end(),
                    [kind](const StoreRequestRecord& r) { return r.kind == kind; }));
}

void TestStore::Record(StoreRequestKind kind, std::string detail) {
  request_log_.push_back({kind, std::move(detail)});
}

void TestStore::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Network) return;
  views_.Refit();
  events_.Deliver();
}

// Connecting.

StoreConnection TestStore::Connect() {
  Record(StoreRequestKind::Connect, {});
  StoreConnection connection;
  switch (script_.connect) {
    case TestStoreConnect::Succeed:
      events_.Post([this, connection] { FinishConnecting(connection, std::nullopt); });
      break;
    case TestStoreConnect::Fail:
      events_.Post([this, connection, error = script_.connectError] {
        FinishConnecting(connection, error);
      });
      break;
    case TestStoreConnect::Wait:
      held_connection_ = connection;
      break;
  }
  return connection;
}

void TestStore::FinishConnect(std::optional<StoreError> error) {
  if (!held_connection_) return;
  const StoreConnection connection = *held_connection_;
  held_connection_.reset();
  events_.Post(
      [this, connection, error = std::move(error)] { FinishConnecting(connection, error); });
}

void TestStore::FinishConnecting(const StoreConnection& connection,
                                 std::optional<StoreError> error) {
  if (error) {
    connection.Finish(std::move(error));
    return;
  }
  connected_ = true;
  if (order_file_) {
    const order_file::ByAge kept =
        order_file::SplitByAge(order_file_->Read(), engine_.wallClock().UnixMilliseconds());
    unconfirmed_ = kept.due;
    for (const order_file::PaidOrder& refunded : kept.refunded) {
      Log::Infof("The test store refunded order {} of {}: it was not confirmed within three days",
                 refunded.transactionId, refunded.productId);
    }
    if (!kept.refunded.empty()) KeepOrders();
  }
  connection.Finish(std::nullopt);
  // What was paid and never confirmed comes again, after the connection.
  for (const order_file::PaidOrder& order : unconfirmed_) {
    events_.Post([this, order = MakeOrder(OrderState::Pending, order.transactionId,
                                          order.productId)] { OnPurchasePending.Invoke(order); });
  }
}

void TestStore::Disconnect(std::string message) {
  connected_ = false;
  events_.Post(
      [this, error = StoreError{std::move(message)}] { OnStoreDisconnected.Invoke(error); });
}

// Products.

const product_table::Entry* TestStore::FindProduct(const std::string& id) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&id](const product_table::Entry& e) { return e.id == id; });
  return found == products_.end() ? nullptr : &*found;
}

Product TestStore::MakeProduct(const std::string& id) const {
  const auto type = types_.find(id);
  Product product;
  product.definition =
      ProductDefinition{id, type == types_.end() ? ProductType::Consumable : type->second};
  if (const product_table::Entry* entry = FindProduct(id)) {
    product.metadata = ProductMetadata{entry->title, entry->priceMicros, entry->isoCurrencyCode};
  }
  return product;
}

void TestStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
  std::string ids;
  for (const ProductDefinition& definition : definitions) {
    ids += (ids.empty() ? "" : ",") + definition.id;
    types_[definition.id] = definition.type;
  }
  Record(StoreRequestKind::FetchProducts, ids);
  std::optional<std::string> failure = script_.fetchFailure;
  if (!connected_) failure = "The test store is not connected.";
  if (!failure && !table_read_) failure = "The test store has no product table.";
  if (failure) {
    events_.Post([this, failure = ProductsFetchFailure{*failure}] {
      OnProductsFetchFailed.Invoke(failure);
    });
    return;
  }
  // Each product once, in the order asked for; ids it does not sell are left out.
  std::vector<Product> fetched;
  for (const ProductDefinition& definition : definitions) {
    const bool listed = std::any_of(fetched.begin(), fetched.end(), [&](const Product& p) {
      return p.definition->id == definition.id;
    });
    if (!listed && FindProduct(definition.id) != nullptr) {
      fetched.push_back(MakeProduct(definition.id));
    }
  }
  events_.Post([this, fetched = std::move(fetched)] { OnProductsFetched.Invoke(fetched); });
}

// Orders.

Order TestStore::MakeOrder(OrderState state, std::string transactionId,
                           const std::string& productId) const {
  Order order;
  order.state = state;
  order.transactionId = std::move(transactionId);
  order.cart = Cart{{CartItem{MakeProduct(productId)}}};
  return order;
}

std::string TestStore::NewTransactionId() {
  // Unique across runs too: kept orders of earlier runs carry the same form.
  const std::string run = std::to_string(engine_.wallClock().UnixMilliseconds());
  while (true) {
    std::string id = "test-" + run + "-" + std::to_string(next_order_++);
    const bool taken = std::any_of(unconfirmed_.begin(), unconfirmed_.end(),
                                   [&id](const auto& order) { return order.transactionId == id; });
    if (!taken) return id;
  }
}

void TestStore::KeepOrders() {
  if (order_file_) order_file_->Write(unconfirmed_);
}

void TestStore::PurchaseProduct(const std::string& productId) {
  Record(StoreRequestKind::Purchase, productId);
  if (!connected_) {
    FailPurchase(productId, PurchaseFailureReason::PurchasingUnavailable,
                 "The test store is not connected.");
    return;
  }
  if (views_.panelShown()) {
    FailPurchase(productId, PurchaseFailureReason::ExistingPurchasePending,
                 "Another purchase is in progress.");
    return;
  }
  const product_table::Entry* product = FindProduct(productId);
  if (product == nullptr) {
    FailPurchase(productId, PurchaseFailureReason::ProductUnavailable,
                 "The test store does not sell " + productId + ".");
    return;
  }
  switch (script_.purchase) {
    case TestStorePurchase::Panel: {
      std::string price = PriceText(product->priceMicros);
      if (!product->isoCurrencyCode.empty()) price += " " + product->isoCurrencyCode;
      views_.ShowPanel(
          product->title, price,
          [this, productId] {
            views_.HidePanel();
            Pay(productId);
          },
          [this, productId] {
            views_.HidePanel();
            FailPurchase(productId, PurchaseFailureReason::UserCancelled,
                         "The player cancelled the purchase.");
          });
      break;
    }
    case TestStorePurchase::Pay:
      Pay(productId);
      break;
    case TestStorePurchase::Cancel:
      FailPurchase(productId, PurchaseFailureReason::UserCancelled,
                   "The player cancelled the purchase.");
      break;
    case TestStorePurchase::Fail:
      FailPurchase(productId, script_.purchaseFailure.reason, script_.purchaseFailure.details);
      break;
  }
}

void TestStore::Pay(const std::string& productId) {
  const order_file::PaidOrder paid{NewTransactionId(), productId,
                                   engine_.wallClock().UnixMilliseconds()};
  unconfirmed_.push_back(paid);
  // Kept before the report goes out: a game killed from here on gets the order again.
  KeepOrders();
  events_.Post([this, order = MakeOrder(OrderState::Pending, paid.transactionId, productId)] {
    OnPurchasePending.Invoke(order);
  });
}

void TestStore::FailPurchase(const std::string& productId, PurchaseFailureReason reason,
                             std::string details) {
  Order order = MakeOrder(OrderState::Failed, {}, productId);
  order.failureReason = reason;
  order.details = std::move(details);
  events_.Post([this, order = std::move(order)] { OnPurchaseFailed.Invoke(order); });
}

void TestStore::SendPaidOrder(Order order) {
  order.state = OrderState::Pending;
  events_.Post([this, order = std::move(order)] { OnPurchasePending.Invoke(order); });
}

void TestStore::ConfirmPurchase(const Order& order) {
  Record(StoreRequestKind::Confirm, order.transactionId);
  Order answer = order;
  const auto kept = std::find_if(
      unconfirmed_.begin(), unconfirmed_.end(),
      [&order](const auto& paid) { return paid.transactionId == order.transactionId; });
  std::optional<TestStoreFailure> failure = script_.confirmFailure;
  if (kept == unconfirmed_.end()) {
    failure = TestStoreFailure{PurchaseFailureReason::Unknown,
                               "No paid order " + order.transactionId + " awaits confirmation."};
  }
  if (failure) {
    // The order stays paid and unconfirmed, and comes again at the next connect.
    answer.state = OrderState::Failed;
    answer.failureReason = failure->reason;
    answer.details = failure->details;
  } else {
    unconfirmed_.erase(kept);
    KeepOrders();
    answer.state = OrderState::Confirmed;
  }
  events_.Post([this, answer = std::move(answer)] { OnPurchaseConfirmed.Invoke(answer); });
}

}  // namespace platform
