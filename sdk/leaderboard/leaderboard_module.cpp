/*
 * Answers leaderboard reads through callbacks and recognises the player's own row by comparing its
 * id with the one the player module holds. A read runs its callback, when one was given, with no
 * value and an error text before the routine ends.
 */
#include "sdk/leaderboard/leaderboard_module.h"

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

// Not built yet: the leaderboard reads. Each answers as unreachable.

platform::Routine LeaderboardModule::GetList(ListCallback onResult) {
  if (onResult) onResult(std::nullopt, kNetworkErrorText);
  co_return;
}

platform::Routine LeaderboardModule::GetTop(int /*leaderboardId*/, ResultCallback onResult,
                                            int /*limit*/, int /*offset*/) {
  if (onResult) onResult(std::nullopt, kNetworkErrorText);
  co_return;
}

platform::Routine LeaderboardModule::GetMyRank(int /*leaderboardId*/, ResultCallback onResult,
                                               int /*aroundRows*/) {
  if (!onResult) co_return;
  // The player id alone selects the text: an empty one gives "Not logged in", any other the
  // network error.
  onResult(std::nullopt,
           PlayerModule::Instance().PlayerId().empty() ? "Not logged in" : kNetworkErrorText);
}

}  // namespace PlovanSDK
