/*
 * Keeps paid orders as JSON on disk and splits them by age. Reading checks the whole file and
 * takes all of its orders or none; a file that fails is moved aside, so a later write starts
 * afresh. If it cannot be moved, Write refuses from then on, which keeps the unreadable file from
 * being overwritten. That protection depends on Read being called before Write.
 */
#include "platform/billing/order_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "platform/billing/product_table.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/device/system_facts.h"
#include "platform/json/record.h"
#include "platform/prefs/corrupt_aside.h"

namespace platform::order_file {
namespace {

struct StoredOrder {
  std::string transactionId;
  std::string productId;
  // An order left at this default fails Parse's check for negative times; 0 is accepted as a time.
  std::int64_t paidAtUnixMilliseconds = -1;
  KV_FIELDS(transactionId, productId, paidAtUnixMilliseconds)
};

struct StoredOrders {
  std::vector<StoredOrder> orders;
  KV_FIELDS(orders)
};

}  // namespace

std::optional<std::vector<PaidOrder>> Parse(std::string_view text, std::string& error) {
  // Checked before the JSON is parsed, so no work goes into an oversized text.
  if (text.size() > kMaxFileBytes) {
    error = "it is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return std::nullopt;
  }
  const std::optional<StoredOrders> stored = json::FromJson<StoredOrders>(text, error);
  if (!stored) return std::nullopt;
  if (stored->orders.size() > kMaxOrders) {
    error = "it lists more than " + std::to_string(kMaxOrders) + " orders";
    return std::nullopt;
  }
  std::vector<PaidOrder> orders;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < stored->orders.size(); ++i) {
    const StoredOrder& order = stored->orders[i];
    // Counts from 1, so the first order in the file is "order 1" in the messages.
    const std::string where = "order " + std::to_string(i + 1);
    if (!product_table::IsProductId(order.transactionId)) {
      error = where + " has no usable transaction id";
      return std::nullopt;
    }
    if (!product_table::IsProductId(order.productId)) {
      error = where + " has no usable product id";
      return std::nullopt;
    }
    if (order.paidAtUnixMilliseconds < 0) {
      error = where + " has no payment time";
      return std::nullopt;
    }
    // insert reports false in second for an id already seen. One repeated id rejects the whole
    // file, like any other bad order.
    if (!ids.insert(order.transactionId).second) {
      error = where + " repeats the transaction id " + order.transactionId;
      return std::nullopt;
    }
    orders.push_back({order.transactionId, order.productId, order.paidAtUnixMilliseconds});
  }
  return orders;
}

std::string Text(const std::vector<PaidOrder>& orders) {
  StoredOrders stored;
  for (const PaidOrder& order : orders) {
    stored.orders.push_back({order.transactionId, order.productId, order.paidAtUnixMilliseconds});
  }
  return json::ToJson(stored, true);
}

ByAge SplitByAge(const std::vector<PaidOrder>& orders, std::int64_t nowUnixMilliseconds) {
  ByAge split;
  // The latest payment time that is three days old by now; none before the clock's range.
  const bool has_cutoff =
      nowUnixMilliseconds >= std::numeric_limits<std::int64_t>::min() + kRefundAfterMilliseconds;
  // With a limit of three days (259,200,000 ms) and now at 1,000,000,000, the cutoff is
  // 740,800,000: an order paid exactly then is refunded, one paid a millisecond later is due.
  // has_cutoff keeps the subtraction from overflowing; when it is false, every order is due.
  const std::int64_t cutoff = has_cutoff ? nowUnixMilliseconds - kRefundAfterMilliseconds : 0;
  for (const PaidOrder& order : orders) {
    const bool old = has_cutoff && order.paidAtUnixMilliseconds <= cutoff;
    (old ? split.refunded : split.due).push_back(order);
  }
  return split;
}

std::vector<PaidOrder> OrderFile::Read() {
  std::error_code missing;
  // No file simply means no orders yet: an empty list and nothing logged.
  if (!std::filesystem::exists(path_, missing)) return {};
  std::string error;
  // One byte past the cap, so a file too large is told from one at the cap.
  const std::optional<std::vector<PaidOrder>> orders =
      Parse(system_facts::ReadTextFile(path_, kMaxFileBytes + 1), error);
  if (orders) return *orders;
  const std::string aside = CorruptAsidePath(path_);
  if (std::rename(path_.c_str(), aside.c_str()) != 0) {
    // The file is still in place and a write would replace it, so writing is switched off.
    writable_ = false;
    Log::Errorf(
        "The store's paid orders in {} cannot be read ({}) nor moved aside ({}); they are left "
        "as they are and no order is kept this run",
        path_, LogValue(error), std::strerror(errno));
    return {};
  }
  Log::Errorf("The store's paid orders in {} cannot be read ({}); moved them aside to {}", path_,
              LogValue(error), aside);
  // The path is free now and writable_ is left as it was, so the next Write can create a new file
  // there.
  return {};
}

bool OrderFile::Write(const std::vector<PaidOrder>& orders) {
  // The false result tells the caller that these orders were not stored.
  if (!writable_) {
    Log::Errorf("The store's paid orders are not kept: {} was found unreadable", path_);
    return false;
  }
  if (system_facts::WriteTextFileReplacing(path_, Text(orders))) return true;
  Log::Errorf("The store's paid orders could not be kept in {}: {}", path_, std::strerror(errno));
  return false;
}

}  // namespace platform::order_file
