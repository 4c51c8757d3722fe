#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/net/web_request.h"

namespace PlovanSDK {

// Rewards whose timing the server controls (named by a reward-type text): a reward token from
// the time endpoint, claims, waits, and the display text of a wait. The token lives in memory
// only: every start registers again.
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
  // POST "register" (8 s) with player_id, game_id, the platform's device id as it is, and the
  // session token when there is one. A reply with ok true sets the token; anything else leaves
  // it, silently.
  platform::Routine Register();
  // Starts DoClaim on the SDK host; without a host nothing happens and onResult is never called.
  void Claim(std::string rewardType, std::function<void(const ClaimResult&)> onResult);
  // Starts DoStatus on the SDK host; without a host nothing happens and onResult is never called.
  void GetWaitTime(std::string rewardType, std::function<void(std::int64_t)> onResult);
  // Registers first when no token is held (the claim goes out even if that fails), then POST
  // "claim" (10 s) with token and reward_type. onResult (optional) gets the reply's record, or
  // {ok false, "Network error"} when the transport failed or the reply does not read; once.
  platform::Routine DoClaim(std::string rewardType,
                            std::function<void(const ClaimResult&)> onResult);
  // Registers first when no token is held, then POST "status" (8 s) with the token. onResult
  // (optional) gets the type's wait_seconds from the reply (ScanWaitSeconds), 0 on any failure;
  // once.
  platform::Routine DoStatus(std::string rewardType, std::function<void(std::int64_t)> onResult);

  // "Available!", "{h}h {m}m", "{m}m {s}s" or "{s}s".
  static std::string FormatCountdown(std::int64_t seconds);

  // The wait of one reward type in a status reply, read from the text by hand: inside that
  // type's own object (from "\"<type>\":{" to the brace that closes it, braces inside quoted
  // texts not counted; to the end of the text when nothing closes it), the decimal digits right
  // after the first "\"wait_seconds\":" (no sign, no blank). 0 when the type, the field or the
  // digits are missing, or the number overflows.
  static std::int64_t ScanWaitSeconds(std::string_view reply, std::string_view rewardType);

  const std::string& Token() const { return token_; }

 private:
  static platform::WebRequest Post(std::string_view action, std::string body, int timeoutSeconds);

  std::string token_;
};

}  // namespace PlovanSDK
