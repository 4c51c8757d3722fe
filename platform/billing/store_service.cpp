#include "platform/billing/store_service.h"

namespace platform {

StoreConnection::StoreConnection() : state_(std::make_shared<State>()) {}

void StoreConnection::Finish(std::optional<StoreError> error) const {
  if (state_->done) return;
  state_->error = std::move(error);
  state_->done = true;
}

StoreService* StoreService::Find() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->FindService<StoreService>() : nullptr;
}

std::string FirstProductId(const Order& order) {
  if (!order.cart || order.cart->items.empty()) return {};
  const std::optional<Product>& product = order.cart->items.front().product;
  if (!product || !product->definition) return {};
  return product->definition->id;
}

}  // namespace platform
