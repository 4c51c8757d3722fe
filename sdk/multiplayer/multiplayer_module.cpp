#include "sdk/multiplayer/multiplayer_module.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/json/record.h"
#include "platform/net/url.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/social_credentials.h"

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
  return SocialAuthParams();
}

std::string MultiplayerModule::BuildBody(const platform::json::JsonValue& extra) {
  return SocialBody(extra);
}

namespace {

constexpr const char* kFailed = "Failed";

std::optional<std::string> ErrorOrFailed(const std::string& error) {
  return error.empty() ? kFailed : error;
}

}  // namespace

platform::WebRequest MultiplayerModule::Get(std::string query, int timeoutSeconds) {
  return MakeGet(ApiUrl() + query + AuthParams(), timeoutSeconds);
}

platform::Routine MultiplayerModule::JoinQueue(
    int gameId,
    std::function<void(const std::optional<std::string>&, const std::optional<std::string>&)>
        onResult) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["game_id"] = gameId;
  ScopedRequest request(Post("mp_queue_join", BuildBody(extra), 8));
  co_await request.Send();
  // Read whatever the status, so a refusal sent with an error status reaches the caller.
  const std::optional<QueueResponse> reply =
      Parse<QueueResponse>(request.request().text(), nullptr);
  if (!onResult) co_return;
  if (!reply) {
    onResult(std::nullopt, kFailed);
  } else if (!reply->ok) {
    onResult(std::nullopt, ErrorOrFailed(reply->error));
  } else if (reply->status == "matched" || reply->status == "already_in_match") {
    onResult(reply->match_id, std::nullopt);
  } else {
    onResult(std::nullopt, std::nullopt);
  }
}

platform::Routine MultiplayerModule::PollQueueStatus(
    int gameId, std::function<void(const QueueStatusResult&)> onResult) {
  ScopedRequest request(Get(fmt::format("?action=mp_queue_status&game_id={}", gameId), 6));
  co_await request.Send();
  const std::optional<QueueStatusResponse> reply =
      Parse<QueueStatusResponse>(request.request().text(), &request.request());
  QueueStatusResult result;
  result.status = reply && !reply->status.empty() ? reply->status : "error";
  if (reply) {
    result.matchId = reply->match_id;
    result.yourTurn = reply->your_turn;
    result.waitSecs = reply->wait_seconds;
  }
  if (onResult) onResult(result);
}

platform::Routine MultiplayerModule::LeaveQueue(int gameId, std::function<void()> onDone) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["game_id"] = gameId;
  platform::WebRequest post = Post("mp_queue_leave", BuildBody(extra), 5);
  // Nobody reads the reply.
  post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
  ScopedRequest request(std::move(post));
  co_await request.Send();
  if (onDone) onDone();
}

platform::Routine MultiplayerModule::GetMatch(
    std::string matchId,
    std::function<void(const std::optional<MatchInfo>&, const std::optional<std::string>&)>
        onResult) {
  ScopedRequest request(Get("?action=mp_get&match_id=" + platform::EscapeURL(matchId), 6));
  co_await request.Send();
  const std::optional<MatchResponse> reply =
      Parse<MatchResponse>(request.request().text(), &request.request());
  if (!reply) {
    if (onResult) onResult(std::nullopt, kFailed);
    co_return;
  }
  if (!reply->ok) {
    if (onResult) onResult(std::nullopt, ErrorOrFailed(reply->error));
    co_return;
  }
  CurrentMatch = reply->ToMatchInfo();
  if (onResult) onResult(CurrentMatch, std::nullopt);
}

platform::Routine MultiplayerModule::GetActiveMatch(
    int gameId, std::function<void(const std::optional<MatchInfo>&)> onResult) {
  ScopedRequest request(Get(fmt::format("?action=mp_active&game_id={}", gameId), 6));
  co_await request.Send();
  const std::optional<ActiveMatchResponse> reply =
      Parse<ActiveMatchResponse>(request.request().text(), &request.request());
  std::optional<MatchInfo> match;
  // "match": null is no match, as an absent one is.
  if (reply && !reply->match.is_null())
    match = platform::json::FromJsonValue<MatchInfo>(reply->match);
  if (onResult) onResult(match);
}

