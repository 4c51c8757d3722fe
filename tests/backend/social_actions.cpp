// Friends, one-to-one chat and the inbox of the player path.

#include <algorithm>
#include <cstdint>

#include "tests/backend/backend_state.h"
#include "tests/backend/social_text.h"

namespace kvtest::backend {

namespace {

// The limit itself is outside: a player seen 299 seconds ago is online, one seen 300 seconds ago
// is not.
constexpr std::int64_t kOnlineSeconds = 5 * 60;
constexpr int kMaxSearchResults = 20;
// Compared with CodePointCount, so a text of 1000 two-byte characters still fits.
constexpr std::size_t kMaxChatCharacters = 1000;
constexpr std::int64_t kDefaultHistoryLimit = 50;
// The largest `limit` ChatHistory accepts and the most messages one ChatPoll returns.
constexpr std::int64_t kMaxPage = 100;

// True for both directions, so the two players see the same conversation.
bool Between(const ChatRecord& message, const std::string& a, const std::string& b) {
  return (message.from == a && message.to == b) || (message.from == b && message.to == a);
}

// ChatHistory and ChatPoll call this before they set readAt, so the reply that first delivers a
// message still shows "read_at" as null.
Json ChatJson(const ChatRecord& message) {
  Json entry = Json::object();
  entry["id"] = message.id;
  entry["from_player"] = message.from;
  entry["body"] = message.body;
  entry["sent_at"] = DateTimeText(message.sentAt);
  entry["read_at"] = message.readAt ? Json(DateTimeText(*message.readAt)) : Json(nullptr);
  return entry;
}

}  // namespace

// Each action below starts here. On null the caller returns `refusal` as it stands; on success the
// player's lastSeen is renewed, which is what FriendsList derives "is_online" from.
StoredPlayer* BackendState::AuthenticateSocial(const Call& call, Reply& refusal) {
  StoredPlayer* player = Authenticate(call, true, refusal);
  if (player != nullptr) social_.lastSeen[player->playerId] = Now();
  return player;
}

// Looks in one direction only, so callers that mean the pair ask twice. The pointer leads into the
// friendLinks vector: adding or erasing a link can invalidate it.
FriendLink* BackendState::FindLink(const std::string& from, const std::string& to) {
  for (FriendLink& link : social_.friendLinks) {
    if (link.from == from && link.to == to) return &link;
  }
  return nullptr;
}

// Friendship has no direction, but its link keeps the one of the original request, so both are
// tried.
bool BackendState::AreFriends(const std::string& a, const std::string& b) {
  const FriendLink* one = FindLink(a, b);
  const FriendLink* other = FindLink(b, a);
  return (one != nullptr && one->accepted) || (other != nullptr && other->accepted);
}

// Keeps a single link per pair. If A asks B, the link A to B is pending; if B then asks A, that
// same link is accepted and no second one is added.
Reply BackendState::FriendRequest(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string to = fields.Text("to_player_id");
  if (!fields.Ok()) return fields.Problem();
  if (to == player->playerId) return Refusal("cannot_friend_self");
  if (FindPlayer(to) == nullptr) return Refusal("player_not_found");
  // Checked before the reverse lookup, so a link found there is known to be pending.
  if (AreFriends(player->playerId, to)) return Ok(Json{{"status", "already_friends"}});
  // A request the other player already sent is accepted by asking back.
  if (FriendLink* theirs = FindLink(to, player->playerId)) {
    theirs->accepted = true;
    return Ok(Json{{"status", "accepted"}});
  }
  // Asking again while the first request is open adds nothing and answers "pending" again.
  if (FindLink(player->playerId, to) == nullptr) {
    social_.friendLinks.push_back(FriendLink{player->playerId, to, false, Now()});
  }
  return Ok(Json{{"status", "pending"}});
}

// Only the receiver can accept: the link must run from the named player to the caller. A sender
// naming the receiver finds no link in that direction.
Reply BackendState::FriendAccept(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string from = fields.Text("from_player_id");
  if (!fields.Ok()) return fields.Problem();
  FriendLink* link = FindLink(from, player->playerId);
  // A request that was already accepted is refused like one that never existed, so a second accept
  // does not succeed.
  if (link == nullptr || link->accepted) return Refusal("no_pending_request");
  link->accepted = true;
  return Ok(Json{{"status", "accepted"}});
}

Reply BackendState::FriendDecline(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string from = fields.Text("from_player_id");
  if (!fields.Ok()) return fields.Problem();
  // The link is erased rather than marked, so the sender can ask again later. The caller's own
  // outgoing request and an accepted friendship do not match.
  const std::size_t removed = std::erase_if(social_.friendLinks, [&](const FriendLink& link) {
    return link.from == from && link.to == player->playerId && !link.accepted;
  });
  if (removed == 0) return Refusal("no_pending_request");
  return Ok(Json{{"status", "declined"}});
}

Reply BackendState::FriendRemove(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string other = fields.Text("friend_player_id");
  if (!fields.Ok()) return fields.Problem();
  // Matches the accepted link whichever player once asked, so either can end the friendship.
  // Pending requests stay, and so does the chat between the two.
  const std::size_t removed = std::erase_if(social_.friendLinks, [&](const FriendLink& link) {
    return link.accepted && ((link.from == other && link.to == player->playerId) ||
                             (link.from == player->playerId && link.to == other));
  });
  if (removed == 0) return Refusal("not_friends");
  return Ok(Json{{"status", "removed"}});
}

Reply BackendState::FriendsList(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Json friends = Json::array();
  for (const FriendLink& link : social_.friendLinks) {
    if (!link.accepted || (link.from != player->playerId && link.to != player->playerId)) continue;
    // The friend is the other end of the link, whichever side the caller is on.
    const std::string& id = link.from == player->playerId ? link.to : link.from;
    const StoredPlayer* other = FindPlayer(id);
    // A link whose player can no longer be found is left out of the list instead of failing the
    // call.
    if (other == nullptr) continue;
    const auto seen = social_.lastSeen.find(id);
    // Counts only this friend's messages to the caller. The whole chat is scanned for each friend,
    // and counting marks nothing as read.
    const int unread = static_cast<int>(
        std::count_if(social_.chat.begin(), social_.chat.end(), [&](const ChatRecord& message) {
          return message.from == id && message.to == player->playerId && !message.readAt;
        }));
    Json entry = Json::object();
    entry["player_id"] = id;
    entry["username"] = other->username;
    entry["avatar_id"] = other->avatarId;
    entry["level"] = other->level;
    // A friend with no recorded call gets an empty text here and counts as offline below.
    entry["last_seen"] = seen != social_.lastSeen.end() ? DateTimeText(seen->second) : "";
    entry["is_online"] =
        seen != social_.lastSeen.end() && Now() - seen->second < kOnlineSeconds ? 1 : 0;
    entry["unread"] = unread;
    entry["friendship_status"] = "accepted";
    friends.push_back(std::move(entry));
  }
  return Ok(Json{{"friends", friends}});
}

Reply BackendState::FriendsPending(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Json requests = Json::array();
  for (const FriendLink& link : social_.friendLinks) {
    // Only requests sent to the caller are listed; those the caller sent are skipped.
    if (link.accepted || link.to != player->playerId) continue;
    const StoredPlayer* from = FindPlayer(link.from);
    if (from == nullptr) continue;
    Json entry = Json::object();
    entry["player_id"] = from->playerId;
    entry["username"] = from->username;
    entry["avatar_id"] = from->avatarId;
    entry["level"] = from->level;
    entry["created_at"] = DateTimeText(link.createdAt);
    requests.push_back(std::move(entry));
  }
  return Ok(Json{{"requests", requests}});
}

// Finds players by part of their name, ignoring ASCII case, or by their exact id, and tells how
// each stands to the caller.
Reply BackendState::PlayerSearch(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string query = fields.Text("q");
  if (!fields.Ok()) return fields.Problem();
  // Counts characters, not bytes: "é" takes two bytes in UTF-8 but is one character, and so too
  // short.
  if (CodePointCount(query) < 2) return BadRequest("query_too_short");
  const std::string wanted = LowerAscii(query);
  Json players = Json::array();
  for (const StoredPlayer& other : players_) {
    // The caller is never a result. Once 20 players are collected, the remaining ones are passed
    // over, so storage order decides who is shown.
    if (other.playerId == player->playerId || static_cast<int>(players.size()) >= kMaxSearchResults)
      continue;
    const bool nameMatches = LowerAscii(other.username).find(wanted) != std::string::npos;
    // The id is compared with the query as typed, not with its lowercase form.
    if (!nameMatches && other.playerId != query) continue;
    std::string status = "none";
    // Friendship is tested first because FindLink also returns accepted links, which would
    // otherwise show as "pending".
    if (AreFriends(player->playerId, other.playerId)) {
      status = "accepted";
    } else if (FindLink(player->playerId, other.playerId) != nullptr ||
               FindLink(other.playerId, player->playerId) != nullptr) {
      status = "pending";
    }
    Json entry = Json::object();
    entry["player_id"] = other.playerId;
    entry["username"] = other.username;
    entry["avatar_id"] = other.avatarId;
    entry["level"] = other.level;
    entry["friendship_status"] = status;
    players.push_back(std::move(entry));
  }
  return Ok(Json{{"players", players}});
}

// Any existing player other than the sender can be written to; friendship is not required. An
// unknown receiver and the sender's own id get the same refusal.
Reply BackendState::ChatSend(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string to = fields.Text("to_player_id");
  std::string body = fields.Text("body");
  if (!fields.Ok()) return fields.Problem();
  if (FindPlayer(to) == nullptr || to == player->playerId) return Refusal("player_not_found");
  // Trimming only serves this test; the body is stored with its spaces.
  if (Trim(body).empty()) return Refusal("empty_body");
  if (CodePointCount(body) > kMaxChatCharacters) return Refusal("body_too_long");
  // Ids rise in the order messages are appended, so the chat vector is sorted by id. ChatHistory
  // and ChatPoll rely on that order and do not sort.
  ChatRecord message{social_.nextMessageId++, player->playerId, to, body, Now(), std::nullopt};
  social_.chat.push_back(message);
  return Ok(Json{{"message_id", message.id}, {"sent_at", DateTimeText(message.sentAt)}});
}

Reply BackendState::ChatHistory(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string with = fields.Text("with");
  std::int64_t limit = fields.OptionalNumber("limit").value_or(kDefaultHistoryLimit);
  std::optional<std::int64_t> before = fields.OptionalNumber("before_id");
  if (!fields.Ok()) return fields.Problem();
  // A limit outside 1 to 100 is refused, not clamped.
  if (limit <= 0 || limit > kMaxPage) return BadRequest("invalid_field: limit");
  // The newest `limit` messages below the bound, sent oldest first.
  std::vector<ChatRecord*> page;
  // Walks from the newest message back and stops at a full page. With ids 1 to 5 in this
  // conversation, limit 2 and before_id 5, it collects 4 and 3, which the reversal turns into 3,
  // 4.
  for (auto it = social_.chat.rbegin();
       it != social_.chat.rend() && static_cast<std::int64_t>(page.size()) < limit; ++it) {
    if (Between(*it, player->playerId, with) && (!before || it->id < *before)) page.push_back(&*it);
  }
  std::reverse(page.begin(), page.end());
  Json messages = Json::array();
  for (ChatRecord* message : page) {
    messages.push_back(ChatJson(*message));
    // Only messages the caller received become read; fetching one's own sent messages must not
    // mark them for the other side. The pointers in `page` stay valid because nothing is added to
    // the chat meanwhile.
    if (message->to == player->playerId && !message->readAt) message->readAt = Now();
  }
  return Ok(Json{{"messages", messages}});
}

// Counts without marking anything as read. The map groups by sender, so "by_player" comes out
// ordered by player id, and senders with nothing unread are absent.
Reply BackendState::ChatUnread(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  std::map<std::string, int> counts;
  int total = 0;
  for (const ChatRecord& message : social_.chat) {
    if (message.to != player->playerId || message.readAt) continue;
    ++counts[message.from];
    ++total;
  }
  Json byPlayer = Json::array();
  for (const auto& [from, count] : counts) {
    const StoredPlayer* sender = FindPlayer(from);
    // A sender who no longer exists still counts, with an empty name, so the entries add up to the
    // total.
    byPlayer.push_back(Json{{"from_player", from},
                            {"username", sender != nullptr ? sender->username : ""},
                            {"count", count}});
  }
  return Ok(Json{{"total", total}, {"by_player", byPlayer}});
}

// Returns the messages newer than after_id, oldest first, and marks the received ones as read.
Reply BackendState::ChatPoll(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  std::string with = fields.Text("with");
  std::int64_t after = fields.Number("after_id");
  if (!fields.Ok()) return fields.Problem();
  Json messages = Json::array();
  for (ChatRecord& message : social_.chat) {
    if (!Between(message, player->playerId, with) || message.id <= after) continue;
    // Stopping at the oldest 100 loses nothing: with 150 new messages, a second poll from the last
    // id received brings the other 50. Those left out also stay unread.
    if (static_cast<std::int64_t>(messages.size()) >= kMaxPage) break;
    messages.push_back(ChatJson(message));
    if (message.to == player->playerId && !message.readAt) message.readAt = Now();
  }
  return Ok(Json{{"messages", messages}});
}

Reply BackendState::Messages(const Call& call) {
  Reply refusal;
  StoredPlayer* player = AuthenticateSocial(call, refusal);
  if (player == nullptr) return refusal;
  Json messages = Json::array();
  // Reading does not empty the inbox, so a repeated call returns the same messages. A player
  // without an inbox gets an empty one created here.
  for (const Json& message : social_.inbox[player->playerId])
    messages.push_back(message);
  return Ok(Json{{"messages", messages}});
}

}  // namespace kvtest::backend
