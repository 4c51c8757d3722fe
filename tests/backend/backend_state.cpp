#include "tests/backend/backend_state.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/format.h>

namespace kvtest::backend {

namespace {

constexpr const char* kPlayerPath = "/player/api.php";
constexpr const char* kLeaderboardPath = "/player/leaderboard.php";
constexpr const char* kInvitePath = "/invite/api.php";
constexpr const char* kConfigPath = "/config/api.php";
constexpr const char* kTimePath = "/time/api.php";
constexpr const char* kAnalyticsPath = "/analytics/api.php";
constexpr const char* kCrashPath = "/api/crash.php";

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

// Lets Answer tell an unknown path (404) from an unknown or absent action on a known one (400).
bool IsKnownPath(const std::string& path) {
  static const std::set<std::string> paths = {kPlayerPath, kLeaderboardPath, kInvitePath,
                                              kConfigPath, kTimePath,        kAnalyticsPath,
                                              kCrashPath};
  return paths.count(path) > 0;
}

// Drops parameters before comparing, so "Application/JSON; charset=utf-8" is accepted. Without a
// semicolon, find gives npos and substr keeps the whole text; an empty header value does not
// match.
bool IsJsonContentType(const std::string& contentType) {
  std::string type = LowerAscii(Trim(contentType.substr(0, contentType.find(';'))));
  return type == "application/json";
}

}  // namespace

// The generator is seeded differently on each construction, so tests cannot expect particular
// codes or tokens. The reward types are kept in a vector because their order matters.
BackendState::BackendState() : random_(std::random_device{}()) {
  cooldowns_ = {{"daily", kDay},       {"weekly", 7 * kDay}, {"ads_bonus", kHour},
                {"friend_gift", kDay}, {"tournament", kDay}, {"daily_puzzle", kDay}};
}

const std::map<std::pair<std::string, std::string>, BackendState::Route>& BackendState::Routes() {
  static const auto routes = [] {
    std::map<std::pair<std::string, std::string>, Route> table = {
        {{kPlayerPath, "register"}, {"POST", &BackendState::Register}},
        {{kPlayerPath, "load"}, {"POST", &BackendState::Load}},
        {{kPlayerPath, "save"}, {"POST", &BackendState::Save}},
        {{kPlayerPath, "logout"}, {"POST", &BackendState::Logout}},
        {{kPlayerPath, "send_otp"}, {"POST", &BackendState::SendOtp}},
        {{kPlayerPath, "verify_otp"}, {"POST", &BackendState::VerifyOtp}},
        {{kPlayerPath, "recover"}, {"POST", &BackendState::Recover}},
        {{kPlayerPath, "google_auth"}, {"POST", &BackendState::GoogleAuth}},
        {{kPlayerPath, "spend"}, {"POST", &BackendState::Spend}},
        {{kPlayerPath, "session_end"}, {"POST", &BackendState::SessionEnd}},
        {{kPlayerPath, "player_purchases"}, {"GET", &BackendState::PlayerPurchases}},
        {{kPlayerPath, "set_username"}, {"POST", &BackendState::SetUsername}},
        {{kPlayerPath, "set_avatar"}, {"POST", &BackendState::SetAvatar}},
        {{kPlayerPath, "setdata"}, {"POST", &BackendState::SetData}},
        {{kPlayerPath, "earn"}, {"POST", &BackendState::Earn}},
        {{kInvitePath, "get_code"}, {"POST", &BackendState::GetCode}},
        {{kInvitePath, "status"}, {"POST", &BackendState::InviteStatus}},
        {{kInvitePath, "apply"}, {"POST", &BackendState::Apply}},
        {{kInvitePath, "milestone"}, {"POST", &BackendState::Milestone}},
        {{kConfigPath, "fetch"}, {"GET", &BackendState::Fetch}},
        {{kTimePath, "now"}, {"GET", &BackendState::TimeNow}},
        {{kTimePath, "register"}, {"POST", &BackendState::RewardRegister}},
        {{kTimePath, "claim"}, {"POST", &BackendState::RewardClaim}},
        {{kTimePath, "status"}, {"POST", &BackendState::RewardStatus}},
        {{kAnalyticsPath, "batch"}, {"POST", &BackendState::Batch}},
        {{kCrashPath, "log"}, {"POST", &BackendState::Log}},
        {{kPlayerPath, "friend_request"}, {"POST", &BackendState::FriendRequest}},
        {{kPlayerPath, "friend_accept"}, {"POST", &BackendState::FriendAccept}},
        {{kPlayerPath, "friend_decline"}, {"POST", &BackendState::FriendDecline}},
        {{kPlayerPath, "friend_remove"}, {"POST", &BackendState::FriendRemove}},
        {{kPlayerPath, "friends_list"}, {"GET", &BackendState::FriendsList}},
        {{kPlayerPath, "friends_pending"}, {"GET", &BackendState::FriendsPending}},
        {{kPlayerPath, "player_search"}, {"GET", &BackendState::PlayerSearch}},
        {{kPlayerPath, "chat_send"}, {"POST", &BackendState::ChatSend}},
        {{kPlayerPath, "chat_history"}, {"GET", &BackendState::ChatHistory}},
        {{kPlayerPath, "chat_unread"}, {"GET", &BackendState::ChatUnread}},
        {{kPlayerPath, "chat_poll"}, {"GET", &BackendState::ChatPoll}},
        {{kPlayerPath, "messages"}, {"GET", &BackendState::Messages}},
        {{kPlayerPath, "mp_queue_join"}, {"POST", &BackendState::QueueJoin}},
        {{kPlayerPath, "mp_queue_status"}, {"GET", &BackendState::QueueStatus}},
        {{kPlayerPath, "mp_queue_leave"}, {"POST", &BackendState::QueueLeave}},
        {{kPlayerPath, "mp_get"}, {"GET", &BackendState::MatchGet}},
        {{kPlayerPath, "mp_active"}, {"GET", &BackendState::MatchActive}},
        {{kPlayerPath, "mp_move"}, {"POST", &BackendState::MatchMove}},
        {{kPlayerPath, "mp_poll"}, {"GET", &BackendState::MatchPoll}},
        {{kPlayerPath, "mp_end"}, {"POST", &BackendState::MatchEnd}},
        {{kPlayerPath, "mp_abandon"}, {"POST", &BackendState::MatchAbandon}},
        {{kPlayerPath, "vorlane_balance"}, {"GET", &BackendState::VorlaneBalance}},
        {{kPlayerPath, "vorlane_exchange"}, {"POST", &BackendState::VorlaneExchange}},
        {{kLeaderboardPath, "list"}, {"GET", &BackendState::LeaderboardList}},
        {{kLeaderboardPath, "top"}, {"GET", &BackendState::LeaderboardTop}},
        {{kLeaderboardPath, "rank"}, {"GET", &BackendState::LeaderboardRank}},
    };
    return table;
  }();
  return routes;
}

// The order of checks decides which refusal a call with several faults gets: route, method,
// content type, then body. A GET to the save action gives 405 without its body being looked at.
Reply BackendState::Answer(const Call& call) {
  const auto& routes = Routes();
  auto found = routes.find({call.path, call.action});
  // On the time path, an empty action gives "missing_field: action" and an unlisted one gives
  // "unknown_action"; a path outside the known set gives 404 whatever its action.
  if (found == routes.end()) {
    if (!IsKnownPath(call.path)) return Refusal("not_found", 404);
    if (call.action.empty()) return BadRequest("missing_field: action");
    return BadRequest("unknown_action");
  }
  const Route& route = found->second;
  if (route.method != nullptr && call.method != route.method) {
    return Refusal("method_not_allowed", 405);
  }
  // The incoming call is const, so a copy receives the parsed fields.
  Call prepared = call;
  if (call.method == "POST") {
    if (!IsJsonContentType(call.contentType)) return Refusal("unsupported_media_type", 415);
    // The last argument turns off parse exceptions, so bad input yields a discarded value. A valid
    // document such as [1] is refused as well, because handlers read members by name.
    prepared.fields = Json::parse(call.body, nullptr, false);
    if (prepared.fields.is_discarded() || !prepared.fields.is_object()) {
      return BadRequest("invalid_json");
    }
  } else {
    // Query values are stored as JSON texts, so game_id=1 becomes "1" and not a number. For a
    // repeated name the first value wins, as in RecordedRequest::Query.
    prepared.fromQuery = true;
    for (const auto& [name, value] : call.query) {
      if (!prepared.fields.contains(name)) prepared.fields[name] = value;
    }
  }
  return (this->*route.action)(prepared);
}

// A fixed time stands still until it is changed or removed; otherwise the system clock is read in
// whole seconds.
std::int64_t BackendState::Now() const {
  if (fixed_time_) return *fixed_time_;
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Replaces a known type in place, so it keeps its position, and appends a new one at the end.
// After the defaults, "spin" would become the seventh entry.
void BackendState::SetRewardCooldown(const std::string& rewardType, std::int64_t seconds) {
  for (auto& [type, cooldown] : cooldowns_) {
    if (type == rewardType) {
      cooldown = seconds;
      return;
    }
  }
  cooldowns_.emplace_back(rewardType, seconds);
}

// The result stays owned by players_ and is valid only until that vector changes. An unknown id
// gives null.
StoredPlayer* BackendState::FindPlayer(const std::string& playerId) {
  for (StoredPlayer& player : players_) {
    if (player.playerId == playerId) return &player;
  }
  return nullptr;
}

// Normalises the address in the same way as the map's keys, so case and outer blanks do not
// matter.
std::optional<std::string> BackendState::OtpFor(const std::string& email) const {
  auto found = otps_.find(LowerAscii(Trim(email)));
  if (found == otps_.end()) return std::nullopt;
  return found->second;
}

// Ends the player's sessions on all devices but keeps the account, so later calls with those
// tokens get invalid_session.
void BackendState::RevokeSessions(const std::string& playerId) {
  std::erase_if(sessions_, [&](const auto& entry) { return entry.second.playerId == playerId; });
}

// Writes `refusal` only when it returns null. A wrong player, a wrong device and an unknown token
// all give the same answer, while a problem with the fields themselves is reported first.
StoredPlayer* BackendState::Authenticate(const Call& call, bool withDevice, Reply& refusal) {
  Fields fields(call);
  std::string playerId = fields.Text("player_id");
  std::string token = fields.Text("session_token");
  // Read only when asked for, so calls that need no device are not refused for lacking one.
  std::string deviceId = withDevice ? fields.Text("device_id") : std::string();
  if (!fields.Ok()) {
    refusal = fields.Problem();
    return nullptr;
  }
  StoredPlayer* player = nullptr;
  auto session = sessions_.find(token);
  // The check against end() must come before the session is dereferenced.
  if (!token.empty() && session != sessions_.end() && session->second.playerId == playerId &&
      (!withDevice || session->second.deviceId == deviceId)) {
    player = FindPlayer(playerId);
  }
  if (player == nullptr) refusal = Refusal("invalid_session", 200, "SESSION_EXPIRED");
  return player;
}

// Takes the player from the session itself, so the call needs no player_id to compare with.
StoredPlayer* BackendState::AuthenticateToken(const Call& call, Reply& refusal) {
  Fields fields(call);
  std::string token = fields.Text("session_token");
  if (!fields.Ok()) {
    refusal = fields.Problem();
    return nullptr;
  }
  auto session = sessions_.find(token);
  StoredPlayer* player =
      session == sessions_.end() ? nullptr : FindPlayer(session->second.playerId);
  if (player == nullptr) refusal = Refusal("invalid_session", 200, "SESSION_EXPIRED");
  return player;
}

bool BackendState::IsSessionOf(const std::string& token, const std::string& playerId) const {
  auto session = sessions_.find(token);
  return !playerId.empty() && session != sessions_.end() && session->second.playerId == playerId;
}

// Sessions on the player's other devices stay open. The token is 32 hex digits and is drawn again
// if already in use, since storing it would otherwise overwrite another session.
std::string BackendState::OpenSession(const std::string& playerId, const std::string& deviceId) {
  // One session per player and device: a new one ends the older.
  std::erase_if(sessions_, [&](const auto& entry) {
    return entry.second.playerId == playerId && entry.second.deviceId == deviceId;
  });
  std::string token;
  do {
    token = RandomText(kHexAlphabet, 32);
  } while (sessions_.count(token) > 0);
  sessions_[token] = Session{playerId, deviceId};
  return token;
}

// Ids count up from 100001. The recovery code is redrawn until no stored player has it, and the
// new player is added only afterwards, so it is not compared with itself. The returned reference
// is valid until players_ next grows.
StoredPlayer& BackendState::CreatePlayer() {
  StoredPlayer player;
  player.playerId = std::to_string(next_player_number_++);
  bool taken = true;
  while (taken) {
    player.recoveryCode = RandomText(kCodeAlphabet, 12);
    taken = std::any_of(players_.begin(), players_.end(), [&](const StoredPlayer& other) {
      return other.recoveryCode == player.recoveryCode;
    });
  }
  players_.push_back(std::move(player));
  return players_.back();
}

Json BackendState::Profile(const StoredPlayer& player) const {
  Json profile = Json::object();
  profile["player_id"] = player.playerId;
  profile["coins"] = player.coins;
  profile["gems"] = player.gems;
  profile["level"] = player.level;
  profile["xp"] = player.xp;
  profile["recovery_code"] = player.recoveryCode;
  profile["username"] = player.username;
  profile["email"] = player.email;
  // Sent as the number 1 or 0, not as a JSON boolean.
  profile["email_verified"] = player.emailVerified ? 1 : 0;
  profile["avatar_id"] = player.avatarId;
  profile["save_version"] = player.saveVersion;
  profile["cohort"] = player.cohort;
  profile["data"] = player.data;
  return profile;
}

// Both ends of the distribution are included, hence the minus one. The alphabet must not be empty,
// or the upper bound would wrap around to a huge value.
std::string BackendState::RandomText(const char* alphabet, int length) {
  std::string_view letters(alphabet);
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  std::string text;
  for (int i = 0; i < length; ++i)
    text += letters[pick(random_)];
  return text;
}

}  // namespace kvtest::backend
