#pragma once

// A game backend of our own on 127.0.0.1, for tests and for playing the game by hand. It speaks
// the maker's JSON-over-HTTP forms on the real paths ("/player/api.php?action=register" and so on)
// and keeps everything in memory.
//
// Endpoints and actions:
//   /player/api.php       register load save logout send_otp verify_otp recover google_auth spend
//                         session_end player_purchases(GET) set_username set_avatar setdata earn
//   /invite/api.php       get_code status apply milestone
//   /config/api.php       fetch(GET)
//   /time/api.php         now(GET) register claim status
//   /analytics/api.php    batch
//   /api/crash.php        log
//   /player/api.php also friend_request friend_accept friend_decline friend_remove
//                         friends_list(GET) friends_pending(GET) player_search(GET) chat_send
//                         chat_history(GET) chat_unread(GET) chat_poll(GET) messages(GET)
//                         mp_queue_join mp_queue_status(GET) mp_queue_leave mp_get(GET)
//                         mp_active(GET) mp_move mp_poll(GET) mp_end mp_abandon
//                         vorlane_balance(GET) vorlane_exchange
//   /player/leaderboard.php list(GET) top(GET) rank(GET)
//   An action no endpoint knows answers 400.
//
// Every reply is one JSON object: "ok" first, "error" on failure, then the action's fields.
//
// House rules, where the client's forms leave the server free:
// - POST bodies must be JSON objects sent as "Content-Type: application/json" (else 415 or 400);
//   a field of the wrong JSON type, or a required field missing, is 400 "invalid_field: <name>"
//   or "missing_field: <name>". GETs take their values from the query.
// - Credentials are checked on every action that acts for a player: player_id and session_token
//   must name a live session of that player, and device_id (sent by every player-path action)
//   must be the device the session was opened on. Invite actions carry the session token alone.
//   A rejected session answers 200 {"ok":false,"error":"invalid_session","code":"SESSION_EXPIRED"}
//   (200, so load's caller can read it and re-register).
// - register: one account per device id. A device seen before gets its account back with a new
//   session (is_new false) and its older sessions on that device end; a new device, or one whose
//   account signed out, gets a new account (is_new true). New accounts: avatar 1, level 1,
//   cohort "control", save version 0, empty data set.
// - logout ends the session and unbinds the device, so its next register makes a new account.
// - setdata replaces the stored data set with the sent one and answers save_version + 1.
//   save records level and xp and answers the current save version; it changes neither the data
//   set nor the save version. save answers {"ok":false,"error":"stale_save","code":"STALE_SAVE"}
//   only while AnswerStaleSave(true) is set.
// - send_otp keeps a fresh 6-digit code per e-mail address (trimmed, lower-cased), readable
//   through LastOtpFor; verify_otp accepts it once. Refusals of the pair are status 400 with a
//   JSON body ("invalid_email", "invalid_otp"). An address already verified on another account
//   moves the caller onto that account: is_recovery true, a new session for that account on this
//   device. A first verification of an account pays SetVerifyReward (default 0 coins, 0 gems).
// - recover: the recovery code, upper-cased, opens a new session on the sending device;
//   "invalid_recovery_code" otherwise. google_auth links any non-empty server auth code.
// - spend refuses "insufficient_funds" (code "INSUFFICIENT_FUNDS"); earn adds coins and gems
//   and sets level and xp when sent; negative amounts are 400.
// - Invites: get_code makes a 6-character code once per player; apply answers "already_applied"
//   for a player who applied a code before, "invalid_code" for an unknown code, "own_code" for
//   the player's own; a milestone pays the invitee and the inviter 100 coins each, once per name.
// - Timed rewards: register with a session token answers the token of the player it names,
//   and is refused "invalid_session" unless the token is a live session of that player id;
//   register without one (the standalone client's form) answers a fresh token whose reward
//   record is its own, so knowing an id yields no one's rewards. claim
//   grants when the type's cooldown has passed (daily, friend_gift, tournament,
//   daily_puzzle 24 h; weekly 7 days; ads_bonus 1 h; SetRewardCooldown adds or changes one), else
//   "too_soon" with the wait; a claim within twice the cooldown of the last one grows the streak.
//   status lists every known type under "rewards" with its wait_seconds.
// - The clock (now, reward timing, the request log) is SetServerTime's value once set, else the
//   real clock.
// - Friends: friend_request answers the status "pending", "accepted" (the other player had
//   asked first: asking back accepts) or "already_friends"; refusals "player_not_found",
//   "cannot_friend_self". friend_accept and friend_decline need a pending request from that
//   player ("no_pending_request"); friend_remove a friendship ("not_friends"). friends_list
//   gives each friend's unread chat count and is_online 1 when the friend made a social or
//   match call in the last 5 minutes. player_search (q of 2 characters or more, else 400
//   "query_too_short") finds up to 20 other players whose username holds q (ASCII case
//   ignored) or whose id is q, answered under "players" with their friendship_status.
// - Chat: message ids rise across the backend; dates are UTC "yyyy-MM-dd HH:mm:ss", read_at
//   null while unread. Anyone may write to anyone ("player_not_found", "empty_body",
//   "body_too_long" past 1000 characters). chat_history gives the newest `limit` (default 50,
//   at most 100) below before_id, oldest first; chat_poll gives up to 100 after after_id; both
//   mark what they hand to the reader as read. chat_unread counts unread messages by sender.
// - The inbox: messages answers every message a test put in the player's inbox
//   (AddInboxMessage), each time; nothing marks them delivered.
// - Leaderboards: public reads, no credentials. Tests seed them (AddLeaderboard); rows rank by
//   score, highest first unless sort_order is "asc", ties by player id. top pages them (limit
//   at most 100); rank answers the player's row and the rows `around` it above and below, or
//   "not_ranked".
// - Matches: mp_queue_join pairs the caller with the first other player waiting for the same
//   game; the one who waited is player_a and moves first. A player in an active match of that
//   game is told "already_in_match". mp_queue_status answers "matched" (with the match),
//   "queued" (with wait_seconds) or "not_queued". A move needs the caller's turn
//   ("not_your_turn") in an active match ("match_not_active"); its "input" and "result"
//   members are kept, and the turn passes to the opponent unless result.extra_turn is true.
//   mp_poll hands each of the opponent's moves over once, with the match's state. mp_end
//   finishes the match with the caller's result ("win" makes the caller the winner, "loss"
//   the opponent); mp_abandon makes the opponent the winner. Matches the caller is not in
//   answer "match_not_found".
// - The branded currency: balances per e-mail (trimmed, lower-cased), seeded by tests
//   (SetVorlaneBalance); both actions need a live session of player_id (no device id is sent);
//   "unknown_email", "insufficient_gems". An exchange pays 10 coins per gem into the player's
//   coins and answers the new coin balance.
//
// Faults (SetFault, SetGlobalFault): a fault on path + action beats one on the action alone,
// which beats the global one. A faulted request is recorded but its action does not run (a slow
// fault alone delays the normal answer, a hold answers normally once released). Stop cuts every
// delay short and releases every hold.
//
// HTTP: every connection carries one request ("Connection: close"), so Stop never waits on an
// idle connection. Query values are percent-decoded; a "+" stays a "+". Observation getters copy
// under a lock and may be called while the server threads answer.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/backend/backend_records.h"
#include "tests/backend/social_records.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kvtest {

