/*
 * Answers the chat calls on the spot: each callback that was given runs once with a failure or an
 * empty result, and no request leaves. The module itself is the instance Core holds. Its request
 * helpers read the player id and session token from PlayerModule at every call, so a body always
 * carries the current session rather than one remembered here.
 */
#include "sdk/chat/chat_module.h"

#include "sdk/core/core.h"
#include "sdk/core/date_text.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

// Compares with the player id at the time of the call, so the answer for a kept message follows a
// change of player.
bool ChatMessage::IsFromMe() const {
  return from_player == PlayerModule::Instance().PlayerId();
}

platform::DateTime ChatMessage::SentTime() const {
  return ParseDateTimeOrEarliest(sent_at);
}

ChatModule& ChatModule::Instance() {
  return Core::Chat();
}

std::string ChatModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

platform::WebRequest ChatModule::Post(std::string_view action, std::string body) {
  return MakePost(ActionUrl(ApiUrl(), action), std::move(body), 8);
}

// The namespace must be spelled out: a plain AuthParams here would find this member, which takes
// no arguments, and hide the free function.
std::string ChatModule::AuthParams() {
  const PlayerModule& player = PlayerModule::Instance();
  return PlovanSDK::AuthParams(player.PlayerId(), player.SessionToken(), device_ids::ForSocial());
}

std::string ChatModule::BuildBody(const platform::json::JsonValue& extra) {
  const PlayerModule& player = PlayerModule::Instance();
  return PlovanSDK::BuildBody(extra, player.PlayerId(), player.SessionToken(),
                              device_ids::ForSocial());
}

// Not built yet: the chat requests and the conversation poll. Requests answer as without a
// reply; polling does not start.

platform::Routine ChatModule::Send(std::string /*toPlayerId*/, std::string body,
                                   SendCallback onResult) {
  if (!onResult) co_return;
  // An empty body and one of whitespace alone both find no other character: " \n" answers "empty",
  // "hi" answers "Failed".
  const bool blank = body.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
  onResult(false, blank ? "empty" : "Failed");
}

platform::Routine ChatModule::GetHistory(std::string /*withPlayerId*/, HistoryCallback onResult,
                                         int /*limit*/, int /*beforeId*/) {
  // No list at all, rather than an empty one, lets the caller tell a failure from a conversation
  // without messages.
  if (onResult) onResult(std::nullopt, "Failed");
  co_return;
}

platform::Routine ChatModule::GetUnreadCount(UnreadCallback onResult) {
  if (onResult) onResult(UnreadInfo{});
  co_return;
}

void ChatModule::StartPolling(std::string /*withPlayerId*/, float /*intervalSeconds*/) {}

void ChatModule::StopPolling() {
  polling_with_.clear();
  polling_ = false;
  // Back to 0, so the last id of one conversation is not carried into the next.
  last_id_ = 0;
}

void ChatModule::Tick(float /*deltaTime*/) {}

platform::Routine ChatModule::DoPoll() {
  co_return;
}

}  // namespace PlovanSDK
