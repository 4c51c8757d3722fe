#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/backend/backend_records.h"
#include "tests/backend/request_fields.h"
#include "tests/backend/social_records.h"

namespace kvtest::backend {

// Codes a player may have to read or type (recovery and invite codes): no 0/O or 1/I look-alikes.
inline constexpr const char* kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr const char* kHexAlphabet = "0123456789abcdef";

// Everything the backend stores, and the actions over it. Not thread-safe: the owner locks.
class BackendState {
 public:
  BackendState();

  // Answers one call; the path and action pick the action, the method must be the action's own.
  Reply Answer(const Call& call);

  // Clock.
  std::int64_t Now() const;
  void SetFixedTime(std::optional<std::int64_t> unixSeconds) { fixed_time_ = unixSeconds; }

  // Rules set by tests.
  void SetStaleSave(bool on) { stale_save_ = on; }
  void SetVerifyReward(std::int64_t coins, int gems) { verify_reward_ = {coins, gems}; }
  void SetRewardCooldown(const std::string& rewardType, std::int64_t seconds);
  void SetRemoteConfig(Json config) { remote_config_ = std::move(config); }

  // Observation and seeding.
  const std::vector<StoredPlayer>& Players() const { return players_; }
  StoredPlayer* FindPlayer(const std::string& playerId);
  const std::vector<ReceivedEvent>& Events() const { return events_; }
  const std::vector<CrashReport>& Crashes() const { return crashes_; }
  std::optional<std::string> OtpFor(const std::string& email) const;
  bool IsSessionValid(const std::string& token) const { return sessions_.count(token) > 0; }
  void RevokeSessions(const std::string& playerId);
  // The friends, chat, inbox, leaderboard, match and currency state (tests seed and read it).
  SocialState& Social() { return social_; }

 private:
  struct Session {
    std::string playerId;
    std::string deviceId;
  };
  struct RewardRecord {
    std::int64_t lastClaim = 0;
    int streak = 0;
    int claimCount = 0;
  };
  using Action = Reply (BackendState::*)(const Call&);
  struct Route {
    const char* method;
    Action action;
  };
  static const std::map<std::pair<std::string, std::string>, Route>& Routes();

  // Accounts and sessions (player_actions.cpp).
  Reply Register(const Call& call);
  Reply Load(const Call& call);
  Reply Save(const Call& call);
  Reply Logout(const Call& call);
  Reply SetData(const Call& call);
  Reply Earn(const Call& call);
  Reply Spend(const Call& call);
  Reply SessionEnd(const Call& call);
  Reply PlayerPurchases(const Call& call);
  Reply SetUsername(const Call& call);
  Reply SetAvatar(const Call& call);
  Reply GoogleAuth(const Call& call);
  // E-mail code and recovery (email_actions.cpp).
  Reply SendOtp(const Call& call);
  Reply VerifyOtp(const Call& call);
  Reply Recover(const Call& call);
  // Invites (invite_actions.cpp).
  Reply GetCode(const Call& call);
  Reply InviteStatus(const Call& call);
  Reply Apply(const Call& call);
  Reply Milestone(const Call& call);
  // Clock, timed rewards, configuration, analytics and error reports (service_actions.cpp).
  Reply TimeNow(const Call& call);
  Reply RewardRegister(const Call& call);
  Reply RewardClaim(const Call& call);
  Reply RewardStatus(const Call& call);
  Reply Fetch(const Call& call);
  Reply Batch(const Call& call);
  Reply Log(const Call& call);

  // Friends, chat and the inbox (social_actions.cpp).
  Reply FriendRequest(const Call& call);
  Reply FriendAccept(const Call& call);
  Reply FriendDecline(const Call& call);
  Reply FriendRemove(const Call& call);
  Reply FriendsList(const Call& call);
  Reply FriendsPending(const Call& call);
  Reply PlayerSearch(const Call& call);
  Reply ChatSend(const Call& call);
  Reply ChatHistory(const Call& call);
  Reply ChatUnread(const Call& call);
  Reply ChatPoll(const Call& call);
  Reply Messages(const Call& call);
  // Matchmaking and turn-based matches (match_actions.cpp).
  Reply QueueJoin(const Call& call);
  Reply QueueStatus(const Call& call);
  Reply QueueLeave(const Call& call);
  Reply MatchGet(const Call& call);
  Reply MatchActive(const Call& call);
  Reply MatchMove(const Call& call);
  Reply MatchPoll(const Call& call);
  Reply MatchEnd(const Call& call);
  Reply MatchAbandon(const Call& call);
  // Leaderboards and the branded currency (leaderboard_actions.cpp).
  Reply LeaderboardList(const Call& call);
  Reply LeaderboardTop(const Call& call);
  Reply LeaderboardRank(const Call& call);
  Reply VorlaneBalance(const Call& call);
  Reply VorlaneExchange(const Call& call);

  // The player of a live session that matches the call's player_id, session_token and, when
  // `withDevice`, device_id; else the refusal to send.
  StoredPlayer* Authenticate(const Call& call, bool withDevice, Reply& refusal);
  // The player of a live session token alone (invite actions).
  StoredPlayer* AuthenticateToken(const Call& call, Reply& refusal);
  // The token names a live session of that player (an empty id has none).
  bool IsSessionOf(const std::string& token, const std::string& playerId) const;
  // Authenticate with the device, for the social and match actions; notes the player as seen.
  StoredPlayer* AuthenticateSocial(const Call& call, Reply& refusal);
  // The social-state helpers (social_actions.cpp, match_actions.cpp).
  backend::FriendLink* FindLink(const std::string& from, const std::string& to);
  bool AreFriends(const std::string& a, const std::string& b);
  StoredMatch* FindMatch(const std::string& matchId);
  StoredMatch* ActiveMatchOf(const std::string& playerId, int gameId);
  std::string OpenSession(const std::string& playerId, const std::string& deviceId);
  StoredPlayer& CreatePlayer();
  Json Profile(const StoredPlayer& player) const;
  std::string RandomText(const char* alphabet, int length);
  std::string EnsureInviteCode(StoredPlayer& player);
  std::string InviteUrl(const Call& call, const std::string& code) const;
  Json RewardEntry(const std::string& owner, const std::string& rewardType,
                   std::int64_t cooldown) const;

  std::vector<StoredPlayer> players_;
  std::map<std::string, Session> sessions_;           // token -> session
  std::map<std::string, std::string> devices_;        // device id -> player id
  std::map<std::string, std::string> otps_;           // normalised e-mail -> code
  std::map<std::string, std::string> reward_tokens_;  // token -> owner (player or device id)
  std::map<std::pair<std::string, std::string>, RewardRecord> rewards_;  // (owner, type)
  std::vector<std::pair<std::string, std::int64_t>> cooldowns_;          // known types in order
  std::vector<ReceivedEvent> events_;
  std::vector<CrashReport> crashes_;
  Json remote_config_ = Json::object();
  std::optional<std::int64_t> fixed_time_;
  bool stale_save_ = false;
  std::pair<std::int64_t, int> verify_reward_{0, 0};
  std::int64_t next_player_number_ = 100001;
  std::mt19937_64 random_;
  SocialState social_;
};

}  // namespace kvtest::backend