namespace backend {
class BackendState;
struct Call;
struct Reply;
}  // namespace backend

class GameBackend {
 public:
  GameBackend();
  ~GameBackend();
  GameBackend(const GameBackend&) = delete;
  GameBackend& operator=(const GameBackend&) = delete;

  // Binds 127.0.0.1 (port 0: any free port) and serves on a thread of its own. The stored state
  // survives Stop and a later Start.
  bool Start(int port = 0);
  void Stop();
  bool IsRunning() const;
  int Port() const;
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

  // Clock.
  void SetServerTime(std::int64_t unixSeconds);
  void UseRealClock();
  std::int64_t ServerTime() const;

  // Rules.
  void AnswerStaleSave(bool on);
  void SetVerifyReward(std::int64_t coins, int gems);
  void SetRewardCooldown(const std::string& rewardType, std::int64_t seconds);
  void SetRemoteConfig(nlohmann::ordered_json flatConfig);

  // Faults.
  void SetFault(const std::string& action, Fault fault);
  void SetFault(const std::string& path, const std::string& action, Fault fault);
  void SetGlobalFault(Fault fault);
  void ClearFault(const std::string& action);
  void ClearFault(const std::string& path, const std::string& action);
  void ClearFaults();  // every fault, the global one included

  // Observation.
  std::vector<RecordedRequest> Requests() const;
  std::vector<RecordedRequest> RequestsFor(const std::string& action) const;
  int RequestCount(const std::string& action) const;
  int RequestCount(const std::string& path, const std::string& action) const;
  std::map<std::string, int> RequestCounts() const;  // by action
  std::vector<StoredPlayer> Players() const;
  std::optional<StoredPlayer> Player(const std::string& playerId) const;
  std::vector<ReceivedEvent> AnalyticsEvents() const;
  std::vector<CrashReport> CrashReports() const;
  std::optional<std::string> LastOtpFor(const std::string& email) const;
  bool IsSessionValid(const std::string& sessionToken) const;

