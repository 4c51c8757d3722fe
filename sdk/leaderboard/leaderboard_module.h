#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/json/fields.h"

namespace PlovanSDK {

struct LeaderboardDefinition {
  int id = 0;
  int game_id = 0;
  std::string name;
  std::string metric_key;
  std::string sort_order;
  std::string reset_type;
  int min_level = 0;
  int top_n = 0;
  KV_FIELDS(id, game_id, name, metric_key, sort_order, reset_type, min_level, top_n)
};

struct LeaderboardRow {
  std::string player_id;
  std::string username;
  int avatar_id = 0;
  float score = 0;
  int rank_pos = 0;
  std::string cached_at;
  KV_FIELDS(player_id, username, avatar_id, score, rank_pos, cached_at)

  // The row is the player's own.
  bool IsMe() const;
};

struct LeaderboardResult {
  bool ok = false;
  std::string error;
  std::optional<LeaderboardDefinition> leaderboard;
  int total = 0;
  int offset = 0;
  // No value is different from an empty list, so test for presence before walking the rows. The
  // same holds for surrounding.
  std::optional<std::vector<LeaderboardRow>> rows;
  // Separate from rows, so the player's own row can be given even when their rank lies outside the
  // rows returned.
  std::optional<LeaderboardRow> player;
  std::optional<std::vector<LeaderboardRow>> surrounding;
  KV_FIELDS(ok, error, leaderboard, total, offset, rows, player, surrounding)
};

struct LeaderboardListResult {
  bool ok = false;
  // This record has no error member, unlike LeaderboardResult, so ok is its one sign of failure.
  std::optional<std::vector<LeaderboardDefinition>> leaderboards;
  KV_FIELDS(ok, leaderboards)
};

// Public reads of the backend's leaderboards: this game's list, the top rows of one, and the
// player's own rank with the rows around it.
class LeaderboardModule {
 public:
  using ListCallback = std::function<void(const std::optional<std::vector<LeaderboardDefinition>>&,
                                          const std::string&)>;
  using ResultCallback =
      std::function<void(const std::optional<LeaderboardResult>&, const std::string&)>;

  static LeaderboardModule& Instance();
  // BaseUrl + "/player/leaderboard.php".
  static std::string ApiUrl();

  platform::Routine GetList(ListCallback onResult);
  platform::Routine GetTop(int leaderboardId, ResultCallback onResult, int limit = 100,
                           int offset = 0);
  platform::Routine GetMyRank(int leaderboardId, ResultCallback onResult, int aroundRows = 2);

 private:
  // The common handling of the top and rank replies.
  platform::Routine ReadResult(std::string url, ResultCallback onResult);
};

}  // namespace PlovanSDK
