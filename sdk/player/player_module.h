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
#include "sdk/player_data/player_data_module.h"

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
  // Applies a server profile: the account fields, then the player data's server values and its
  // reconcile, on the given side (ProfileSide::Account only when moving onto another account).
  platform::Routine ApplyProfileAndReconcile(std::optional<PlayerProfileData> profile,
                                             ProfileSide side = ProfileSide::Reconcile);
  // Writes the credentials: token and recovery code to protected storage, the player id to the
  // preference store ("" when absent), and saves the store.
  void SaveSession();
  PlayerProfile BuildProfile() const;
  // The server's balances replace the coins and gems in the player data.
  void ApplyCurrencyFromServer(std::int64_t coins, int gems);
  // The balances a server reply carries replace those in the player data; one it leaves out
  // stays as it is. OnCurrencyChanged then carries the balances now held.
  void ApplyBalancesFromServer(std::optional<std::int64_t> coins, std::optional<int> gems);

  // Account actions. Each is a routine its caller runs; it ends by calling its callback once (a
  // missing one is skipped). "Signed in" is IsSignedIn(); an action that needs it answers at once
  // with "Not logged in" and sends nothing. Bodies carry player_id, session_token and device_id
  // (rule A) unless said otherwise. The fixed texts below are the answers when the server gives
  // no `error` text of its own; otherwise the callback gets the server's text.

  // E-mail sign-in, step 1 (needs sign-in): POST "send_otp" (10 s) with the address; the server
  // mails a one-time code. The reply is read whatever the status, so a refusal with status 400
  // still carries the server's text. onResult(true, "") on ok; (false, "Unknown error") when no
  // reply reads or it has no error text.
  platform::Routine SendEmailOTP(std::string email,
                                 std::function<void(bool, const std::string&)> onResult);
  // E-mail sign-in, step 2 (needs sign-in): POST "verify_otp" (10 s) with the address and the
  // code; read whatever the status. Failure: (false, 0, 0, error or "Verification failed"), and
  // nothing changes. Success: (true, reward coins, reward gems, ""); the reward amounts are only
  // reported (the profile already carries the balances) and OnLoaded is not raised.
  // - An ordinary verification keeps the session and applies the profile by the usual rules:
  //   Email and EmailVerified come from it.
  // - A cross-device sign-in (`is_recovery`: the address belongs to an account made on another
  //   device) moves this device onto that account: the new token is in force at once, the
  //   account's data is taken whatever this device holds (ProfileSide::Account), the pair is
  //   stored once the profile set PlayerId, and this device's data as it was before is then
  //   merged in (MergeSnapshot: booleans or-ed, numbers the larger), marked for the next save.
  //   The caller sees it as PlayerId changing. A cross-device reply with a token but no profile,
  //   or with an empty token and another player's profile, fails with "Verification failed".
  // The login popup runs the synced-data definition's SyncFromServer and MergeWithLocal after a
  // success.
  platform::Routine VerifyEmailOTP(
      std::string email, std::string otp,
      std::function<void(bool, int, int, const std::string&)> onResult);
  // Moves this device onto the account of a recovery code (no sign-in needed): POST "recover"
  // (4 s) with the code upper-cased (ASCII) and the platform's device id as it is. Success takes
  // the account's session and data as a cross-device sign-in does (no merge), stores the pair,
  // calls back (true, "Progress restored!") and then raises OnLoaded. Failure: (false,
  // "Network error") when the transport failed, else (false, error or "Invalid code"); an ok
  // reply without a profile or a token is a failure too. Nothing changes on a failure.
  platform::Routine Recover(std::string recoveryCode,
                            std::function<void(bool, const std::string&)> onResult);
  // Links a Google account (needs sign-in): POST "google_auth" (4 s) with server_auth_code and
  // game_id; read whatever the status. Success applies the profile when the reply has one and
  // gives (true, ""); failure (false, error or "Google auth failed").
  platform::Routine LinkGoogleAccount(std::string serverAuthCode,
                                      std::function<void(bool, const std::string&)> onResult);
  // Spends on the server: POST "spend" (10 s) with coins, gems and reason. Success applies the
  // profile, raises OnCurrencyChanged with the balances now in the player data and gives
  // (true, ""); failure (false, "Network error") on a transport failure, else (false, error or
  // "Insufficient funds").
  platform::Routine Spend(std::int64_t coins, int gems, std::string reason,
                          std::function<void(bool, const std::string&)> onResult);
  // Tells the server the session ends (only when signed in): POST "session_end" (4 s); the reply
  // is not read (and not kept beyond 64 KiB).
  platform::Routine SessionEnd();
  // The purchase history (needs sign-in): GET "player_purchases" (8 s) with "&limit=", then the
  // credentials in the order session_token, player_id, device_id. onResult(purchases, summary,
  // "") on ok; (none, none, the transport's error text) on a transport failure; (none, none,
  // error or "Failed") otherwise. Called once: an exception it throws ends the routine.
  platform::Routine GetPurchases(
      std::function<void(const std::optional<std::vector<PurchaseRecord>>&,
                         const std::optional<PurchaseSummary>&, const std::string&)>
          onResult,
      int limit);
  // Changes the display name: trimmed, 3 to 20 characters (counted as characters, not bytes) of
  // "A"-"Z", "a"-"z", "0"-"9" and "_", else (false, "Username must be 3\u201320 characters.") or
  // (false, "Only letters, numbers, and underscores allowed.") without a request. POST
  // "set_username" (4 s). Success sets Username to the reply's name (the sent one when it has
  // none) and gives (true, Username); failure (false, "Network error.") on a transport failure,
  // else (false, error or "Failed.").
  platform::Routine SetUsername(std::string newUsername,
                                std::function<void(bool, const std::string&)> onResult);
  // Changes the avatar: 0 or less gives (false, -1) without a request. POST "set_avatar" (4 s).
  // Success sets AvatarId to the reply's avatar_id when above 0, else the sent one, and gives
  // (true, AvatarId); any failure (false, -1).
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
