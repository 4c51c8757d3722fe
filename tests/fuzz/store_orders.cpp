// The test store's file of paid orders awaiting confirmation, read at each connect and split
// into the orders delivered again and those refunded. Whatever the bytes, a refusal says why;
// accepted orders are written back the same, and every order is either delivered again or
// refunded, once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/billing/order_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto orders = platform::order_file::Parse(text, error);
  if (!orders) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::string again;
  if (platform::order_file::Parse(platform::order_file::Text(*orders), again) != orders) {
    __builtin_trap();
  }
  // 2026-03-18 12:00 UTC, as the tests' clock reads.
  constexpr std::int64_t kNow = 1'773'835'200'000;
  for (const std::int64_t now : {kNow, std::int64_t{0}, INT64_MIN, INT64_MAX}) {
    const auto split = platform::order_file::SplitByAge(*orders, now);
    if (split.due.size() + split.refunded.size() != orders->size()) __builtin_trap();
  }
  return 0;
}
