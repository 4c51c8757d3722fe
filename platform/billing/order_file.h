#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The test store's paid orders that are not yet confirmed, kept in a file of their own in the
// data folder, as a store keeps them on its side: written before the paid report goes out, so
// a game killed between the report and the confirmation gets the order again at its next
// connect.
//
//   {"orders": [{"transactionId": "...", "productId": "kivanta.remove_ads",
//                "paidAtUnixMilliseconds": 1773835200000}]}
namespace platform::order_file {

inline constexpr const char* kFileName = "store-orders.json";
// A paid order left unconfirmed this long is refunded and dropped.
inline constexpr std::int64_t kRefundAfterMilliseconds = 3LL * 24 * 60 * 60 * 1000;
inline constexpr std::size_t kMaxOrders = 1000;
inline constexpr std::size_t kMaxFileBytes = 256 * 1024;

struct PaidOrder {
  std::string transactionId;
  std::string productId;
  std::int64_t paidAtUnixMilliseconds = 0;
  bool operator==(const PaidOrder&) const = default;
};

// The orders, or none with the reason in `error`: text that is not such a list, an order
// without a transaction id or a product id, a negative payment time, a transaction id listed
// twice, or too many orders.
std::optional<std::vector<PaidOrder>> Parse(std::string_view text, std::string& error);
std::string Text(const std::vector<PaidOrder>& orders);

struct ByAge {
  std::vector<PaidOrder> due;       // delivered again
  std::vector<PaidOrder> refunded;  // paid kRefundAfterMilliseconds or more before now
};
ByAge SplitByAge(const std::vector<PaidOrder>& orders, std::int64_t nowUnixMilliseconds);

// The file at a path.
class OrderFile {
 public:
  explicit OrderFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The orders kept; none kept reads as empty. A file that cannot be read is moved aside (an
  // error line) and reads as empty; one that cannot be moved aside is left as it is, and
  // nothing is written over it this run.
  std::vector<PaidOrder> Read();
  // False (an error line) when the orders could not be kept.
  bool Write(const std::vector<PaidOrder>& orders);

 private:
  std::string path_;
  bool writable_ = true;
};

}  // namespace platform::order_file
