/*
 * Reads a player's identity from the host page and uses it to query a gems balance and exchange
 * gems for coins at the player endpoint. Init fills the identity once, and GetBalance refuses to
 * run without its email. GemsBalance is the shared state: balance replies, exchange replies and
 * OnArcadeGemsUpdate overwrite it, and Exchange checks amounts against it before sending.
 * GetBalance reports through its callback alone, while the other updates also raise the events.
 */
#include "sdk/vorlane/vorlane_module.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/device/host_page.h"
#include "platform/json/json.h"
#include "platform/net/url.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

namespace {
constexpr const char* kNotWebGL = "not_webgl";
constexpr const char* kFailed = "Failed";

// Accepts a text only if all of it is one number that fits T. from_chars rejects a leading plus,
// so one is removed first: "+25" gives 25. For "12a" out may already hold 12, so read it only when
// the result is true.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

VorlaneModule& VorlaneModule::Instance() {
  return Core::Vorlane();
}

std::string VorlaneModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

bool VorlaneModule::IsWebGL() {
  return platform::CurrentHostPage() != nullptr;
}

std::string VorlaneModule::GetHashParam(std::string_view key) {
  return platform::HostPageParameter(key);
}

void VorlaneModule::Init() {
  if (!IsWebGL() || initialized_) return;
  // Set before the parameters are read, so a page without them is not read again by a later call.
  initialized_ = true;
  player_id_ = GetHashParam("pv_pid");
  session_token_ = GetHashParam("pv_tok");
  email_ = GetHashParam("pv_email");
  // Skips only the log line; a session token or email found without a player id stays in use.
  if (player_id_.empty()) return;
  platform::Log::Info("[Vorlane] WebGL player resolved: " + platform::LogValue(player_id_));
  // The page's identity serves this module's own requests only. It is never stored as the
  // player's id or session: a link could otherwise plant an account on the device.
}

platform::Routine VorlaneModule::GetBalance(std::function<void(int, const std::string&)> onResult) {
  if (!IsWebGL() || email_.empty()) {
    if (onResult) onResult(0, kNotWebGL);
    co_return;
  }
  // The values are escaped so that a '&' or '+' inside one cannot split or alter the query.
  ScopedRequest request(
      MakeGet(fmt::format("{}&email={}&session_token={}&player_id={}",
                          ActionUrl(ApiUrl(), "vorlane_balance"), platform::EscapeURL(email_),
                          platform::EscapeURL(session_token_), platform::EscapeURL(player_id_)),
              6));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    if (onResult) onResult(0, request.request().error());
    co_return;
  }
  const ReadOutcome<BalanceResponse> reply =
      ReadRecordOrError<BalanceResponse>(request.request().text());
  // Separates a reply that failed to read, one without a record, and a refusal by the server. Only
  // an ok record changes GemsBalance; the 0 passed on failure is not stored.
  if (reply.Failed()) {
    if (onResult) onResult(0, reply.error);
  } else if (!reply.record) {
    if (onResult) onResult(0, kFailed);
  } else if (reply.record->ok) {
    GemsBalance = reply.record->balance;
    if (onResult) onResult(reply.record->balance, "");
  } else {
    if (onResult) onResult(0, reply.record->error.empty() ? kFailed : reply.record->error);
  }
}

platform::Routine VorlaneModule::Exchange(
    int gemsAmount, std::function<void(bool, int, int, const std::string&)> onResult) {
  // Captures by reference, which holds across the waits because the parameters live in the
  // coroutine frame. GemsBalance is read when fail runs, so the callback gets the balance of that
  // moment.
  auto fail = [&](const std::string& error) {
    if (onResult) onResult(false, 0, GemsBalance, error);
  };
  if (!IsWebGL()) {
    if (onResult) onResult(false, 0, 0, kNotWebGL);
    co_return;
  }
  if (gemsAmount <= 0) {
    fail("invalid_amount");
    co_return;
  }
  // Compares with the last known balance and deducts nothing; the balance changes only when a
  // reply brings the new one.
  if (GemsBalance < gemsAmount) {
    fail("insufficient_gems");
    co_return;
  }
  const PlayerModule& player = PlayerModule::Instance();
  platform::json::JsonValue body = platform::json::JsonValue::object();
  // The page's value wins, and each of the two falls back on the player module separately when
  // empty.
  body["session_token"] = session_token_.empty() ? player.SessionToken() : session_token_;
  body["player_id"] = player_id_.empty() ? player.PlayerId() : player_id_;
  body["email"] = email_;
  body["gems_amount"] = gemsAmount;
  ScopedRequest request(
      MakePost(ActionUrl(ApiUrl(), "vorlane_exchange"), platform::json::Dump(body), 8));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    fail(request.request().error());
    co_return;
  }
  const ReadOutcome<ExchangeResponse> reply =
      ReadRecordOrError<ExchangeResponse>(request.request().text());
  if (reply.Failed()) {
    fail(reply.error);
    co_return;
  }
  if (!reply.record || !reply.record->ok) {
    fail(reply.record && !reply.record->error.empty() ? reply.record->error : kFailed);
    co_return;
  }
  const ExchangeResponse& exchanged = *reply.record;
  // Stored before the events fire, so a listener that reads GemsBalance sees the new amount;
  // onResult comes last.
  GemsBalance = exchanged.gems_balance;
  OnGemsUpdated.Invoke(exchanged.gems_balance);
  OnCoinsUpdated.Invoke(exchanged.coins_balance);
  if (onResult) onResult(true, exchanged.coins_earned, exchanged.gems_balance, "");
}

// Coins are passed on as 64-bit and not kept here; a text that does not parse raises no event.
void VorlaneModule::OnArcadeCoinsUpdate(std::string_view coinsStr) {
  std::int64_t coins = 0;
  if (ParseWhole(coinsStr, coins)) OnCoinsUpdated.Invoke(coins);
}

void VorlaneModule::OnArcadeGemsUpdate(std::string_view gemsStr) {
  int gems = 0;
  // A text that is malformed or too large for int leaves the previous balance in place.
  if (!ParseWhole(gemsStr, gems)) return;
  GemsBalance = gems;
  OnGemsUpdated.Invoke(gems);
}

}  // namespace PlovanSDK
