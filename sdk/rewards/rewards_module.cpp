#include "sdk/rewards/rewards_module.h"

#include <fmt/format.h>

#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"

namespace PlovanSDK {

RewardsModule& RewardsModule::Instance() {
  return Core::Rewards();
}

std::string RewardsModule::FormatCountdown(std::int64_t seconds) {
  if (seconds <= 0) return "Available!";
  if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, seconds % 3600 / 60);
  if (seconds >= 60) return fmt::format("{}m {}s", seconds / 60, seconds % 60);
  return fmt::format("{}s", seconds);
}

// Not built yet: the reward token, claims and waits. Without a token, a claim answers as a
// failed one and a wait as none.

platform::Routine RewardsModule::Init() {
  co_await Register();
}

platform::Routine RewardsModule::Register() {
  co_return;
}

void RewardsModule::Claim(std::string /*rewardType*/,
                          std::function<void(const ClaimResult&)> onResult) {
  if (PlovanSDKManager::Instance() == nullptr || !onResult) return;
  ClaimResult result;
  result.error = kNetworkErrorText;
  onResult(result);
}

void RewardsModule::GetWaitTime(std::string /*rewardType*/,
                                std::function<void(std::int64_t)> onResult) {
  if (PlovanSDKManager::Instance() == nullptr || !onResult) return;
  onResult(0);
}

}  // namespace PlovanSDK
