#pragma once

namespace hub {

// The outcome of one store purchase, handed to the buyer's callback.
enum class PurchaseOutcome {
  Purchased = 0,  // the order was confirmed
  Cancelled = 1,  // the order failed
};

}  // namespace hub
