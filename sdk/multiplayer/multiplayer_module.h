#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"
#include "platform/net/web_request.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

// One match as callers see it. The first members describe the match itself; the opponent members,
// your_turn and is_player_a describe it from this player's side, and ToMatchInfo takes those from
// the response around the match.
struct MatchInfo {
  std::string id;
  int game_id = 0;
  std::string player_a;
  std::string player_b;
  std::string current_turn;
  int turn_number = 0;
  std::string status;
  std::string result;
  std::string winner;
  std::string started_at;
  std::string last_activity;
  std::string opponent_id;
  std::string opponent_name;
  int opponent_avatar = 0;
  bool your_turn = false;
  bool is_player_a = false;
  KV_FIELDS(id, game_id, player_a, player_b, current_turn, turn_number, status, result, winner,
            started_at, last_activity, opponent_id, opponent_name, opponent_avatar, your_turn,
            is_player_a)
};

// The struct checks no ranges: a float is kept as given, and a member that isn't set stays 0.
struct MoveInput {
  float striker_pos = 0;
  float angle = 0;
  float force = 0;
  KV_FIELDS(striker_pos, angle, force)
};

struct PieceState {
  std::string id;
  float x = 0;
  float y = 0;
  bool pocketed = false;
  KV_FIELDS(id, x, y, pocketed)
};

struct MoveResult {
  // No value means that no piece list was given, which is different from an empty list.
  std::optional<std::vector<PieceState>> pieces;
  bool striker_pocketed = false;
  // Signed, so a move can lower the score as well as raise it.
  int score_delta = 0;
  bool extra_turn = false;
  bool foul = false;
  KV_FIELDS(pieces, striker_pocketed, score_delta, extra_turn, foul)
};

// Input and result are optional independently of each other, so a move may carry both, one or
// neither. Test each before reading it.
struct MatchMove {
  int id = 0;
  std::string from_player;
  int turn_number = 0;
  std::string created_at;
  std::optional<MoveInput> input;
  std::optional<MoveResult> result;
  KV_FIELDS(id, from_player, turn_number, created_at, input, result)
};

// Handed to the PollQueueStatus callback. It has no field list, unlike QueueStatusResponse, so it
// is a plain value for callers and not a record to parse text into.
struct QueueStatusResult {
  std::string status;
  std::string matchId;
  bool yourTurn = false;
  int waitSecs = 0;
};

// Turn-based one-against-one matches over HTTP polling: a matchmaking queue, reading a match,
// submitting moves, polling for the opponent's moves, ending and abandoning.
class MultiplayerModule {
 public:
  struct BaseResponse {
    bool ok = false;
    std::string error;
    KV_FIELDS(ok, error)
  };
  struct QueueResponse {
    bool ok = false;
    std::string error;
    std::string status;
    std::string match_id;
    bool your_turn = false;
    KV_FIELDS(ok, error, status, match_id, your_turn)
  };
  struct QueueStatusResponse {
    bool ok = false;
    std::string error;
    std::string status;
    std::string match_id;
    bool your_turn = false;
    int wait_seconds = 0;
    KV_FIELDS(ok, error, status, match_id, your_turn, wait_seconds)
  };
  struct MoveResponse {
    bool ok = false;
    std::string error;
    int turn_number = 0;
    std::string next_turn;
    bool your_turn = false;
    KV_FIELDS(ok, error, turn_number, next_turn, your_turn)
  };
  struct ActiveMatchResponse {
    bool ok = false;
    std::string error;
    // Kept as a raw value because it can then hold null, which keeps "no match" distinct from a
    // match whose members all have their defaults.
    platform::json::JsonValue match;
    KV_FIELDS(ok, error, match)
  };
  struct MatchResponse {
    bool ok = false;
    std::string error;
    // Raw as well. Use ToMatchInfo instead of reading it directly, since the opponent and turn
    // members below take precedence over those inside this value.
    platform::json::JsonValue match;
    std::string opponent_id;
    std::string opponent_name;
    int opponent_avatar = 0;
    bool your_turn = false;
    bool is_player_a = false;
    KV_FIELDS(ok, error, match, opponent_id, opponent_name, opponent_avatar, your_turn, is_player_a)

