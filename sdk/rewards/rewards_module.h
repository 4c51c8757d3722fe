#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/routine.h"
#include "platform/json/fields.h"

namespace PlovanSDK {

// Rewards whose timing the server controls (named by a reward-type text): a reward token from
// the time endpoint, claims, waits, and the display text of a wait.
class RewardsModule {
 public:
  struct TokenResp {
    bool ok = false;
    std::string token;
    KV_FIELDS(ok, token)
  };
  struct ClaimResult {
    bool ok = false;
    std::string result;  // "granted", "too_soon" or another server word
    int streak = 0;
    int claim_count = 0;
    std::int64_t wait_seconds = 0;
    std::string next_claim;
    std::string error;
    KV_FIELDS(ok, result, streak, claim_count, wait_seconds, next_claim, error)

    bool Granted() const { return result == "granted"; }
    bool TooSoon() const { return result == "too_soon"; }
  };

  static RewardsModule& Instance();

  // Start-up step: Register to its end.
  platform::Routine Init();
  platform::Routine Register();
  // Claims on the SDK host; without a host nothing happens and onResult is never called.
  void Claim(std::string rewardType, std::function<void(const ClaimResult&)> onResult);
  void GetWaitTime(std::string rewardType, std::function<void(std::int64_t)> onResult);
  // "Available!", "{h}h {m}m", "{m}m {s}s" or "{s}s".
  static std::string FormatCountdown(std::int64_t seconds);

  const std::string& Token() const { return token_; }

 private:
  std::string token_;
};

}  // namespace PlovanSDK
