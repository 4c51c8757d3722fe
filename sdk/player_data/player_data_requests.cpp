// The player data's requests: the setdata save and the grants sent with earn.

#include <fmt/format.h>

#include <limits>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

namespace {

// Applies to both actions, since setdata and earn requests are built by the same helper.
constexpr int kTimeoutSeconds = 10;

// player_id, device_id and session_token, as every player-data request begins.
JsonBody CredentialsBody() {
  // The id and token are read when the body is built. Each caller checks for an empty player id
  // first, so no request goes out without one.
  const PlayerModule& player = PlayerModule::Instance();
  JsonBody body;
  body.Text("player_id", player.PlayerId())
      .Text("device_id", device_ids::ForPlayerData())
      .Text("session_token", player.SessionToken());
  return body;
}

platform::WebRequest PlayerDataPost(std::string_view action, std::string body) {
  return MakePost(ActionUrl(Core::Config().PlayerApi(), action), std::move(body), kTimeoutSeconds);
}

// Why a reply that arrived does not count: the server's error text, or what was wrong with it.
template <class Reply>
std::string RefusalText(const std::optional<Reply>& reply) {
  if (!reply) return "the reply could not be read";
  if (!reply->error.empty()) return platform::LogValue(reply->error);
  return "the server did not confirm it";
}

// The earn callback takes int while coins are 64-bit: 3000000000 is reported as 2147483647 instead
// of wrapping to a negative number.
int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

platform::Routine PlayerDataModule::SaveNow(std::function<void(bool)> onResult) {
  EnsureLoaded();
  if (!dirty_) {
    if (onResult) onResult(true);
    co_return;
  }
  if (PlayerModule::Instance().PlayerId().empty()) {
    platform::Log::Warning("[PlayerData] Cannot save \u2014 not authenticated.");
    if (onResult) onResult(false);
    co_return;
  }
  const std::uint64_t changesAtSend = change_count_;
  const std::uint64_t clearsAtSend = clear_count_;
  const ValueMap sent = local_;
  std::string body = CredentialsBody().Raw("data", DataJson(sent)).str();
  ScopedRequest request(PlayerDataPost("setdata", std::move(body)));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning(
        "[PlayerData] Save failed: " + platform::LogValue(request.request().error()) +
        " (the data stays safe in the local preference store)");
    if (onResult) onResult(false);
    co_return;
  }
  // Only a confirmed save clears the mark: a refusal (an expired session, say) keeps the data
  // for the next attempt.
  const std::optional<SetDataResponse> reply =
      ReadRecord<SetDataResponse>(request.request().text());
  if (!reply || !reply->ok) {
    platform::Log::Warning("[PlayerData] Save refused: " + RefusalText(reply) +
                           " (the data stays safe in the local preference store)");
    if (onResult) onResult(false);
    co_return;
  }
  // After a sign-out the answer belongs to the account that was signed out.
  if (clear_count_ == clearsAtSend) AdoptSavedData(sent, reply->save_version, changesAtSend);
  if (onResult) onResult(true);
}

// The key and value are taken by copy because the routine can outlive the caller's arguments. Set
// writes the snapshot before the request starts, so a failed save does not lose the value;
// onResult reports the save.
platform::Routine PlayerDataModule::SetAndSync(std::string key, PlayerDataValue value,
                                               std::function<void(bool)> onResult) {
  Set(key, std::move(value));
  co_await SaveNow(std::move(onResult));
}

platform::Routine PlayerDataModule::Earn(std::int64_t coins, int gems, std::string reason,
                                         std::function<void(bool, int, int)> onResult) {
  if (coins <= 0 && gems <= 0) {
    if (onResult) onResult(true, 0, 0);
    co_return;
  }
  if (PlayerModule::Instance().PlayerId().empty()) {
    if (onResult) onResult(false, 0, 0);
    co_return;
  }
  JsonBody body = CredentialsBody();
  if (coins > 0) body.Number("coins", coins);
  if (gems > 0) body.Number("gems", gems);
  body.Text("reason", reason);
  ScopedRequest request(PlayerDataPost("earn", body.str()));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning("[PlayerData] Earn failed: " +
                           platform::LogValue(request.request().error()));
    if (onResult) onResult(false, 0, 0);
    co_return;
  }
  const std::optional<EarnResponse> reply = ReadRecord<EarnResponse>(request.request().text());
  if (!reply || !reply->ok) {
    platform::Log::Warning("[PlayerData] Earn refused: " + RefusalText(reply));
    if (onResult) onResult(false, 0, 0);
    co_return;
  }
  if (reply->profile) {
    LoadFromServer("coins", reply->profile->coins);
    LoadFromServer("gems", std::int32_t{reply->profile->gems});
  }
  if (onResult) onResult(true, coins > 0 ? ClampToInt(coins) : 0, gems > 0 ? gems : 0);
}

platform::Routine PlayerDataModule::SetProgress(std::optional<int> level, std::optional<int> xp,
                                                std::function<void(bool)> onResult) {
  if (!level && !xp) {
    if (onResult) onResult(true);
    co_return;
  }
  if (PlayerModule::Instance().PlayerId().empty()) {
    if (onResult) onResult(false);
    co_return;
  }
  JsonBody body = CredentialsBody();
  if (level) body.Number("level", *level);
  if (xp) body.Number("xp", *xp);
  body.Text("reason", "progress");
  ScopedRequest request(PlayerDataPost("earn", body.str()));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning("[PlayerData] SetProgress failed: " +
                           platform::LogValue(request.request().error()));
    if (onResult) onResult(false);
    co_return;
  }
  const std::optional<EarnResponse> reply = ReadRecord<EarnResponse>(request.request().text());
  const bool accepted = reply && reply->ok;
  if (!accepted) platform::Log::Warning("[PlayerData] SetProgress refused: " + RefusalText(reply));
  if (onResult) onResult(accepted);
}

platform::Routine PlayerDataModule::EarnAndProgress(std::int64_t coins, int gems,
                                                    std::optional<int> level, std::optional<int> xp,
                                                    std::string reason,
                                                    std::function<void(bool)> onResult) {
  if (PlayerModule::Instance().PlayerId().empty()) {
    if (onResult) onResult(false);
    co_return;
  }
  JsonBody body = CredentialsBody();
  if (coins > 0) body.Number("coins", coins);
  if (gems > 0) body.Number("gems", gems);
  if (level) body.Number("level", *level);
  if (xp) body.Number("xp", *xp);
  body.Text("reason", reason);
  ScopedRequest request(PlayerDataPost("earn", body.str()));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning("[PlayerData] EarnAndProgress failed: " +
                           platform::LogValue(request.request().error()));
    if (onResult) onResult(false);
    co_return;
  }
  const std::optional<EarnResponse> reply = ReadRecord<EarnResponse>(request.request().text());
  const bool accepted = reply && reply->ok;
  if (!accepted) {
    platform::Log::Warning("[PlayerData] EarnAndProgress refused: " + RefusalText(reply));
  }
  if (onResult) onResult(accepted);
}

}  // namespace PlovanSDK