  // Seeding and changing state from a test.
  bool UpdatePlayer(const std::string& playerId, const std::function<void(StoredPlayer&)>& edit);
  void RevokeSessions(const std::string& playerId);

  // Held requests (Fault::Hold). Release answers every request of the action held now and
  // returns how many; HeldCount tells how many wait (of one action, or of all).
  int Release(const std::string& action);
  int HeldCount(const std::string& action) const;
  int HeldCount() const;

  // The social, match and currency state.
  // A message for the player's inbox, as messages answers it; "id" (rising) and "created_at"
  // are filled in when missing.
  void AddInboxMessage(const std::string& playerId, nlohmann::ordered_json message);
  void AddLeaderboard(LeaderboardSeed board);
  void SetVorlaneBalance(const std::string& email, int balance);
  std::optional<int> VorlaneBalance(const std::string& email) const;
  std::optional<StoredMatch> Match(const std::string& matchId) const;

  // Called after each answer, off the lock, on a server thread (the hand-run program prints).
  void SetRequestListener(std::function<void(const RecordedRequest&)> listener);

 private:
  struct FaultKey {
    std::string path;  // "" for any path
    std::string action;
    auto operator<=>(const FaultKey&) const = default;
  };

  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<Fault> TakeFault(const std::string& path, const std::string& action);
  // Waits, or less when Stop comes first.
  void Sleep(std::chrono::milliseconds delay);
  bool Stopping();
  // Sets up the endless or huge reply of the fault; returns what the request log records of it.
  std::string StreamPaddedReply(const Fault& fault, httplib::Response& response);
  // Waits until the action is released, or Stop.
  void Hold(const std::string& action);
  void Finish(std::int64_t index, int status, const std::string& body);

  mutable std::mutex mutex_;
  std::unique_ptr<backend::BackendState> state_;
  std::vector<RecordedRequest> requests_;
  std::map<FaultKey, Fault> faults_;
  std::optional<Fault> global_fault_;
  std::function<void(const RecordedRequest&)> listener_;

  mutable std::mutex stop_mutex_;
  std::condition_variable stop_signal_;
  bool stopping_ = false;
  // Under stop_mutex_: requests held now by action, and a count of releases by action that a
  // held request watches for.
  std::map<std::string, int> held_;
  std::map<std::string, std::uint64_t> releases_;

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace kvtest
