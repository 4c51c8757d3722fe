// The session routines of the player module: start-up, register, load, save, sign-out and the
// application of a server profile.

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/invite/invite_module.h"
#include "sdk/player/credential_store.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

// Credentials are moved before they are read: the token is looked up in protected storage, so one
// still lying in the preference store would be missed and the device registered again.
platform::Routine PlayerModule::Init() {
  PlayerDataModule::Instance().Init();
  credentials::MoveOutOfPreferences(TOKEN_PREF);
  credentials::MoveOutOfPreferences(RECOVERY_PREF);
  const std::string storedToken = credentials::Get(TOKEN_PREF).value_or("");
  const std::string storedPlayerId = platform::PlayerPrefs::GetString(PLAYERID_PREF, "");
  // Both halves are needed, since the load request sends the id together with the token. A token
  // without an id, or an id without a token, leads to registration.
  if (!storedToken.empty() && !storedPlayerId.empty()) {
    session_token_ = storedToken;
    player_id_ = storedPlayerId;
    // A load that fails in transport keeps the token, so the check below does not register and the
    // player stays signed in offline with the stored pair. After "invalid_session" the load has
    // already tried to register; if that attempt failed too, the token is still empty and one more
    // attempt follows.
    co_await LoadProfile();
    // A rejected session was dropped by the load; its own registration may have failed too.
    if (session_token_.empty()) co_await Register();
  } else {
    co_await Register();
  }
}

platform::Routine PlayerModule::Register() {
  const SDKConfig& config = Core::Config();
  std::string body = JsonBody()
                         .Text("device_id", device_ids::ForRegister())
                         .Number("game_id", config.GameId)
                         .Text("device_model", DeviceModelForBody())
                         .Text("platform", device_facts::PlatformName())
                         .Text("os_version", device_facts::OperatingSystem())
                         .Text("app_version", config.GameVersion)
                         .str();
  ScopedRequest request(Post("register", std::move(body), 4));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    platform::Log::Warning("[Player] Register failed: " +
                           platform::LogValue(request.request().error()));
    co_return;
  }
  const std::optional<RegisterResponse> reply = Parse<RegisterResponse>(request.request().text());
  if (!reply || !reply->ok) co_return;
  if (!credentials::CanStore(reply->session_token) ||
      !credentials::CanStore(reply->recovery_code)) {
    // A session the next start cannot find would leave this account behind for a new one.
    platform::Log::Warning("[Player] Register reply carries a credential that cannot be stored");
    co_return;
  }
  // The new token is in force before the profile's reconcile save goes out, and the stored pair
  // is written only after the profile has set the player id it belongs to.
  session_token_ = reply->session_token;
  co_await ApplyProfileAndReconcile(reply->profile);
  is_new_ = reply->is_new;
  if (!reply->recovery_code.empty()) recovery_code_ = reply->recovery_code;
  SaveSession();
  OnLoaded.InvokeUncontained(BuildProfile());
}

// Uses the id and token in memory, so they must be set first. Transport failures, unreadable
// replies and refusals other than "invalid_session" return with the session untouched and without
// OnLoaded.
platform::Routine PlayerModule::LoadProfile() {
  const SDKConfig& config = Core::Config();
  std::string body = JsonBody()
                         .Text("player_id", player_id_)
                         .Text("device_id", device_ids::ForPlayerActions())
                         .Text("session_token", session_token_)
                         .Text("app_version", config.GameVersion)
                         .Text("device_model", DeviceModelForBody())
                         .Text("platform", device_facts::PlatformName())
                         .Text("os_version", device_facts::OperatingSystem())
                         .str();
  ScopedRequest request(Post("load", std::move(body), 4));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  const std::optional<LoadResponse> reply = Parse<LoadResponse>(request.request().text());
  if (!reply) co_return;
  if (reply->ok) {
    co_await ApplyProfileAndReconcile(reply->profile);
    OnLoaded.InvokeUncontained(BuildProfile());
    co_return;
  }
  if (reply->error == "invalid_session") {
    // The token goes from memory and from protected storage before registering. If the
    // registration fails, the next start finds no stored token and registers instead of repeating
    // a rejected session.
    session_token_.clear();
    credentials::Delete(TOKEN_PREF);
    co_await Register();
  }
}

