/*
 * Holds the plain records that the player endpoint's replies are read into, and the PlayerProfile
 * snapshot passed to subscribers. A reply carries ok and error, plus what its action returns;
 * several carry an optional PlayerProfileData, which PlayerModule::ApplyProfileAndReconcile copies
 * into the module and the player data. An absent profile differs from one full of zeros: the first
 * changes nothing there, the second would overwrite the player id, names and balances. Each record
 * names its members again in KV_FIELDS, so a new member has to be added in both places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/json/fields.h"
#include "platform/json/record.h"
#include "sdk/core/raw_json.h"

namespace PlovanSDK {

// The profile as the server sends it.
struct PlayerProfileData {
  std::string player_id;
  std::int64_t coins = 0;
  int gems = 0;
  // ApplyProfileAndReconcile turns values below 2 into 1, so an absent level (0) becomes level 1.
  int level = 0;
  std::int64_t xp = 0;
  // An empty code leaves the one the module already holds in place.
  std::string recovery_code;
  std::string username;
  std::string email;
  int email_verified = 0;  // 1 = verified
  int avatar_id = 0;
  int save_version = 0;
  std::string cohort;
  // Empty text and "{}" both count as no data set; other text is parsed as a map of values.
  RawJson data;  // the synced data set as compact JSON text
  KV_FIELDS(player_id, coins, gems, level, xp, recovery_code, username, email, email_verified,
            avatar_id, save_version, cohort, data)
};

// The snapshot handed to OnLoaded.
struct PlayerProfile {
  std::string PlayerId;
  std::string Username;
  std::string Email;
  bool EmailVerified = false;
  int AvatarId = 1;
  std::int64_t Coins = 0;
  int Gems = 0;
  int Level = 1;
  std::int64_t XP = 0;
  std::string RecoveryCode;
  int SaveVersion = 0;
  KV_FIELDS(PlayerId, Username, Email, EmailVerified, AvatarId, Coins, Gems, Level, XP,
            RecoveryCode, SaveVersion)
};

// Register takes session_token before it applies the profile, and recovery_code after it, so a
// non-empty code here wins over the one inside the profile.
struct RegisterResponse {
  bool ok = false;
  bool is_new = false;
  std::string session_token;
  std::string recovery_code;
  std::optional<PlayerProfileData> profile;
  std::string error;
  KV_FIELDS(ok, is_new, session_token, recovery_code, profile, error)
};

struct LoadResponse {
  bool ok = false;
  std::optional<PlayerProfileData> profile;
  std::string error;
  std::string code;
  KV_FIELDS(ok, profile, error, code)
};

// Save branches on code, while LoadProfile looks at the text in error. The save_version of an
// accepted save is sent with the next one.
struct SaveResponse {
  bool ok = false;
  int save_version = 0;
  std::string error;
  std::string code;
  KV_FIELDS(ok, save_version, error, code)
};

// Replies of the account actions.

struct OTPResponse {
  bool ok = false;
  std::string message;  // not used
  std::string error;
  KV_FIELDS(ok, message, error)
};

struct OTPVerifyResponse {
  bool ok = false;
  int reward_coins = 0;
  int reward_gems = 0;
  bool is_recovery = false;
  std::string session_token;
  std::optional<PlayerProfileData> profile;
  std::string error;
  KV_FIELDS(ok, reward_coins, reward_gems, is_recovery, session_token, profile, error)
};

struct RecoverResponse {
  bool ok = false;
  std::string session_token;
  std::optional<PlayerProfileData> profile;
  std::string error;
  KV_FIELDS(ok, session_token, profile, error)
};

struct GoogleAuthResponse {
  bool ok = false;
  std::string google_player_id;  // not used
  std::optional<PlayerProfileData> profile;
  std::string error;
  KV_FIELDS(ok, google_player_id, profile, error)
};

struct ProfileResponse {
  bool ok = false;
  std::optional<PlayerProfileData> profile;
  std::string error;
  std::string code;
  KV_FIELDS(ok, profile, error, code)
};

struct PurchaseRecord {
  std::string product_id;
  std::string order_id;
  int amount_coins = 0;
  int amount_gems = 0;
  // A number, not a flag: IsCredited accepts exactly 1, so 0 and 2 both read as not credited.
  int credited = 0;
  std::string credited_at;
  std::string created_at;
  KV_FIELDS(product_id, order_id, amount_coins, amount_gems, credited, credited_at, created_at)

  bool IsCredited() const { return credited == 1; }
  // credited_at read as a date and time ("yyyy-MM-dd HH:mm:ss", a "T" in place of the space, or
  // the date alone); the earliest representable date (0001-01-01) when it does not read.
  platform::DateTime CreditedDate() const;
};

struct PurchaseSummary {
  int total_purchases = 0;
  int total_coins = 0;
  int total_gems = 0;
  KV_FIELDS(total_purchases, total_coins, total_gems)
};

struct PurchasesResponse {
  bool ok = false;
  // Stays without a value when the reply has no list, which keeps that case apart from an empty
  // list of purchases.
  std::optional<std::vector<PurchaseRecord>> purchases;
  std::optional<PurchaseSummary> summary;
  std::string error;
  KV_FIELDS(ok, purchases, summary, error)
};

struct ProfileUpdateResponse {
  bool ok = false;
  std::string username;
  int avatar_id = 0;
  std::string error;
  KV_FIELDS(ok, username, avatar_id, error)
};

}  // namespace PlovanSDK
