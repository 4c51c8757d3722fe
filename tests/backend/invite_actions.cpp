// Referral codes: a player's own code, applying a friend's, and milestones that pay both.

#include <algorithm>

#include "tests/backend/backend_state.h"

namespace kvtest::backend {

namespace {

// Used twice in Milestone: a first claim adds 100 to the invitee and 100 to the player whose code
// was applied.
constexpr int kMilestoneCoins = 100;

}  // namespace

// A code is drawn the first time it is needed and returned unchanged afterwards. The loop draws
// again until no stored player holds the same text. Uniqueness matters because Apply takes the
// first match as the owner, while Milestone pays every player whose code matches.
std::string BackendState::EnsureInviteCode(StoredPlayer& player) {
  while (player.inviteCode.empty()) {
    std::string code = RandomText(kCodeAlphabet, 6);
    bool taken = std::any_of(players_.begin(), players_.end(),
                             [&](const StoredPlayer& other) { return other.inviteCode == code; });
    if (!taken) player.inviteCode = code;
  }
  return player.inviteCode;
}

std::string BackendState::InviteUrl(const Call& call, const std::string& code) const {
  return call.baseUrl + "/invite/?c=" + code;
}

Reply BackendState::GetCode(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateToken(call, refusal);
  if (player == nullptr) return refusal;
  std::string code = EnsureInviteCode(*player);
  // Conversions are not kept as a counter but counted from the players who applied this code,
  // whether or not they have claimed a milestone.
  auto converted = std::count_if(players_.begin(), players_.end(), [&](const StoredPlayer& other) {
    return other.appliedInviteCode == code;
  });
  Json reply = Json::object();
  reply["code"] = code;
  reply["invite_url"] = InviteUrl(call, code);
  reply["total_sent"] = 0;
  reply["total_converted"] = static_cast<int>(converted);
  return Ok(reply);
}

Reply BackendState::InviteStatus(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateToken(call, refusal);
  if (player == nullptr) return refusal;
  std::string code = EnsureInviteCode(*player);
  auto converted = std::count_if(players_.begin(), players_.end(), [&](const StoredPlayer& other) {
    return other.appliedInviteCode == code;
  });
  Json reply = Json::object();
  reply["code"] = code;
  reply["invite_url"] = InviteUrl(call, code);
  reply["converted"] = static_cast<int>(converted);
  reply["sent"] = 0;
  return Ok(reply);
}

// A player can apply one code only, and that check comes before the lookup, so a second attempt
// answers already_applied even when the new code is unknown. These refusals use status 200; only
// field problems give 400.
Reply BackendState::Apply(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateToken(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  // Stored codes are compared exactly, so the typed text is normalised first: " ab2cd3 " is looked
  // up as "AB2CD3".
  std::string code = UpperAscii(Trim(fields.Text("invite_code")));
  if (!fields.Ok()) return fields.Problem();
  if (!player->appliedInviteCode.empty()) return Refusal("already_applied");
  auto owner = std::find_if(players_.begin(), players_.end(), [&](const StoredPlayer& other) {
    // Players who never asked for a code hold an empty one. Without the empty test, a blank input
    // would match the first of them.
    return !code.empty() && other.inviteCode == code;
  });
  if (owner == players_.end()) return Refusal("invalid_code");
  // Compares addresses, which relies on authentication handing back a pointer to the element
  // inside players_ and not to a copy.
  if (&*owner == player) return Refusal("own_code");
  player->appliedInviteCode = code;
  Json reply = Json::object();
  reply["applied"] = true;
  reply["code"] = code;
  reply["message"] = "Invite code applied";
  return Ok(reply);
}

Reply BackendState::Milestone(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateToken(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string milestone = fields.Text("milestone");
  if (!fields.Ok()) return fields.Problem();
  if (milestone.empty()) return BadRequest("invalid_field: milestone");
  if (player->appliedInviteCode.empty()) return Refusal("no_referral");

  // The insert both tests and records the claim: its second member is false when the name was
  // already in the set. The first claim of a name pays 100, and a repeat changes no balance and
  // reports 0 for both sides.
  bool alreadyClaimed = !player->claimedMilestones.insert(milestone).second;
  int inviteeCoins = alreadyClaimed ? 0 : kMilestoneCoins;
  int inviterCoins = 0;
  if (!alreadyClaimed) {
    player->coins += inviteeCoins;
    // The inviter is found again through the stored code. If nobody holds it, inviterCoins stays 0
    // while the invitee is still paid.
    for (StoredPlayer& inviter : players_) {
      if (inviter.inviteCode == player->appliedInviteCode) {
        inviter.coins += kMilestoneCoins;
        inviterCoins = kMilestoneCoins;
      }
    }
  }
  Json reply = Json::object();
  reply["milestone"] = milestone;
  reply["already_claimed"] = alreadyClaimed;
  reply["invitee_reward_coins"] = inviteeCoins;
  reply["invitee_reward_gems"] = 0;
  reply["inviter_reward_coins"] = inviterCoins;
  reply["inviter_reward_gems"] = 0;
  reply["new_coins"] = player->coins;
  reply["new_gems"] = player->gems;
  reply["invitee_reward"] = Json{{"coins", inviteeCoins}, {"gems", 0}};
  reply["inviter_reward"] = Json{{"coins", inviterCoins}, {"gems", 0}};
  return Ok(reply);
}

}  // namespace kvtest::backend
