/*
 * Keeps a clock set from the server and handles the player's registration, reward claims and
 * reward status. Init syncs the time, registers and fetches the status in that order, then marks
 * the client ready whatever came of them. Registration yields the token that claims and status
 * requests send, and status replies fill the cache that the reward getters read. Clock, token,
 * cache and events sit in one static state, so the getters answer even without a live component.
 */
#include "services/standalone/time_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/core/sole_instance.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/config/config_scanner.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/date_text.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/envelope.h"
#include "sdk/player/credential_store.h"
#include "sdk/rewards/rewards_module.h"
#include "sdk/time/server_clock.h"

namespace hub {

namespace {

constexpr int kRegisterTimeoutSeconds = 8;
constexpr int kClaimTimeoutSeconds = 10;
constexpr int kStatusTimeoutSeconds = 8;

// playerToken stays empty until a stored one is read or a registration succeeds. statusCache is
// keyed by reward type and replaced as a whole by each status reply that is parsed.
struct SharedState {
  platform::SoleInstance<TimeManager> instance;
  bool isReady = false;
  PlovanSDK::ServerClock clock;
  std::string playerToken;
  TimeManager::StatusMap statusCache;
  platform::Event<> onTimeReady;
  platform::Event<const TimeManager::ClaimResult&> onRewardClaimed;
};

SharedState& Shared() {
  static SharedState state;
  return state;
}

// The decimal digits right at position, as a whole number; none, or too many for T, give 0.
template <class T>
T DigitsAt(std::string_view text, std::size_t position) {
  if (position >= text.size()) return 0;
  std::size_t end = text.find_first_not_of("0123456789", position);
  if (end == std::string_view::npos) end = text.size();
  T value = 0;
  // With no digit at position the range is empty and from_chars reports an error, so "-5" gives 0
  // just as a quote or a space does. A number too large for T also gives 0 and is not clamped.
  const auto [stop, error] = std::from_chars(text.data() + position, text.data() + end, value);
  return error == std::errc() ? value : 0;
}

// The position just after `field` within object, or none.
std::optional<std::size_t> After(std::string_view object, std::string_view field) {
  const std::size_t found = object.find(field);
  if (found == std::string_view::npos) return std::nullopt;
  return found + field.size();
}

// Gives failures found on this side the same shape as a backend reply, so callers handle one type;
// members other than error keep their initial values.
TimeManager::ClaimResult FailedClaim(std::string error) {
  TimeManager::ClaimResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

std::string TimeManager::DefaultApiUrl() {
  const std::string& origin = PlovanSDK::BackendOrigin();
  return origin.empty() ? std::string() : origin + "/time/api.php";
}

TimeManager* TimeManager::Instance() {
  return Shared().instance.Get();
}

bool TimeManager::IsReady() {
  return Shared().isReady;
}

std::int64_t TimeManager::ServerTime() {
  return Shared().clock.Now();
}

platform::DateTime TimeManager::ServerDateTime() {
  return Shared().clock.DateTime();
}

std::string TimeManager::ServerDateString() {
  return Shared().clock.DateString();
}

platform::Event<>& TimeManager::OnTimeReady() {
  return Shared().onTimeReady;
}

platform::Event<const TimeManager::ClaimResult&>& TimeManager::OnRewardClaimed() {
  return Shared().onRewardClaimed;
}

const TimeManager::StatusMap& TimeManager::StatusCache() {
  return Shared().statusCache;
}

void TimeManager::ResetStaticState() {
  Shared() = SharedState{};
}

void TimeManager::Awake() {
  if (!Shared().instance.Claim(this)) return;
  // Settled before Start, because registration sends playerId and the token keys contain it. An id
  // already set is kept.
  if (playerId.empty()) playerId = PlovanSDK::device_facts::PlatformDeviceId();
}

void TimeManager::Start() {
  StartCoroutine(Init());
  // AutoSync waits first, so the first sync is the one in Init.
  if (syncInterval > 0) StartCoroutine(AutoSync());
}

void TimeManager::OnDestroy() {
  Shared().instance.Release(this);
}

// For game 2 and player "abc" the key is "pv_token_2_abc", so each pair of game and player has its
// own token. With another format, stored tokens would no longer be found and players would
// register again.
std::string TimeManager::TokenKey() const {
  return fmt::format("pv_token_{}_{}", gameId, playerId);
}

std::string TimeManager::TokenDateKey() const {
  return fmt::format("pv_token_date_{}_{}", gameId, playerId);
}

// The time comes first because registration stamps its date from this clock, and the status last
// because it needs the token. None of the three reports failure to Init, so ready means that each
// was tried, not that each succeeded.
platform::Routine TimeManager::Init() {
  co_await SyncTime();
  co_await RegisterPlayer();
  co_await FetchStatus(nullptr);
  SharedState& state = Shared();
  // Set before the event so that a subscriber asking IsReady gets true.
  state.isReady = true;
  state.onTimeReady.Invoke();
  platform::Log::Info(
      "[TimeManager] Ready. Server time: " + PlovanSDK::DateTimeText(ServerDateTime()) + " UTC");
}

platform::Routine TimeManager::AutoSync() {
  while (true) {
    co_await platform::WaitForSeconds(syncInterval);
    // Awaited, so the next interval starts when this sync has ended and two syncs of this loop
    // cannot overlap. OnTimeReady is not raised again.
    co_await SyncTime();
  }
}

platform::Routine TimeManager::SyncTime() {
  PlovanSDK::ScopedRequest request(PlovanSDK::MakeNowRequest(apiUrl));
  co_await request.Send(!apiUrl.empty());
  ApplyTimeReply(request.request());
}

// On every failure path the clock is left untouched, so a failed sync does not undo an earlier
// good one. A readable reply that is not ok is passed over without a warning.
void TimeManager::ApplyTimeReply(const platform::WebRequest& request) {
  if (!PlovanSDK::TransportSuccess(request)) {
    platform::Log::Warning("[TimeManager] Time sync failed: " +
                           platform::LogValue(request.error()) + " \u2014 using device time");
    return;
  }
  const std::optional<TimeResponse> reply = PlovanSDK::ReadRecord<TimeResponse>(request.text());
  if (!reply) {
    platform::Log::Warning("[TimeManager] Time sync parse error: the reply is not a time reply");
    return;
  }
  if (reply->ok) Shared().clock.Apply(reply->unix);
}

platform::Routine TimeManager::RegisterPlayer() {
  SharedState& state = Shared();
  // A stored token ends the registration without a request; an empty one counts as none.
  if (std::optional<std::string> stored = PlovanSDK::credentials::Get(TokenKey());
      stored && !stored->empty()) {
    state.playerToken = *std::move(stored);
    co_return;
  }
  const std::string body =
      PlovanSDK::JsonBody().Text("player_id", playerId).Number("game_id", gameId).str();
  PlovanSDK::ScopedRequest request(
      PlovanSDK::MakePost(PlovanSDK::ActionUrl(apiUrl, "register"), body, kRegisterTimeoutSeconds));
  co_await request.Send(!apiUrl.empty());
  std::string token = TokenFromRegisterReply(request.request());
  // playerToken stays empty here, which is what makes DoClaim try the registration again at the
  // next claim.
  if (token.empty()) co_return;
  state.playerToken = std::move(token);
  // A store that refuses it leaves the token for this run; the next start registers again.
  PlovanSDK::credentials::Set(TokenKey(), state.playerToken);
  platform::PlayerPrefs::SetString(TokenDateKey(), ServerDateString());
  platform::PlayerPrefs::Save();
}

// An empty string stands for every failure. A failed transport and a refusal are silent, while an
// unreadable reply or a token that cannot be stored is logged.
std::string TimeManager::TokenFromRegisterReply(const platform::WebRequest& request) {
  if (!PlovanSDK::TransportSuccess(request)) return {};
  const std::optional<RegisterResponse> reply =
      PlovanSDK::ReadRecord<RegisterResponse>(request.text());
  if (!reply) {
    platform::Log::Warning(
        "[TimeManager] Register parse error: the reply is not a registration reply");
    return {};
  }
  if (!reply->ok) return {};
  if (!PlovanSDK::credentials::CanStore(reply->token)) {
    // Protected storage would refuse it, so every start would register again for a token the
    // backend never meant: a token that cannot be kept whole is none.
    platform::Log::Warning("[TimeManager] Register reply carries a token that cannot be stored");
    return {};
  }
  return reply->token;
}

void TimeManager::ClaimReward(std::string rewardType, ClaimCallback onResult) {
  TimeManager* instance = Instance();
  if (instance == nullptr) {
    // Without a live client the callback runs before ClaimReward returns, and OnRewardClaimed is
    // not raised. Otherwise the result comes from the coroutine.
    if (onResult) onResult(FailedClaim("Not initialised"));
    return;
  }
  // Both arguments are moved into the coroutine, which can outlast this call and so must own them.
  instance->StartCoroutine(instance->DoClaim(std::move(rewardType), std::move(onResult)));
}

platform::Routine TimeManager::DoClaim(std::string rewardType, ClaimCallback onResult) {
  SharedState& state = Shared();
  // The claim goes out even when the registration found no token.
  if (state.playerToken.empty()) co_await RegisterPlayer();
  // Declared outside the block so that it outlives the request, which is released before the
  // callback and the subscribers run.
  ClaimResult result;
  {
    const std::string body = PlovanSDK::JsonBody()
                                 .Text("token", state.playerToken)
                                 .Text("reward_type", rewardType)
                                 .str();
    PlovanSDK::ScopedRequest request(
        PlovanSDK::MakePost(PlovanSDK::ActionUrl(apiUrl, "claim"), body, kClaimTimeoutSeconds));
    co_await request.Send(!apiUrl.empty());
    result = ClaimResultFromReply(request.request());
  }
  // Whatever the result, the cached entry reads unavailable until the next status reply.
  if (auto cached = state.statusCache.find(rewardType); cached != state.statusCache.end()) {
    cached->second.available = false;
  }
  // The callback comes first, then the event, then the status refresh. Both therefore see a cached
  // entry that is already unavailable but still has the wait and streak of the previous status
  // reply.
  if (onResult) onResult(result);
  state.onRewardClaimed.Invoke(result);
  co_await FetchStatus(nullptr);
}

TimeManager::ClaimResult TimeManager::ClaimResultFromReply(const platform::WebRequest& request) {
  if (!PlovanSDK::TransportSuccess(request))
    return FailedClaim("Network error: " + request.error());
  std::optional<ClaimResult> reply = PlovanSDK::ReadRecord<ClaimResult>(request.text());
  // A readable reply is passed on as it came, refusals included; the texts made here cover just a
  // failed transport and an unreadable reply.
  return reply ? *std::move(reply) : FailedClaim("Parse error");
}

// onResult runs only after a status reply has been parsed. With no live client, no token or a
// failed request it is not called, so a caller must not wait for it.
void TimeManager::GetStatus(StatusCallback onResult) {
  if (TimeManager* instance = Instance()) {
    instance->StartCoroutine(instance->FetchStatus(std::move(onResult)));
  }
}

platform::Routine TimeManager::FetchStatus(StatusCallback onResult) {
  SharedState& state = Shared();
  if (state.playerToken.empty()) co_return;
  const std::string body = PlovanSDK::JsonBody().Text("token", state.playerToken).str();
  PlovanSDK::ScopedRequest request(
      PlovanSDK::MakePost(PlovanSDK::ActionUrl(apiUrl, "status"), body, kStatusTimeoutSeconds));
  co_await request.Send(!apiUrl.empty());
  if (!PlovanSDK::TransportSuccess(request.request())) co_return;
  try {
    ParseStatusResponse(request.request().text());
    // Inside the try, so an exception thrown by the callback also ends in the warning below and
    // not in the coroutine's caller.
    if (onResult) onResult(state.statusCache);
  } catch (const std::exception& error) {
    platform::Log::Warning(std::string("[TimeManager] Status parse error: ") +
                           platform::LogValue(error.what()));
  }
}

void TimeManager::ParseStatusResponse(std::string_view json) {
  StatusMap& cache = Shared().statusCache;
  // Emptied first, so types absent from this reply disappear and read as unavailable. Without the
  // rewards object the cache stays empty.
  cache.clear();
  // Matched as literal text here and in the searches below: a reply with a space after the colon
  // would not be found.
  static constexpr std::string_view kRewardsAnchor = "\"rewards\":{";
  const std::size_t rewards = json.find(kRewardsAnchor);
  if (rewards == std::string_view::npos) return;
  for (std::string_view type : kRewardTypes) {
    // "{{" is the format library's way to write one brace, so a type named "daily" gives "daily":{
    // with its quotes, 9 characters. Its brace is then at found + 8. Types outside kRewardTypes
    // are not looked for.
    const std::string opening = fmt::format("\"{}\":{{", type);
    // Starts at the rewards object, so the same name earlier in the reply does not match.
    const std::size_t found = json.find(opening, rewards);
    if (found == std::string_view::npos) continue;
    // The type's own object, to its closing brace (or the end of an object never closed).
    const std::size_t brace = found + opening.size() - 1;
    const std::optional<std::size_t> close = PlovanSDK::config_scan::MatchingClose(json, brace);
    const std::string_view object =
        json.substr(brace, close ? *close - brace + 1 : std::string_view::npos);

    // A field missing from the object keeps the value RewardStatus starts with.
    RewardStatus status;
    status.reward_type = std::string(type);
    if (auto at = After(object, "\"available\":")) {
      // The first letter decides, as JSON's true begins with t; the bounds test covers an object
      // cut off right after the colon.
      status.available = *at < object.size() && object[*at] == 't';
    }
    if (auto at = After(object, "\"wait_seconds\":")) {
      status.wait_seconds = DigitsAt<std::int64_t>(object, *at);
    }
    if (auto at = After(object, "\"streak\":")) status.streak = DigitsAt<int>(object, *at);
    // The key is still intact here: std::move is just a cast, and the move itself happens in the
    // assignment, after the index has used reward_type.
    cache[status.reward_type] = std::move(status);
  }
}

// A type not in the cache reads as unavailable, which is also the answer before the first status
// reply.
bool TimeManager::IsRewardAvailable(std::string_view rewardType) {
  const StatusMap& cache = Shared().statusCache;
  const auto found = cache.find(rewardType);
  return found != cache.end() && found->second.available;
}

// Returns the seconds as the last status reply gave them, without counting down since. An unknown
// type gives 0 as well, so 0 does not prove a reward is ready; IsRewardAvailable tells that.
std::int64_t TimeManager::SecondsUntilReward(std::string_view rewardType) {
  const StatusMap& cache = Shared().statusCache;
  const auto found = cache.find(rewardType);
  return found != cache.end() ? found->second.wait_seconds : 0;
}

int TimeManager::GetStreak(std::string_view rewardType) {
  const StatusMap& cache = Shared().statusCache;
  const auto found = cache.find(rewardType);
  return found != cache.end() ? found->second.streak : 0;
}

std::string TimeManager::FormatCountdown(std::string_view rewardType) {
  return PlovanSDK::RewardsModule::FormatCountdown(SecondsUntilReward(rewardType));
}

}  // namespace hub
