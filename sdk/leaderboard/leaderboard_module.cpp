#include "sdk/leaderboard/leaderboard_module.h"

#include <fmt/format.h>

#include "platform/net/url.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace PlovanSDK {

bool LeaderboardRow::IsMe() const {
  return player_id == PlayerModule::Instance().PlayerId();
}

LeaderboardModule& LeaderboardModule::Instance() {
  return Core::Leaderboard();
}

std::string LeaderboardModule::ApiUrl() {
  return Core::Config().BaseUrl + "/player/leaderboard.php";
}

namespace {

constexpr const char* kFailed = "Failed";

// Public reads: no headers and no session credentials.
platform::WebRequest Read(std::string url) {
  return MakeGet(std::move(url), 6);
}

}  // namespace

platform::Routine LeaderboardModule::GetList(ListCallback onResult) {
  ScopedRequest request(
      Read(fmt::format("{}?action=list&game_id={}", ApiUrl(), Core::Config().GameId)));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    if (onResult) onResult(std::nullopt, request.request().error());
    co_return;
  }
  const ReadOutcome<LeaderboardListResult> reply =
      ReadRecordOrError<LeaderboardListResult>(request.request().text());
  if (!onResult) co_return;
  if (reply.Failed()) {
    onResult(std::nullopt, reply.error);
  } else if (reply.record && reply.record->ok) {
    onResult(reply.record->leaderboards, "");
  } else {
    // This reply carries no error text of its own.
    onResult(std::nullopt, kFailed);
  }
}

platform::Routine LeaderboardModule::GetTop(int leaderboardId, ResultCallback onResult, int limit,
                                            int offset) {
  co_await ReadResult(
      fmt::format("{}?action=top&id={}&limit={}&offset={}", ApiUrl(), leaderboardId, limit, offset),
      std::move(onResult));
}

platform::Routine LeaderboardModule::GetMyRank(int leaderboardId, ResultCallback onResult,
                                               int aroundRows) {
  const std::string playerId = PlayerModule::Instance().PlayerId();
  if (playerId.empty()) {
    if (onResult) onResult(std::nullopt, "Not logged in");
    co_return;
  }
  co_await ReadResult(fmt::format("{}?action=rank&id={}&player_id={}&around={}", ApiUrl(),
                                  leaderboardId, platform::EscapeURL(playerId), aroundRows),
                      std::move(onResult));
}

platform::Routine LeaderboardModule::ReadResult(std::string url, ResultCallback onResult) {
  ScopedRequest request(Read(std::move(url)));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    if (onResult) onResult(std::nullopt, request.request().error());
    co_return;
  }
  ReadOutcome<LeaderboardResult> reply =
      ReadRecordOrError<LeaderboardResult>(request.request().text());
  if (!onResult) co_return;
  if (reply.Failed()) {
    onResult(std::nullopt, reply.error);
  } else if (!reply.record) {
    onResult(std::nullopt, kFailed);
  } else if (reply.record->ok) {
    onResult(std::move(reply.record), "");
  } else {
    onResult(std::nullopt, reply.record->error.empty() ? kFailed : reply.record->error);
  }
}

}  // namespace PlovanSDK
