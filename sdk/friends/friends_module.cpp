/*
 * Runs the friend actions as routines of at most one request each to the player API and hands the
 * outcome to a callback. Changes go out as POSTs with the credentials in the body, lists and
 * searches as GETs with the credentials at the end of the URL. Each reply goes through Parse,
 * where a failure becomes an empty optional, and the callback may be null. Two handlers turn
 * incoming messages into events.
 */
#include "sdk/friends/friends_module.h"

#include "platform/net/url.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/player/social_credentials.h"

namespace PlovanSDK {

FriendsModule& FriendsModule::Instance() {
  return Core::Friends();
}

std::string FriendsModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

platform::WebRequest FriendsModule::Post(std::string_view action, std::string body) {
  return MakePost(ActionUrl(ApiUrl(), action), std::move(body), 8);
}

std::string FriendsModule::AuthParams() {
  return SocialAuthParams();
}

std::string FriendsModule::BuildBody(const platform::json::JsonValue& extra) {
  return SocialBody(extra);
}

void FriendsModule::HandleIncomingRequest(const SDKMessage& msg) {
  OnFriendRequestReceived.Invoke(msg);
}

// Subscribers get the sender's id alone: "from_player" holding "p7" raises the event with "p7". A
// missing member, a number or an empty string is dropped without an event.
void FriendsModule::HandleRequestAccepted(const SDKMessage& msg) {
  const platform::json::JsonValue* from = platform::json::Find(msg.data, "from_player");
  if (from == nullptr || !from->is_string()) return;
  const std::string sender = from->get<std::string>();
  if (!sender.empty()) OnFriendRequestAccepted.Invoke(sender);
}

namespace {

constexpr const char* kFailed = "Failed";

// An object with one member for BuildBody: the name "to_player_id" and the value "p7" give
// {"to_player_id":"p7"}.
platform::json::JsonValue Field(const char* name, const std::string& value) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra[name] = value;
  return extra;
}

// A refusal without a text still reaches the caller as a non-empty error.
std::string ErrorOrFailed(const std::string& error) {
  return error.empty() ? kFailed : error;
}

// The list replies: none and "Failed" without a reply, none and the server's error for ok
// false, else the list as received (which may be none).
template <class Response, class Pick, class Callback>
void HandOverList(const std::optional<Response>& reply, Pick pick, const Callback& onResult) {
  if (!onResult) return;
  if (!reply) {
    onResult(std::nullopt, kFailed);
  } else if (!reply->ok) {
    onResult(std::nullopt, ErrorOrFailed(reply->error));
  } else {
    // A reply with ok true but no list gives nullopt with an empty error, so callers must tell
    // failure by the error text and not by the missing list.
    onResult(pick(*reply), "");
  }
}

}  // namespace

platform::WebRequest FriendsModule::Get(std::string_view action, std::string_view query) {
  // Plain joining: the query must bring its own leading "&" and be escaped already, as
  // SearchPlayers does.
  return MakeGet(ActionUrl(ApiUrl(), action) + std::string(query) + AuthParams(), 8);
}

platform::Routine FriendsModule::SendRequest(std::string toPlayerId, TextCallback onResult) {
  ScopedRequest request(Post("friend_request", BuildBody(Field("to_player_id", toPlayerId))));
  co_await request.Send();
  const std::optional<FriendResponse> reply = Parse<FriendResponse>(request.request());
  if (!onResult) co_return;
  if (!reply) {
    onResult(false, kFailed);
  } else if (reply->ok) {
    // The text changes its meaning with the flag: the server's status on true, an error on false.
    onResult(true, reply->status);
  } else {
    onResult(false, ErrorOrFailed(reply->error));
  }
}

// The action and field stay bare pointers in the coroutine's frame, so callers must pass text that
// outlives the routine; the three methods below pass string literals.
platform::Routine FriendsModule::RequestAction(const char* action, const char* field,
                                               std::string playerId, FlagCallback onResult) {
  ScopedRequest request(Post(action, BuildBody(Field(field, playerId))));
  co_await request.Send();
  const std::optional<FriendResponse> reply = Parse<FriendResponse>(request.request());
  if (onResult) onResult(reply && reply->ok);
}

// Not a coroutine itself: it moves its arguments into RequestAction's frame and returns that
// routine. Decline and remove work the same way.
platform::Routine FriendsModule::AcceptRequest(std::string fromPlayerId, FlagCallback onResult) {
  return RequestAction("friend_accept", "from_player_id", std::move(fromPlayerId),
                       std::move(onResult));
}

platform::Routine FriendsModule::DeclineRequest(std::string fromPlayerId, FlagCallback onResult) {
  return RequestAction("friend_decline", "from_player_id", std::move(fromPlayerId),
                       std::move(onResult));
}

platform::Routine FriendsModule::RemoveFriend(std::string friendPlayerId, FlagCallback onResult) {
  return RequestAction("friend_remove", "friend_player_id", std::move(friendPlayerId),
                       std::move(onResult));
}

platform::Routine FriendsModule::GetFriends(FriendsCallback onResult) {
  ScopedRequest request(Get("friends_list"));
  co_await request.Send();
  HandOverList(
      Parse<FriendsListResponse>(request.request()),
      [](const FriendsListResponse& reply) { return reply.friends; }, onResult);
}

platform::Routine FriendsModule::GetPendingRequests(RequestsCallback onResult) {
  ScopedRequest request(Get("friends_pending"));
  co_await request.Send();
  HandOverList(
      Parse<PendingResponse>(request.request()),
      [](const PendingResponse& reply) { return reply.requests; }, onResult);
}

platform::Routine FriendsModule::SearchPlayers(std::string query, FriendsCallback onResult) {
  // Characters, not bytes: one letter of any script is still too short.
  if (CharacterCount(query) < 2) {
    // No request is made on this path, so HandOverList is not reached and the callback is tested
    // here.
    if (onResult) onResult(std::nullopt, "Query too short");
    co_return;
  }
  // Escaping keeps typed characters from changing the query: "a&b" goes out as "a%26b" and does
  // not start a second field.
  ScopedRequest request(Get("player_search", "&q=" + platform::EscapeURL(query)));
  co_await request.Send();
  HandOverList(
      Parse<FriendsListResponse>(request.request()),
      [](const FriendsListResponse& reply) {
        // The test is for presence, not size: an empty "players" list is handed over as it is, and
        // "friends" counts only when "players" is missing.
        return reply.players ? reply.players : reply.friends;
      },
      onResult);
}

}  // namespace PlovanSDK
