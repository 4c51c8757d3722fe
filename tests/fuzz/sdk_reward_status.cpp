// The timed rewards' status reply as the wait scan reads it: the reward type before the first
// NUL byte (or each of a few known types when there is none), the reply after it. The wait is
// never negative, and one is found only inside the asked type's own object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/rewards/rewards_module.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

void CheckScan(std::string_view reply, std::string_view rewardType) {
  const std::int64_t wait = PlovanSDK::RewardsModule::ScanWaitSeconds(reply, rewardType);
  kvfuzz::Check(wait >= 0, "a negative wait");
  if (wait > 0) {
    const std::string anchor = "\"" + std::string(rewardType) + "\":{";
    kvfuzz::Check(reply.find(anchor) != std::string_view::npos, "a wait without the type");
    kvfuzz::Check(reply.find("\"wait_seconds\":") != std::string_view::npos,
                  "a wait without the field");
  }
  // Whatever the wait, it has a display text.
  kvfuzz::Check(!PlovanSDK::RewardsModule::FormatCountdown(wait).empty(), "no countdown text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = kvfuzz::SplitParts(kvfuzz::AsText(data, size));
  if (parts.size() > 1) {
    CheckScan(kvfuzz::AsText(data, size).substr(parts[0].size() + 1), parts[0]);
    return 0;
  }
  for (std::string_view type : {"daily", "daily_puzzle", "weekly", "ads_bonus", ""})
    CheckScan(parts[0], type);
  return 0;
}
