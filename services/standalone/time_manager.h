#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/net/web_request.h"
#include "sdk/rewards/rewards_module.h"

namespace hub {

// A client of the backend's time endpoint that a scene can hold without the SDK. Placed in a
// scene, it keeps itself across scene loads (a later copy removes its own object), syncs a
// server clock (the SDK's clock rule) and resyncs it every syncInterval, obtains a reward token
// once per game and player and keeps it in protected storage across runs, caches the status of
// the known reward types, claims rewards and formats waits. Its static members and events are
// its interface; no game calls them yet. The reward token never reaches a log line.
class TimeManager : public platform::Component {
 public:
  // Reply of "now".
  struct TimeResponse {
    bool ok = false;
    std::int64_t unix = 0;
    std::string utc;  // not used
    KV_FIELDS(ok, unix, utc)
  };
  // Reply of "register".
  struct RegisterResponse {
    bool ok = false;
    std::string token;
    KV_FIELDS(ok, token)
  };
  // Reply of "claim", also made here when there was no readable reply: the SDK's claim result
  // with the server's time.
  struct ClaimResult : PlovanSDK::RewardsModule::ClaimResult {
    std::int64_t server_time = 0;
    KV_FIELDS(ok, result, streak, claim_count, wait_seconds, next_claim, server_time, error)
  };
  // One reward type's entry of a status reply; the scanner fills reward_type, available,
  // wait_seconds and streak.
  struct RewardStatus {
    std::string reward_type;
    bool available = false;
    std::int64_t wait_seconds = 0;
    std::string next_claim;
    int claim_count = 0;
    int streak = 0;
  };
  using StatusMap = std::map<std::string, RewardStatus, std::less<>>;
  using ClaimCallback = std::function<void(const ClaimResult&)>;
  using StatusCallback = std::function<void(const StatusMap&)>;

  // The reward types a status reply is scanned for, in this order.
  static constexpr std::string_view kRewardTypes[] = {"daily",       "weekly",     "ads_bonus",
                                                      "friend_gift", "tournament", "daily_puzzle"};

  // Designer fields. apiUrl: the full URL of the time endpoint; empty (no backend origin set)
  // makes every request fail at once as a network error. playerId: empty on creation becomes
  // the platform's unique device identifier.
  std::string apiUrl = DefaultApiUrl();
  int gameId = 1;
  std::string playerId;
  float syncInterval = 300;  // game seconds; 0 or less: the clock is synced once only

  // The backend origin's "/time/api.php", or "" without an origin.
  static std::string DefaultApiUrl();

  static TimeManager* Instance();
  // The start-up sequence has ended, whatever its steps' outcomes.
  static bool IsReady();

  // The server clock: the server's time of the last sync counted forward on the real-time
  // clock; the device's UTC clock before a sync.
  static std::int64_t ServerTime();
  static platform::DateTime ServerDateTime();
  static std::string ServerDateString();  // "yyyy-MM-dd"

  static platform::Event<>& OnTimeReady();
  static platform::Event<const ClaimResult&>& OnRewardClaimed();

  // Claims a reward type and answers once: without a live client at once with ok false and
  // "Not initialised"; else with the server's result, "Parse error" or "Network error: ...".
  static void ClaimReward(std::string rewardType, ClaimCallback onResult);
  // Asks for the status of every reward type; answers only when a reply was read (nothing
  // without a live client or a token).
  static void GetStatus(StatusCallback onResult);
  // Readers of the status cache of the last status reply (its waits do not count down).
  static bool IsRewardAvailable(std::string_view rewardType);
  static std::int64_t SecondsUntilReward(std::string_view rewardType);
  static int GetStreak(std::string_view rewardType);
  // The wait as "Available!", "{h}h {m}m", "{m}m {s}s" or "{s}s".
  static std::string FormatCountdown(std::string_view rewardType);
  static const StatusMap& StatusCache();

  // Refills the status cache from a status reply text: each known type's fields are read only
  // inside that type's own object; a field missing there reads false or 0.
  static void ParseStatusResponse(std::string_view json);

  // Routines: the start-up sequence (sync, register, status), the periodic resync, and the
  // steps.
  platform::Routine Init();
  platform::Routine AutoSync();
  platform::Routine SyncTime();
  platform::Routine RegisterPlayer();
  platform::Routine DoClaim(std::string rewardType, ClaimCallback onResult);
  platform::Routine FetchStatus(StatusCallback onResult);

  // Readers of finished requests, the routines' own.
  static void ApplyTimeReply(const platform::WebRequest& request);
  // The token of a register reply, or "" (an unreadable reply or a token protected storage
  // cannot hold is logged).
  static std::string TokenFromRegisterReply(const platform::WebRequest& request);
  static ClaimResult ClaimResultFromReply(const platform::WebRequest& request);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The static state as a new process has it: no client, not ready, not synced, no token, an
  // empty cache, no subscribers. For tests and tools that start several runs in one process.
  static void ResetStaticState();

 private:
  // "pv_token_{gameId}_{playerId}" and "pv_token_date_{gameId}_{playerId}".
  std::string TokenKey() const;
  std::string TokenDateKey() const;
};

}  // namespace hub