// Sends level and xp as the player data holds them, with an empty object as the data set; coins
// and gems are not part of the request. The save_version sent is the last one the server reported.
platform::Routine PlayerModule::Save() {
  std::string body = JsonBody()
                         .Text("player_id", player_id_)
                         .Text("device_id", device_ids::ForPlayerActions())
                         .Text("session_token", session_token_)
                         .Number("save_version", save_version_)
                         .Number("level", Level())
                         .Number("xp", XP())
                         .Raw("data", "{}")
                         .str();
  ScopedRequest request(Post("save", std::move(body), 4));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  const std::optional<SaveResponse> reply = Parse<SaveResponse>(request.request().text());
  if (!reply) co_return;
  if (reply->ok) {
    // Keeping the server's number matters for the next save, which would otherwise go out with the
    // old version.
    save_version_ = reply->save_version;
    co_return;
  }
  if (reply->code == "SESSION_EXPIRED") {
    // The session is only announced as expired here: token and player id stay as they are.
    OnSessionExpired.InvokeUncontained();
  } else if (reply->code == "STALE_SAVE") {
    platform::Log::Warning("[Player] Stale save \u2014 reloading from server");
    // A successful load brings the server's current save_version and profile. The refused save is
    // not sent again by this routine.
    co_await LoadProfile();
  }
}

platform::Routine PlayerModule::LogoutAsync(std::function<void(bool)> onDone) {
  if (IsSignedIn()) {
    std::string body = JsonBody()
                           .Text("player_id", player_id_)
                           .Text("session_token", session_token_)
                           .Text("device_id", device_ids::ForPlayerActions())
                           .str();
    ScopedRequest request(Post("logout", std::move(body), 6));
    co_await request.Send();
  }
  ClearLocalSession();
  // The backend has unbound this device: its next start makes a new account, with a code of
  // its own.
  Core::Invite().OnAccountLeft();
  platform::Log::Info("[Player] Logged out.");
  if (onDone) onDone(true);
}

platform::Routine PlayerModule::ApplyProfileAndReconcile(std::optional<PlayerProfileData> profile,
                                                         ProfileSide side) {
  if (!profile) co_return;
  const PlayerProfileData& p = *profile;
  // A move onto another account leaves this one's invite code, link and conversions behind.
  if (side == ProfileSide::Account && p.player_id != player_id_) Core::Invite().OnAccountLeft();
  player_id_ = p.player_id;
  username_ = p.username;
  save_version_ = p.save_version;
  email_ = p.email;
  email_verified_ = p.email_verified == 1;
  avatar_id_ = p.avatar_id >= 2 ? p.avatar_id : 1;
  if (!p.recovery_code.empty() && credentials::CanStore(p.recovery_code)) {
    recovery_code_ = p.recovery_code;
  }
  if (!p.cohort.empty()) platform::PlayerPrefs::SetString(COHORT_PREF, p.cohort);

  PlayerDataModule& data = PlayerDataModule::Instance();
  // The data set is logged with the values of reserved keys (credentials) masked.
  platform::Log::Info("[Player] p.data raw = " +
                      platform::LogValue(PlayerDataModule::MaskedDataText(p.data.text)));
  platform::Log::Info(fmt::format("[Player] p.save_version = {}, local_version = {}",
                                  p.save_version, data.LocalVersion()));

  std::optional<ValueMap> serverData;
  if (!p.data.text.empty() && p.data.text != "{}") {
    player_data_values::MapReadResult read = player_data_values::ReadMap(p.data.text);
    if (read.map) {
      serverData = std::move(read.map);
    } else {
      platform::Log::Warning("[Player] Failed to parse server data: " +
                             platform::LogValue(read.error));
    }
  }
  data.SetServerData(std::move(serverData));
  data.LoadFromServer("coins", p.coins, side);
  data.LoadFromServer("gems", std::int32_t{p.gems}, side);
  data.LoadFromServer("level", std::int32_t{p.level >= 2 ? p.level : 1}, side);
  data.LoadFromServer("xp", p.xp, side);
  co_await data.ReconcileWithServer(p.save_version, side);
}

}  // namespace PlovanSDK
