/*
 * Turns friend messages into events and prepares the friend list's requests with the player's
 * credentials. Player id and session token are read from PlayerModule and the device id from
 * device_ids::ForSocial on every call, so a request carries the values current when it was built.
 * Results reach the caller through the callback given to each routine.
 */
#include "sdk/friends/friends_module.h"

#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/player/player_module.h"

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
  const PlayerModule& player = PlayerModule::Instance();
  // The qualified name is needed because the member AuthParams hides the free function of the same
  // name inside this class.
  return PlovanSDK::AuthParams(player.PlayerId(), player.SessionToken(), device_ids::ForSocial());
}

std::string FriendsModule::BuildBody(const platform::json::JsonValue& extra) {
  const PlayerModule& player = PlayerModule::Instance();
  return PlovanSDK::BuildBody(extra, player.PlayerId(), player.SessionToken(),
                              device_ids::ForSocial());
}

void FriendsModule::HandleIncomingRequest(const SDKMessage& msg) {
  OnFriendRequestReceived.Invoke(msg);
}

void FriendsModule::HandleRequestAccepted(const SDKMessage& msg) {
  const platform::json::JsonValue* from = platform::json::Find(msg.data, "from_player");
  // The kind is checked before get, so a numeric from_player such as 42 is dropped without an
  // event, as are a missing and an empty one.
  if (from == nullptr || !from->is_string()) return;
  const std::string sender = from->get<std::string>();
  if (!sender.empty()) OnFriendRequestAccepted.Invoke(sender);
}

// Not built yet: the friend-list requests. Each answers as a request without a reply.

platform::Routine FriendsModule::SendRequest(std::string /*toPlayerId*/, TextCallback onResult) {
  // The callback may be empty, and calling an empty std::function throws, hence the test.
  if (onResult) onResult(false, "Failed");
  co_return;
}

platform::Routine FriendsModule::AcceptRequest(std::string /*fromPlayerId*/,
                                               FlagCallback onResult) {
  if (onResult) onResult(false);
  co_return;
}

platform::Routine FriendsModule::DeclineRequest(std::string /*fromPlayerId*/,
                                                FlagCallback onResult) {
  if (onResult) onResult(false);
  co_return;
}

platform::Routine FriendsModule::RemoveFriend(std::string /*friendPlayerId*/,
                                              FlagCallback onResult) {
  if (onResult) onResult(false);
  co_return;
}

platform::Routine FriendsModule::GetFriends(FriendsCallback onResult) {
  if (onResult) onResult(std::nullopt, "Failed");
  co_return;
}

platform::Routine FriendsModule::GetPendingRequests(RequestsCallback onResult) {
  if (onResult) onResult(std::nullopt, "Failed");
  co_return;
}

platform::Routine FriendsModule::SearchPlayers(std::string query, FriendsCallback onResult) {
  if (!onResult) co_return;
  // The length is counted in characters, not bytes: "é" takes two bytes in UTF-8 but counts as 1,
  // so it is reported as too short.
  onResult(std::nullopt, CharacterCount(query) < 2 ? "Query too short" : "Failed");
}

}  // namespace PlovanSDK
