// The matchmaking queue and turn-based one-against-one matches of the player path.

#include <algorithm>

#include "tests/backend/backend_state.h"
#include "tests/backend/social_text.h"

namespace kvtest::backend {

namespace {

// The full record of a match, the same for both players. Values that depend on who asks, such as
// your_turn, are added by the callers.
Json MatchJson(const StoredMatch& match) {
  Json entry = Json::object();
  entry["id"] = match.id;
  entry["game_id"] = match.gameId;
  entry["player_a"] = match.playerA;
  entry["player_b"] = match.playerB;
  entry["current_turn"] = match.currentTurn;
  entry["turn_number"] = match.turnNumber;
  entry["status"] = match.status;
  entry["result"] = match.result;
  entry["winner"] = match.winner;
  entry["started_at"] = DateTimeText(match.startedAt);
  entry["last_activity"] = DateTimeText(match.lastActivity);
  return entry;
}

// Leaves out handedToOpponent, which is bookkeeping for MatchPoll only.
Json MoveJson(const StoredMove& move) {
  Json entry = Json::object();
  entry["id"] = move.id;
  entry["from_player"] = move.fromPlayer;
  entry["turn_number"] = move.turnNumber;
  entry["created_at"] = DateTimeText(move.createdAt);
  entry["input"] = move.input;
  entry["result"] = move.result;
  return entry;
}

// A member of the move value that the move records keep; null when absent.
Json MovePart(const Json& move, const char* name) {
  // A move that is a plain number or a list is still accepted by MatchMove; both of its parts are
  // then stored as null.
  if (!move.is_object()) return nullptr;
  const auto found = move.find(name);
  return found == move.end() ? Json(nullptr) : *found;
}

}  // namespace

// Returns a pointer into social_.matches, so callers change the stored match itself. It does not
// check who is asking; each handler follows it with Has.
StoredMatch* BackendState::FindMatch(const std::string& matchId) {
  for (StoredMatch& match : social_.matches) {
    if (match.id == matchId) return &match;
  }
  return nullptr;
}

// Finished and abandoned matches are passed over, so a player can queue again for the same game
// once a match is over.
StoredMatch* BackendState::ActiveMatchOf(const std::string& playerId, int gameId) {
  for (StoredMatch& match : social_.matches) {
    if (match.gameId == gameId && match.status == "active" && match.Has(playerId)) return &match;
  }
  return nullptr;
}

// Pairs the caller with someone already waiting for the same game, or puts the caller in the
// queue. For example, the first player to join gets "queued"; when a second joins, that one gets
// "matched" at once, and the first learns of it from QueueStatus.
Reply BackendState::QueueJoin(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const int gameId = static_cast<int>(fields.Number("game_id"));
  if (!fields.Ok()) return fields.Problem();
  const std::string& id = player->playerId;
  // Checked before the queue is touched, so joining again during a match returns that match
  // instead of starting a second one.
  if (StoredMatch* active = ActiveMatchOf(id, gameId)) {
    return Ok(Json{{"status", "already_in_match"},
                   {"match_id", active->id},
                   {"your_turn", active->currentTurn == id}});
  }
  // New entries go to the back, so the first hit is the one that has waited longest. The caller's
  // own entry is skipped, or a repeated join would pair a player with themselves.
  auto waiting = std::find_if(social_.queue.begin(), social_.queue.end(), [&](const QueueEntry& e) {
    return e.gameId == gameId && e.playerId != id;
  });
  if (waiting == social_.queue.end()) {
    const bool queued =
        std::any_of(social_.queue.begin(), social_.queue.end(),
                    [&](const QueueEntry& e) { return e.gameId == gameId && e.playerId == id; });
    // A repeated join adds no second entry and keeps the old joinedAt, so the wait time goes on
    // counting.
    if (!queued) social_.queue.push_back(QueueEntry{id, gameId, Now()});
    return Ok(Json{{"status", "queued"}, {"match_id", ""}, {"your_turn", false}});
  }
  StoredMatch match;
  match.id = "m" + std::to_string(social_.nextMatchNumber++);
  match.gameId = gameId;
  match.playerA = waiting->playerId;
  match.playerB = id;
  // The player who waited moves first, which is why the reply below tells the caller that
  // your_turn is false.
  match.currentTurn = match.playerA;
  match.startedAt = Now();
  match.lastActivity = match.startedAt;
  // Copied before the erase, which shifts or destroys the entry that waiting refers to while the
  // condition still compares against the id.
  const std::string opponent = waiting->playerId;
  // Both players leave the queue for this game only; their entries for other games stay.
  std::erase_if(social_.queue, [&](const QueueEntry& e) {
    return e.gameId == gameId && (e.playerId == id || e.playerId == opponent);
  });
  social_.matches.push_back(match);
  return Ok(Json{{"status", "matched"}, {"match_id", match.id}, {"your_turn", false}});
}

Reply BackendState::QueueStatus(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const int gameId = static_cast<int>(fields.Number("game_id"));
  if (!fields.Ok()) return fields.Problem();
  const std::string& id = player->playerId;
  // The match comes before the queue here, as this is how a waiting player finds out that someone
  // else's join has paired them.
  if (const StoredMatch* active = ActiveMatchOf(id, gameId)) {
    return Ok(Json{{"status", "matched"},
                   {"match_id", active->id},
                   {"your_turn", active->currentTurn == id},
                   {"wait_seconds", 0}});
  }
  for (const QueueEntry& entry : social_.queue) {
    if (entry.gameId != gameId || entry.playerId != id) continue;
    return Ok(Json{{"status", "queued"},
                   {"match_id", ""},
                   {"your_turn", false},
                   {"wait_seconds", Now() - entry.joinedAt}});
  }
  return Ok(
      Json{{"status", "not_queued"}, {"match_id", ""}, {"your_turn", false}, {"wait_seconds", 0}});
}

// Only withdraws a waiting entry and never ends a match. Leaving without being queued is not an
// error; it answers "not_queued".
Reply BackendState::QueueLeave(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const int gameId = static_cast<int>(fields.Number("game_id"));
  if (!fields.Ok()) return fields.Problem();
  const std::size_t removed = std::erase_if(social_.queue, [&](const QueueEntry& e) {
    return e.gameId == gameId && e.playerId == player->playerId;
  });
  return Ok(Json{{"status", removed > 0 ? "left" : "not_queued"}});
}

Reply BackendState::MatchGet(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string matchId = fields.Text("match_id");
  if (!fields.Ok()) return fields.Problem();
  const StoredMatch* match = FindMatch(matchId);
  // An unknown id and a match between other players get the same answer. The status is not
  // checked, so an ended match can still be read.
  if (match == nullptr || !match->Has(player->playerId)) return Refusal("match_not_found");
  const std::string& opponentId = match->Opponent(player->playerId);
  const StoredPlayer* opponent = FindPlayer(opponentId);
  Json reply = Json::object();
  reply["match"] = MatchJson(*match);
  reply["opponent_id"] = opponentId;
  // An opponent who is not among the stored players is shown with an empty name and avatar 1, so
  // the reply keeps all of its keys.
  reply["opponent_name"] = opponent != nullptr ? opponent->username : "";
  reply["opponent_avatar"] = opponent != nullptr ? opponent->avatarId : 1;
  reply["your_turn"] = match->currentTurn == player->playerId;
  reply["is_player_a"] = match->playerA == player->playerId;
  return Ok(reply);
}

Reply BackendState::MatchActive(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const int gameId = static_cast<int>(fields.Number("game_id"));
  if (!fields.Ok()) return fields.Problem();
  const StoredMatch* match = ActiveMatchOf(player->playerId, gameId);
  // Having no active match is a normal answer, with match set to null.
  return Ok(Json{{"match", match != nullptr ? MatchJson(*match) : Json(nullptr)}});
}

Reply BackendState::MatchMove(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string matchId = fields.Text("match_id");
  if (!fields.Ok()) return fields.Problem();
  // Must come before the read below, because indexing a const Json object with a missing key is
  // undefined.
  if (!call.fields.contains("move")) return BadRequest("missing_field: move");
  const Json& move = call.fields["move"];
  StoredMatch* match = FindMatch(matchId);
  if (match == nullptr || !match->Has(player->playerId)) return Refusal("match_not_found");
  if (match->status != "active") return Refusal("match_not_active");
  // Together with the two checks above, this lets only the player to move add a move, and only
  // while the match is active.
  if (match->currentTurn != player->playerId) return Refusal("not_your_turn");
  StoredMove stored;
  stored.id = social_.nextMoveId++;
  stored.fromPlayer = player->playerId;
  // Records the number before it is raised: a move made at turn 3 is stored with 3, and the reply
  // carries 4.
  stored.turnNumber = match->turnNumber;
  stored.createdAt = Now();
  stored.input = MovePart(move, "input");
  stored.result = MovePart(move, "result");
  match->moves.push_back(stored);
  // The turn passes to the opponent unless the move's own result earned another one.
  const bool extraTurn = stored.result.is_object() && stored.result.value("extra_turn", false);
  if (!extraTurn) match->currentTurn = match->Opponent(player->playerId);
  // Rises with every accepted move, also when an extra turn leaves currentTurn with the same
  // player, so it counts moves and not changes of side.
  match->turnNumber += 1;
  match->lastActivity = Now();
  return Ok(Json{{"turn_number", match->turnNumber},
                 {"next_turn", match->currentTurn},
                 {"your_turn", match->currentTurn == player->playerId}});
}

// Reading here changes state: the moves sent are marked, so a second poll with no new move in
// between returns an empty list.
Reply BackendState::MatchPoll(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string matchId = fields.Text("match_id");
  if (!fields.Ok()) return fields.Problem();
  StoredMatch* match = FindMatch(matchId);
  if (match == nullptr || !match->Has(player->playerId)) return Refusal("match_not_found");
  // Each of the opponent's moves is handed over once.
  Json moves = Json::array();
  for (StoredMove& move : match->moves) {
    // The caller's own moves are skipped without being marked, so they remain for the opponent's
    // poll.
    if (move.fromPlayer == player->playerId || move.handedToOpponent) continue;
    moves.push_back(MoveJson(move));
    move.handedToOpponent = true;
  }
  // Sent even when there are no new moves, so the waiting player also sees the match end and who
  // won it.
  Json state = Json::object();
  state["status"] = match->status;
  state["current_turn"] = match->currentTurn;
  state["turn_number"] = match->turnNumber;
  state["your_turn"] = match->currentTurn == player->playerId;
  state["result"] = match->result;
  state["winner"] = match->winner;
  return Ok(Json{{"moves", moves}, {"match", state}});
}

// The result is told from the caller's side and stored as sent. If player_a reports "loss", result
// becomes "loss" and winner becomes player_b.
Reply BackendState::MatchEnd(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string matchId = fields.Text("match_id");
  std::string result = fields.Text("result");
  if (!fields.Ok()) return fields.Problem();
  StoredMatch* match = FindMatch(matchId);
  if (match == nullptr || !match->Has(player->playerId)) return Refusal("match_not_found");
  // The first report settles the match; a later one from either player is refused and cannot
  // change the winner.
  if (match->status != "active") return Refusal("match_not_active");
  match->status = "finished";
  match->result = result;
  // Any other result text still finishes the match but leaves winner untouched.
  if (result == "win") {
    match->winner = player->playerId;
  } else if (result == "loss") {
    match->winner = match->Opponent(player->playerId);
  }
  match->lastActivity = Now();
  return Ok();
}

// The player who gives up loses, whoever's turn it is. Like MatchEnd, it needs an active match, so
// a finished result cannot be overwritten.
Reply BackendState::MatchAbandon(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string matchId = fields.Text("match_id");
  if (!fields.Ok()) return fields.Problem();
  StoredMatch* match = FindMatch(matchId);
  if (match == nullptr || !match->Has(player->playerId)) return Refusal("match_not_found");
  if (match->status != "active") return Refusal("match_not_active");
  match->status = "abandoned";
  match->result = "abandoned";
  match->winner = match->Opponent(player->playerId);
  match->lastActivity = Now();
  return Ok();
}

}  // namespace kvtest::backend
