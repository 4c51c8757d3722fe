/*
 * Keeps the player's session and account fields as members, and writes or clears their stored
 * copies in protected storage and the preference store. Coins, gems, level and experience are not
 * members: the accessors read them from PlayerDataModule, and server balances are written there
 * with LoadFromServer, so both modules agree on one value. Changes of balance are announced
 * through OnCurrencyChanged after the write.
 */
#include "sdk/player/player_module.h"

#include "platform/core/log.h"
#include "platform/device/host_page.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sdk/core/device_facts.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/player/credential_store.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

PlayerModule& PlayerModule::Instance() {
  return Core::Player();
}

std::string PlayerModule::Cohort() const {
  return platform::PlayerPrefs::GetString(COHORT_PREF, "control");
}

std::int64_t PlayerModule::Coins() const {
  return PlayerDataModule::Instance().GetLong("coins", 0);
}
int PlayerModule::Gems() const {
  return PlayerDataModule::Instance().GetInt("gems", 0);
}
int PlayerModule::Level() const {
  return PlayerDataModule::Instance().GetInt("level", 1);
}
std::int64_t PlayerModule::XP() const {
  return PlayerDataModule::Instance().GetLong("xp", 0);
}

// Stores whatever the members hold now, so a caller that switches accounts must have set both the
// token and the player id first. PlayerPrefs::Save covers the preference store, which here means
// the player id.
void PlayerModule::SaveSession() {
  credentials::Set(TOKEN_PREF, session_token_);
  credentials::Set(RECOVERY_PREF, recovery_code_);
  platform::PlayerPrefs::SetString(PLAYERID_PREF, player_id_);
  platform::PlayerPrefs::Save();
}

PlayerProfile PlayerModule::BuildProfile() const {
  PlayerProfile profile;
  profile.PlayerId = player_id_;
  profile.Username = username_;
  profile.Email = email_;
  profile.EmailVerified = email_verified_;
  profile.AvatarId = avatar_id_;
  profile.Coins = Coins();
  profile.Gems = Gems();
  profile.Level = Level();
  profile.XP = XP();
  profile.RecoveryCode = recovery_code_;
  profile.SaveVersion = save_version_;
  return profile;
}

void PlayerModule::ClearLocalSession() {
  credentials::Delete(TOKEN_PREF);
  platform::PlayerPrefs::DeleteKey(PLAYERID_PREF);
  credentials::Delete(RECOVERY_PREF);
  // The player data's stored snapshot and version go too, or the next start would load the
  // signed-out player's values again. The device id and cohort preferences are left alone here.
  platform::PlayerPrefs::DeleteKey(PlayerDataModule::PREF_SNAPSHOT);
  platform::PlayerPrefs::DeleteKey(PlayerDataModule::PREF_VERSION);
  platform::PlayerPrefs::Save();
  player_id_.clear();
  session_token_.clear();
  recovery_code_.clear();
  username_.clear();
  email_.clear();
  email_verified_ = false;
  // Back to the member's initial value, which is 1 and not 0 as for the save version.
  avatar_id_ = 1;
  save_version_ = 0;
  PlayerDataModule::Instance().ClearLocal();
}

void PlayerModule::Logout() {
  ClearLocalSession();
  platform::Log::Info("[Player] Logged out (local only).");
}

void PlayerModule::ApplyCurrencyFromServer(std::int64_t coins, int gems) {
  PlayerDataModule& data = PlayerDataModule::Instance();
  data.LoadFromServer("coins", coins);
  data.LoadFromServer("gems", gems);
  OnCurrencyChanged.InvokeUncontained(coins, gems);
}

void PlayerModule::ApplyBalancesFromServer(std::optional<std::int64_t> coins,
                                           std::optional<int> gems) {
  PlayerDataModule& data = PlayerDataModule::Instance();
  if (coins) data.LoadFromServer("coins", *coins);
  if (gems) data.LoadFromServer("gems", *gems);
  // Read back instead of passed on, because either argument may be absent. Holding 500 coins and
  // 20 gems, a reply with 650 coins and no gems raises the event with 650 and 20. It is raised
  // even when both are absent.
  OnCurrencyChanged.InvokeUncontained(Coins(), Gems());
}

platform::WebRequest PlayerModule::Post(std::string_view action, std::string body,
                                        int timeoutSeconds) {
  return MakePost(ActionUrl(Core::Config().PlayerApi(), action), std::move(body), timeoutSeconds,
                  CacheControl::NoCache);
}

std::string PlayerModule::GetOrCreateWebGLDeviceId() {
  return device_ids::GetOrCreateWebDeviceId();
}

std::string PlayerModule::GetWebGLParam(std::string_view key) {
  return platform::HostPageParameter(key);
}

std::string PlayerModule::DeviceModelForBody() {
  std::string model = device_facts::DeviceModel();
  return model.empty() ? "Unknown" : model;
}

}  // namespace PlovanSDK
