/*
 * Builds match data and authenticated requests for turn-based play, and answers the match
 * operations through callbacks. The request helpers take the player id and session token from the
 * player module at the moment of the call and add the device id for social features. Each
 * operation checks its callback before calling it, and the two that finish a match stop polling
 * first.
 */
#include "sdk/multiplayer/multiplayer_module.h"

#include "platform/json/record.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

MatchInfo MultiplayerModule::MatchResponse::ToMatchInfo() const {
  // Anything but an object, such as null, gives a default MatchInfo, and so does an object that
  // can't be read as one. The caller therefore gets a usable record in each case and has to look
  // at ok or an empty id to notice that no match came.
  MatchInfo info = match.is_object()
                       ? platform::json::FromJsonValue<MatchInfo>(match).value_or(MatchInfo{})
                       : MatchInfo{};
  // These assignments must follow the read, because MatchInfo lists the same members and the match
  // object may have filled them. For example, a match with id "m1" and your_turn false, inside a
  // response with your_turn true, ends as id "m1" with your_turn true. A member absent from the
  // response overwrites too, with its default.
  info.opponent_id = opponent_id;
  info.opponent_name = opponent_name;
  info.opponent_avatar = opponent_avatar;
  info.your_turn = your_turn;
  info.is_player_a = is_player_a;
  return info;
}

MultiplayerModule& MultiplayerModule::Instance() {
  return Core::Multiplayer();
}

std::string MultiplayerModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

platform::WebRequest MultiplayerModule::Post(std::string_view action, std::string body,
                                             int timeoutSeconds) {
  return MakePost(ActionUrl(ApiUrl(), action), std::move(body), timeoutSeconds);
}

std::string MultiplayerModule::AuthParams() {
  const PlayerModule& player = PlayerModule::Instance();
  // The namespace qualifier is needed: inside the class the plain name finds this member, which
  // takes no arguments and hides the free function.
  return PlovanSDK::AuthParams(player.PlayerId(), player.SessionToken(), device_ids::ForSocial());
}

std::string MultiplayerModule::BuildBody(const platform::json::JsonValue& extra) {
  const PlayerModule& player = PlayerModule::Instance();
  // Qualified for the same reason as in AuthParams. The credentials are read anew on each call, so
  // a body built before a change of session still carries the old ones.
  return PlovanSDK::BuildBody(extra, player.PlayerId(), player.SessionToken(),
                              device_ids::ForSocial());
}

// Not built yet: the queue, match and move requests and the move poll. Requests answer as
// without a reply; polling does not start.

platform::Routine MultiplayerModule::JoinQueue(
    int /*gameId*/,
    std::function<void(const std::optional<std::string>&, const std::optional<std::string>&)>
        onResult) {
  if (onResult) onResult(std::nullopt, std::string("Failed"));
  co_return;
}

platform::Routine MultiplayerModule::PollQueueStatus(
    int /*gameId*/, std::function<void(const QueueStatusResult&)> onResult) {
  if (!onResult) co_return;
  QueueStatusResult result;
  // The other members keep their defaults, so the callback sees an empty matchId, yourTurn false
  // and waitSecs 0 beside this status.
  result.status = "error";
  onResult(result);
}

platform::Routine MultiplayerModule::LeaveQueue(int /*gameId*/, std::function<void()> onDone) {
  // The callback takes no arguments, so it tells the caller that the routine is done and nothing
  // about success.
  if (onDone) onDone();
  co_return;
}

platform::Routine MultiplayerModule::GetMatch(
    std::string /*matchId*/,
    std::function<void(const std::optional<MatchInfo>&, const std::optional<std::string>&)>
        onResult) {
  if (onResult) onResult(std::nullopt, std::string("Failed"));
  co_return;
}

platform::Routine MultiplayerModule::GetActiveMatch(
    int /*gameId*/, std::function<void(const std::optional<MatchInfo>&)> onResult) {
  if (onResult) onResult(std::nullopt);
  co_return;
}

platform::Routine MultiplayerModule::SubmitMove(
    std::string /*matchId*/, platform::json::JsonValue /*moveData*/,
    std::function<void(bool, const std::optional<std::string>&)> onResult) {
  if (onResult) onResult(false, std::string("Failed"));
  co_return;
}

platform::Routine MultiplayerModule::EndMatch(std::string /*matchId*/, std::string /*result*/,
                                              std::function<void(bool)> onResult) {
  // Polling stops before the callback runs, so a callback that checks IsPolling already sees
  // false. It stops whatever the answer is, and also when no callback was given.
  StopPolling();
  if (onResult) onResult(false);
  co_return;
}

platform::Routine MultiplayerModule::AbandonMatch(std::string /*matchId*/,
                                                  std::function<void()> onDone) {
  StopPolling();
  if (onDone) onDone();
  co_return;
}

void MultiplayerModule::StartPolling(std::string /*matchId*/, float /*intervalSeconds*/) {}

void MultiplayerModule::StopPolling() {
  // The match id and the flag are reset together, so no id outlives the polling it belonged to.
  // Calling this while polling is off is harmless.
  polling_match_id_.clear();
  polling_ = false;
}

void MultiplayerModule::Tick(float /*deltaTime*/) {}

platform::Routine MultiplayerModule::PollMoves(std::string /*matchId*/) {
  co_return;
}

}  // namespace PlovanSDK
