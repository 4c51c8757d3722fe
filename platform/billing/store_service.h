#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/event.h"

// An app store's billing service, as the store front asks of it: a controller that connects,
// fetches the products of a list of definitions, buys a product by its id and confirms
// (completes) a paid order, and reports what happened through its events. Drivers stand behind
// it (the test store draws its own purchase panel); the store front never sees which. Every
// report arrives on the main thread, within the engine's frame.
namespace platform {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool operator==(const ProductDefinition&) const = default;
};

// What the store says of a product in the player's currency. Prices are exact decimals, kept as
// whole millionths of the currency unit (4.99 is 4'990'000).
struct ProductMetadata {
  std::string localizedTitle;
  std::int64_t localizedPriceMicros = 0;
  std::string isoCurrencyCode;  // may be empty
};

struct Product {
  std::optional<ProductDefinition> definition;
  std::optional<ProductMetadata> metadata;
};

struct CartItem {
  std::optional<Product> product;
};

struct Cart {
  std::vector<CartItem> items;
};

// Why a purchase or a confirmation failed.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  PaymentDeclined,
  UserCancelled,
  Unknown,
};

enum class OrderState {
  Pending,    // paid, awaiting its confirmation
  Confirmed,  // completed
  Failed,
};

struct Order {
  OrderState state = OrderState::Pending;
  std::string transactionId;
  std::optional<Cart> cart;
  // A failed order's reason and the store's details.
  PurchaseFailureReason failureReason = PurchaseFailureReason::Unknown;
  std::string details;
};

struct StoreError {
  std::string message;
};

struct ProductsFetchFailure {
  std::string reason;
};

// The answer to a connect: pending, then connected or failed. A shared handle, so a routine can
// wait on it (IsDone).
class StoreConnection {
 public:
  StoreConnection();
  bool IsDone() const { return state_->done; }
  const std::optional<StoreError>& Error() const { return state_->error; }
  // The driver's side.
  void Finish(std::optional<StoreError> error) const;

 private:
  struct State {
    bool done = false;
    std::optional<StoreError> error;
  };
  std::shared_ptr<State> state_;
};

class StoreController {
 public:
  virtual ~StoreController() = default;

  virtual StoreConnection Connect() = 0;
  // Answered by OnProductsFetched (the products the store has, in the order asked for) or
  // OnProductsFetchFailed.
  virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
  // Answered by OnPurchasePending (paid) or OnPurchaseFailed.
  virtual void PurchaseProduct(const std::string& productId) = 0;
  // Completes a paid order; answered by OnPurchaseConfirmed with a confirmed or a failed order.
  virtual void ConfirmPurchase(const Order& order) = 0;

  Event<StoreError> OnStoreDisconnected;
  Event<std::vector<Product>> OnProductsFetched;
  Event<ProductsFetchFailure> OnProductsFetchFailed;
  Event<Order> OnPurchasePending;
  Event<Order> OnPurchaseConfirmed;
  Event<Order> OnPurchaseFailed;
};

class StoreService : public EngineService {
 public:
  // The current engine's store service, or null.
  static StoreService* Find();
  virtual StoreController& Controller() = 0;
};

// The product id of an order's first cart item; empty when the order has no cart, no item, no
// product or no definition.
std::string FirstProductId(const Order& order);

}  // namespace platform