    // The match value read into a MatchInfo ("{}" when absent), with the top-level opponent and
    // turn members over it.
    MatchInfo ToMatchInfo() const;
  };
  // The part of a match that changes during play. It has no match id and no opponent members, so
  // it can update a match the caller already knows but can't identify one.
  struct PollMatchState {
    std::string status;
    std::string current_turn;
    int turn_number = 0;
    bool your_turn = false;
    std::string result;
    std::string winner;
    KV_FIELDS(status, current_turn, turn_number, your_turn, result, winner)
  };
  struct PollResponse {
    bool ok = false;
    std::string error;
    // Both moves and match may be missing from a response, so ok being true doesn't replace the
    // test for a value.
    std::optional<std::vector<MatchMove>> moves;
    std::optional<PollMatchState> match;
    KV_FIELDS(ok, error, moves, match)
  };

  static MultiplayerModule& Instance();
  static std::string ApiUrl();

  // Has no value at first, so test it before reading. It is public and writable, which means code
  // outside the module can change it too.
  std::optional<MatchInfo> CurrentMatch;
  platform::Event<const MatchMove&> OnMoveReceived;
  // The argument is optional: a handler must cope with the end of a match that comes without its
  // details.
  platform::Event<const std::optional<MatchInfo>&> OnMatchEnded;
  platform::Event<const std::string&> OnOpponentAbandoned;
  platform::Event<const MatchInfo&> OnMatchFound;  // declared; no operation raises it
  platform::Event<const std::string&> OnError;     // declared; no operation raises it

  platform::Routine JoinQueue(
      int gameId,
      std::function<void(const std::optional<std::string>&, const std::optional<std::string>&)>
          onResult);
  platform::Routine PollQueueStatus(int gameId,
                                    std::function<void(const QueueStatusResult&)> onResult);
  platform::Routine LeaveQueue(int gameId, std::function<void()> onDone = nullptr);
  platform::Routine GetMatch(
      std::string matchId,
      std::function<void(const std::optional<MatchInfo>&, const std::optional<std::string>&)>
          onResult);
  // The callback has no error argument, so no value is all a caller gets both for a failure and
  // for having no match.
  platform::Routine GetActiveMatch(int gameId,
                                   std::function<void(const std::optional<MatchInfo>&)> onResult);
  // The move is any JSON value, so callers aren't tied to the shape of MoveInput.
  platform::Routine SubmitMove(
      std::string matchId, platform::json::JsonValue moveData,
      std::function<void(bool, const std::optional<std::string>&)> onResult);
  platform::Routine EndMatch(std::string matchId, std::string result,
                             std::function<void(bool)> onResult = nullptr);
  platform::Routine AbandonMatch(std::string matchId, std::function<void()> onDone = nullptr);
  void StartPolling(std::string matchId, float intervalSeconds = 1.5f);
  void StopPolling();
  // Real seconds since the last frame; called by the host while the SDK is ready.
  void Tick(float deltaTime);
  platform::Routine PollMoves(std::string matchId);

  bool IsPolling() const { return polling_; }

  // The module's request builders: a POST of the action with Content-Type only and the given
  // time-out; the query tail and the body with the player's credentials (device id rule C).
  static platform::WebRequest Post(std::string_view action, std::string body, int timeoutSeconds);
  // A GET of ApiUrl + query (which starts "?action=") with the credential tail.
  static platform::WebRequest Get(std::string query, int timeoutSeconds);
  static std::string AuthParams();
  static std::string BuildBody(const platform::json::JsonValue& extra);
  // None when a request is given and it had no transport success, or the text does not read.
  template <class T>
  static std::optional<T> Parse(std::string_view text, const platform::WebRequest* request) {
    if (request != nullptr && !TransportSuccess(*request)) return std::nullopt;
    return ReadRecord<T>(text);
  }

 private:
  // The poll reply's handling: the current match's state, the moves, and the end of the match.
  // Throws for a reply that does not read and lets an end subscriber's failure through.
  void ApplyPollReply(const std::string& matchId, std::string_view text);

  // StopPolling resets this together with polling_match_id_; keep the two in step.
  bool polling_ = false;
  float poll_timer_ = 0;
  float poll_interval_ = 1.5f;
  std::string polling_match_id_;
};

}  // namespace PlovanSDK
