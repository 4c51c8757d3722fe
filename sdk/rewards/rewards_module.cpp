/*
 * Registers with the time endpoint for a token, then posts claims and status queries that carry
 * it. Claim and GetWaitTime only start coroutines on the SDK host; DoClaim and DoStatus do the
 * work, registering first while token_ is empty. token_ is the one piece of state they share, and
 * Register alone writes it. Claim replies are read as a record, while a status reply is searched
 * as text for one reward type.
 */
#include "sdk/rewards/rewards_module.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "sdk/config/config_scanner.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {
constexpr int kRegisterTimeoutSeconds = 8;
constexpr int kClaimTimeoutSeconds = 10;
constexpr int kStatusTimeoutSeconds = 8;
// The colon belongs to the pattern, so the digits are expected exactly at the match position plus
// this length.
constexpr std::string_view kWaitField = "\"wait_seconds\":";
}  // namespace

RewardsModule& RewardsModule::Instance() {
  return Core::Rewards();
}

platform::WebRequest RewardsModule::Post(std::string_view action, std::string body,
                                         int timeoutSeconds) {
  return MakePost(ActionUrl(Core::Config().TimeApi(), action), std::move(body), timeoutSeconds);
}

// Shows the two largest units and drops the rest: 3725 gives "1h 2m" (3725 % 3600 = 125, 125 / 60
// = 2), and 60 gives "1m 0s".
std::string RewardsModule::FormatCountdown(std::int64_t seconds) {
  if (seconds <= 0) return "Available!";
  if (seconds >= 3600) return fmt::format("{}h {}m", seconds / 3600, seconds % 3600 / 60);
  if (seconds >= 60) return fmt::format("{}m {}s", seconds / 60, seconds % 60);
  return fmt::format("{}s", seconds);
}

platform::Routine RewardsModule::Init() {
  co_await Register();
}

platform::Routine RewardsModule::Register() {
  const PlayerModule& player = PlayerModule::Instance();
  JsonBody body;
  body.Text("player_id", player.PlayerId())
      .Number("game_id", Core::Config().GameId)
      .Text("device_id", device_ids::Unchecked());
  if (!player.SessionToken().empty()) body.Text("session_token", player.SessionToken());
  ScopedRequest request(Post("register", body.str(), kRegisterTimeoutSeconds));
  co_await request.Send();
  const std::optional<TokenResp> reply = ReadReply<TokenResp>(request.request());
  if (reply && reply->ok) token_ = reply->token;
}

// The text and the callback are moved into the coroutine, which has to own them because it
// outlives this call.
void RewardsModule::Claim(std::string rewardType,
                          std::function<void(const ClaimResult&)> onResult) {
  PlovanSDKManager* host = PlovanSDKManager::Instance();
  if (host == nullptr) return;
  host->StartCoroutine(DoClaim(std::move(rewardType), std::move(onResult)));
}

void RewardsModule::GetWaitTime(std::string rewardType,
                                std::function<void(std::int64_t)> onResult) {
  PlovanSDKManager* host = PlovanSDKManager::Instance();
  if (host == nullptr) return;
  host->StartCoroutine(DoStatus(std::move(rewardType), std::move(onResult)));
}

platform::Routine RewardsModule::DoClaim(std::string rewardType,
                                         std::function<void(const ClaimResult&)> onResult) {
  if (token_.empty()) co_await Register();
  // Built after the wait above, so a token that Register has just stored is the one sent.
  std::string body = JsonBody().Text("token", token_).Text("reward_type", rewardType).str();
  ScopedRequest request(Post("claim", std::move(body), kClaimTimeoutSeconds));
  co_await request.Send();
  std::optional<ClaimResult> result = ReadReply<ClaimResult>(request.request());
  if (!result) {
    // A default record has an empty result, so Granted and TooSoon are both false and error tells
    // the caller why.
    result.emplace();
    result->error = kNetworkErrorText;
  }
  if (onResult) onResult(*result);
}

platform::Routine RewardsModule::DoStatus(std::string rewardType,
                                          std::function<void(std::int64_t)> onResult) {
  if (token_.empty()) co_await Register();
  ScopedRequest request(
      Post("status", JsonBody().Text("token", token_).str(), kStatusTimeoutSeconds));
  co_await request.Send();
  std::int64_t wait = 0;
  if (TransportSuccess(request.request())) {
    wait = ScanWaitSeconds(request.request().text(), rewardType);
  }
  if (onResult) onResult(wait);
}

// For "daily" in {"daily":{"wait_seconds":90}} the anchor is found at 1 and is 9 characters long,
// so open is 9, the object's brace, and the result is 90.
std::int64_t RewardsModule::ScanWaitSeconds(std::string_view reply, std::string_view rewardType) {
  // "{{" is fmt's escape for a single brace. The match is literal, so a blank around the colon
  // means no match and a wait of 0.
  const std::string anchor = fmt::format("\"{}\":{{", rewardType);
  const std::size_t found = reply.find(anchor);
  if (found == std::string_view::npos) return 0;
  const std::size_t open = found + anchor.size() - 1;
  // Only the type's own object: a field of the next type's object is not this type's wait.
  const std::optional<std::size_t> close = config_scan::MatchingClose(reply, open);
  const std::string_view object =
      reply.substr(open, close ? *close - open : std::string_view::npos);
  const std::size_t field = object.find(kWaitField);
  if (field == std::string_view::npos) return 0;
  const std::string_view digits =
      config_scan::CharacterRun(object, field + kWaitField.size(), "0123456789");
  std::int64_t wait = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wait);
  // A sign or a quote after the colon leaves no digits, and a number beyond 64 bits sets error;
  // both count as no wait.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
  return wait;
}

}  // namespace PlovanSDK
