#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/net/web_request.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_records.h"

namespace PlovanSDK {

// The SDK's player: a device account at the backend with a player id and a session token, the
// account fields of its profile, and the routines that register the device, load the profile
// with the stored session, save, apply a server profile to the player data and sign out. The
// coins, gems, level and experience live in the player data; this module writes the server's
// values there and reads them back.
//
// Events and callbacks are called directly: an exception thrown by a subscriber ends the routine
// that raised it (its request is still released).
class PlayerModule {
 public:
  // Stored credentials: the token and recovery code in protected storage, the ids in the
  // preference store.
  static constexpr const char* TOKEN_PREF = "pv_session_token";
  static constexpr const char* PLAYERID_PREF = "pv_player_id";
  static constexpr const char* RECOVERY_PREF = "pv_recovery_code";
  static constexpr const char* DEVICE_PREF = "pv_device_id";
  static constexpr const char* COHORT_PREF = "pv_cohort";

  static PlayerModule& Instance();

  // State; the empty text stands for none.
  const std::string& PlayerId() const { return player_id_; }
  const std::string& SessionToken() const { return session_token_; }
  const std::string& RecoveryCode() const { return recovery_code_; }
  const std::string& Username() const { return username_; }
  const std::string& Email() const { return email_; }
  bool EmailVerified() const { return email_verified_; }
  int AvatarId() const { return avatar_id_; }
  int SaveVersion() const { return save_version_; }
  bool IsNew() const { return is_new_; }
  // PlayerId and SessionToken are both non-empty.
  bool IsSignedIn() const { return !player_id_.empty() && !session_token_.empty(); }

  // The preference "pv_cohort", default "control".
  std::string Cohort() const;
  // From the player data: "coins" (default 0), "gems" (0), "level" (1), "xp" (0).
  std::int64_t Coins() const;
  int Gems() const;
  int Level() const;
  std::int64_t XP() const;

  platform::Event<const PlayerProfile&> OnLoaded;
  platform::Event<std::int64_t, int> OnCurrencyChanged;
  platform::Event<int> OnLevelUp;  // declared for subscribers; nothing raises it
  platform::Event<> OnSessionExpired;

  // Session routines.
  // Start-up step: loads the player data snapshot, moves old credentials out of the preference
  // store, then loads the stored session or registers.
  platform::Routine Init();
  platform::Routine Register();
  platform::Routine LoadProfile();
  platform::Routine Save();
  // Sends "logout" when signed in, then signs out locally; onDone (optional) gets true.
  platform::Routine LogoutAsync(std::function<void(bool)> onDone = nullptr);
  // The local part of LogoutAsync at once, without a request.
  void Logout();
  platform::Routine ApplyProfileAndReconcile(std::optional<PlayerProfileData> profile);
  // Writes the credentials: token and recovery code to protected storage, the player id to the
  // preference store ("" when absent), and saves the store.
  void SaveSession();
  PlayerProfile BuildProfile() const;
  // The server's balances replace the coins and gems in the player data.
  void ApplyCurrencyFromServer(std::int64_t coins, int gems);

  // Account actions. Each ends by calling its callback once (a missing one is skipped).
  platform::Routine SendEmailOTP(std::string email,
                                 std::function<void(bool, const std::string&)> onResult);
  platform::Routine VerifyEmailOTP(
      std::string email, std::string otp,
      std::function<void(bool, int, int, const std::string&)> onResult);
  platform::Routine Recover(std::string recoveryCode,
                            std::function<void(bool, const std::string&)> onResult);
  platform::Routine LinkGoogleAccount(std::string serverAuthCode,
                                      std::function<void(bool, const std::string&)> onResult);
  platform::Routine Spend(std::int64_t coins, int gems, std::string reason,
                          std::function<void(bool, const std::string&)> onResult);
  platform::Routine SessionEnd();
  platform::Routine GetPurchases(
      std::function<void(const std::optional<std::vector<PurchaseRecord>>&,
                         const std::optional<PurchaseSummary>&, const std::string&)>
          onResult,
      int limit);
  platform::Routine SetUsername(std::string newUsername,
                                std::function<void(bool, const std::string&)> onResult);
  platform::Routine SetAvatar(int avatarId, std::function<void(bool, int)> onResult);

  // Envelope.
  // A POST of the action to the player endpoint with Content-Type and Cache-Control; the
  // caller sends it.
  static platform::WebRequest Post(std::string_view action, std::string body, int timeoutSeconds);
  static std::string EscapeJson(std::string_view text) { return PlovanSDK::EscapeJson(text); }
  template <class T>
  static std::optional<T> Parse(std::string_view text) {
    return ReadRecord<T>(text);
  }

  // The web device id ("pv_webgl_device_id", made once).
  static std::string GetOrCreateWebGLDeviceId();
  // The host page's parameter of that name; the empty text outside a web build.
  static std::string GetWebGLParam(std::string_view key);

 private:
  // The body fields that register and load describe the device with.
  static std::string DeviceModelForBody();
  void ClearLocalSession();

  std::string player_id_;
  std::string session_token_;
  std::string recovery_code_;
  std::string username_;
  std::string email_;
  bool email_verified_ = false;
  int avatar_id_ = 1;
  int save_version_ = 0;
  bool is_new_ = false;
};

}  // namespace PlovanSDK