platform::Routine MultiplayerModule::SubmitMove(
    std::string matchId, platform::json::JsonValue moveData,
    std::function<void(bool, const std::optional<std::string>&)> onResult) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["match_id"] = matchId;
  extra["move"] = std::move(moveData);
  ScopedRequest request(Post("mp_move", BuildBody(extra), 8));
  co_await request.Send();
  const std::optional<MoveResponse> reply =
      Parse<MoveResponse>(request.request().text(), &request.request());
  if (!reply) {
    if (onResult) onResult(false, kFailed);
    co_return;
  }
  if (!reply->ok) {
    if (onResult) onResult(false, ErrorOrFailed(reply->error));
    co_return;
  }
  // The reply speaks of the match the move was made in; another current match stays as it is.
  if (CurrentMatch && CurrentMatch->id == matchId) {
    CurrentMatch->current_turn = reply->next_turn;
    CurrentMatch->turn_number = reply->turn_number;
    CurrentMatch->your_turn = reply->your_turn;
  }
  if (onResult) onResult(true, std::nullopt);
}

platform::Routine MultiplayerModule::EndMatch(std::string matchId, std::string result,
                                              std::function<void(bool)> onResult) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["match_id"] = matchId;
  extra["result"] = result;
  ScopedRequest request(Post("mp_end", BuildBody(extra), 6));
  co_await request.Send();
  StopPolling();
  const std::optional<BaseResponse> reply =
      Parse<BaseResponse>(request.request().text(), &request.request());
  if (onResult) onResult(reply && reply->ok);
}

platform::Routine MultiplayerModule::AbandonMatch(std::string matchId,
                                                  std::function<void()> onDone) {
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["match_id"] = matchId;
  platform::WebRequest post = Post("mp_abandon", BuildBody(extra), 6);
  // Nobody reads the reply.
  post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
  ScopedRequest request(std::move(post));
  co_await request.Send();
  StopPolling();
  if (onDone) onDone();
}

void MultiplayerModule::StartPolling(std::string matchId, float intervalSeconds) {
  polling_match_id_ = std::move(matchId);
  poll_interval_ = intervalSeconds;
  polling_ = true;
  poll_timer_ = 0.5f;
}

void MultiplayerModule::StopPolling() {
  // The match id and the flag are reset together, so no id outlives the polling it belonged to.
  // Calling this while polling is off is harmless.
  polling_match_id_.clear();
  polling_ = false;
}

void MultiplayerModule::Tick(float deltaTime) {
  if (!polling_ || polling_match_id_.empty()) return;
  poll_timer_ -= deltaTime;
  if (poll_timer_ > 0) return;
  poll_timer_ = poll_interval_;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) {
    host->StartCoroutine(PollMoves(polling_match_id_));
  }
}

platform::Routine MultiplayerModule::PollMoves(std::string matchId) {
  ScopedRequest request(Get("?action=mp_poll&match_id=" + platform::EscapeURL(matchId), 5));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  try {
    ApplyPollReply(matchId, request.request().text());
  } catch (const std::exception& failure) {
    platform::Log::Warning("[MP] Poll parse error: " + platform::LogValue(failure.what()));
  } catch (...) {
    platform::Log::Warning("[MP] Poll parse error: unknown exception");
  }
}

void MultiplayerModule::ApplyPollReply(const std::string& matchId, std::string_view text) {
  const ReadOutcome<PollResponse> reply = ReadRecordOrError<PollResponse>(text);
  if (reply.Failed()) throw std::runtime_error(reply.error);
  if (!reply.record || !reply.record->ok) return;
  const std::optional<PollMatchState>& state = reply.record->match;
  // Only a reply about the current match may change it.
  const bool current = CurrentMatch && CurrentMatch->id == matchId;
  if (state && current) {
    CurrentMatch->status = state->status;
    CurrentMatch->current_turn = state->current_turn;
    CurrentMatch->turn_number = state->turn_number;
    CurrentMatch->your_turn = state->your_turn;
    CurrentMatch->result = state->result;
    CurrentMatch->winner = state->winner;
  }
  if (reply.record->moves) {
    for (const MatchMove& move : *reply.record->moves) {
      OnMoveReceived.InvokeEach(
          [](std::string_view failure) {
            platform::Log::Error(fmt::format("[MP] OnMoveReceived threw: {}", failure));
          },
          move);
    }
  }
  const std::string status = state ? state->status : std::string();
  if (status != "finished" && status != "abandoned") return;
  // A late reply about a match no longer polled must not stop the polling of the next one.
  if (polling_ && polling_match_id_ == matchId) StopPolling();
  // Raised without containment: a failing subscriber ends this poll's handling with the
  // poll's warning.
  if (status == "abandoned") {
    OnOpponentAbandoned.InvokeUncontained(matchId);
  } else {
    const bool stillCurrent = CurrentMatch && CurrentMatch->id == matchId;
    OnMatchEnded.InvokeUncontained(stillCurrent ? CurrentMatch : std::nullopt);
  }
}

}  // namespace PlovanSDK
