// Sign-in by an e-mail one-time code, and recovery by recovery code.

#include "tests/backend/backend_state.h"

namespace kvtest::backend {

namespace {

// Enough of an address to mail: one "@" with text on both sides and no blanks.
bool IsMailable(const std::string& email) {
  std::size_t at = email.find('@');
  // In "a@b" the "@" is at 1 and 2 < 3 holds; in "a@" it is 2 < 2, so the address is refused.
  return at != std::string::npos && at > 0 && at + 1 < email.size() &&
         email.find('@', at + 1) == std::string::npos && email.find(' ') == std::string::npos;
}

}  // namespace

Reply BackendState::SendOtp(const Call& call) {
  Reply refusal;
  if (Authenticate(call, true, refusal) == nullptr) return refusal;
  Fields fields(call);
  std::string email = LowerAscii(Trim(fields.Text("email")));
  if (!fields.Ok()) return fields.Problem();
  if (!IsMailable(email)) return Refusal("invalid_email", 400);
  // Sending again overwrites the earlier code, so only the newest one for an address verifies.
  otps_[email] = RandomText("0123456789", 6);
  return Ok(Json{{"message", "Code sent"}});
}

Reply BackendState::VerifyOtp(const Call& call) {
  Reply refusal;
  StoredPlayer* caller = Authenticate(call, true, refusal);
  if (caller == nullptr) return refusal;
  Fields fields(call);
  std::string email = LowerAscii(Trim(fields.Text("email")));
  std::string otp = Trim(fields.Text("otp"));
  std::string deviceId = fields.Text("device_id");
  if (!fields.Ok()) return fields.Problem();
  auto sent = otps_.find(email);
  // A wrong guess returns before the erase below, so the code sent stays valid for another try.
  if (sent == otps_.end() || otp.empty() || sent->second != otp) {
    return Refusal("invalid_otp", 400);
  }
  otps_.erase(sent);

  // An address verified on another account brings this device onto that account.
  for (StoredPlayer& owner : players_) {
    // Skipping the caller lets a player verify their own address again without it counting as a
    // recovery. An address that another account holds unverified doesn't count either.
    if (&owner == caller || !owner.emailVerified || owner.email != email) continue;
    devices_[deviceId] = owner.playerId;
    std::string token = OpenSession(owner.playerId, deviceId);
    Json reply = Json::object();
    reply["reward_coins"] = 0;
    reply["reward_gems"] = 0;
    reply["is_recovery"] = true;
    reply["session_token"] = token;
    reply["profile"] = Profile(owner);
    return Ok(reply);
  }

  // Has to be read before emailVerified is set below, or no verification would ever count as the
  // first.
  bool firstVerification = !caller->emailVerified;
  caller->email = email;
  caller->emailVerified = true;
  // With a reward of 50 coins and 2 gems, the first verification adds 50 and 2; a later one, even
  // for a new address, adds 0 and 0.
  auto [rewardCoins, rewardGems] =
      firstVerification ? verify_reward_ : std::pair<std::int64_t, int>{};
  caller->coins += rewardCoins;
  caller->gems += rewardGems;
  Json reply = Json::object();
  reply["reward_coins"] = rewardCoins;
  reply["reward_gems"] = rewardGems;
  reply["is_recovery"] = false;
  reply["session_token"] = "";
  reply["profile"] = Profile(*caller);
  return Ok(reply);
}

// Doesn't authenticate the caller: the recovery code alone picks the account that the new session
// is opened for.
Reply BackendState::Recover(const Call& call) {
  Fields fields(call);
  std::string code = UpperAscii(Trim(fields.Text("recovery_code")));
  std::string deviceId = fields.Text("device_id");
  if (!fields.Ok()) return fields.Problem();
  StoredPlayer* player = nullptr;
  for (StoredPlayer& candidate : players_) {
    // Without the test for an empty code, a blank request would match any player stored without a
    // recovery code.
    if (!code.empty() && candidate.recoveryCode == code) player = &candidate;
  }
  if (player == nullptr) return Refusal("invalid_recovery_code");
  if (!deviceId.empty()) devices_[deviceId] = player->playerId;
  std::string token = OpenSession(player->playerId, deviceId);
  return Ok(Json{{"session_token", token}, {"profile", Profile(*player)}});
}

}  // namespace kvtest::backend
