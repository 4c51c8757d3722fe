// Leaderboards (public reads on their own path) and the branded currency of the player path.

#include <algorithm>

#include "tests/backend/backend_state.h"
#include "tests/backend/social_text.h"

namespace kvtest::backend {

namespace {

// Upper bound for three things: the page size of LeaderboardTop, its default when limit is absent,
// and the around distance in LeaderboardRank.
constexpr std::int64_t kMaxRows = 100;
constexpr int kCoinsPerGem = 10;

// Describes a board without its rows; the list, top and rank replies share it, so a key changed
// here changes in all three.
Json DefinitionJson(const LeaderboardSeed& board) {
  Json entry = Json::object();
  entry["id"] = board.id;
  entry["game_id"] = board.gameId;
  entry["name"] = board.name;
  entry["metric_key"] = board.metricKey;
  entry["sort_order"] = board.sortOrder;
  entry["reset_type"] = board.resetType;
  entry["min_level"] = board.minLevel;
  entry["top_n"] = board.topN;
  return entry;
}

// The rows in rank order: by score ("desc" highest first, "asc" lowest first), ties by id.
std::vector<LeaderboardSeed::Row> Ranked(const LeaderboardSeed& board) {
  // Sorts a copy, so the seeded rows keep their own order and each request ranks them afresh.
  std::vector<LeaderboardSeed::Row> rows = board.rows;
  // Any sort_order other than "asc" ranks highest first.
  const bool ascending = board.sortOrder == "asc";
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    if (a.score != b.score) return ascending ? a.score < b.score : a.score > b.score;
    // Player ids compare as text, so "p10" comes before "p9" on equal scores.
    return a.playerId < b.playerId;
  });
  return rows;
}

// index is the zero-based place in the full ranking, not in the page sent, so rank_pos stays right
// for any offset. Tied rows still get different positions: two equal scores at indexes 0 and 1 are
// ranks 1 and 2.
Json RowJson(const LeaderboardSeed::Row& row, std::size_t index, const std::string& cachedAt) {
  Json entry = Json::object();
  entry["player_id"] = row.playerId;
  entry["username"] = row.username;
  entry["avatar_id"] = row.avatarId;
  entry["score"] = row.score;
  entry["rank_pos"] = static_cast<int>(index + 1);
  entry["cached_at"] = cachedAt;
  return entry;
}

}  // namespace

// A game without boards gets an empty list, not a refusal.
Reply BackendState::LeaderboardList(const Call& call) {
  Fields fields(call);
  const std::int64_t gameId = fields.Number("game_id");
  if (!fields.Ok()) return fields.Problem();
  Json boards = Json::array();
  for (const LeaderboardSeed& board : social_.leaderboards) {
    if (board.gameId == gameId) boards.push_back(DefinitionJson(board));
  }
  return Ok(Json{{"leaderboards", boards}});
}

Reply BackendState::LeaderboardTop(const Call& call) {
  Fields fields(call);
  const std::int64_t id = fields.Number("id");
  const std::int64_t limit = fields.OptionalNumber("limit").value_or(kMaxRows);
  const std::int64_t offset = fields.OptionalNumber("offset").value_or(0);
  if (!fields.Ok()) return fields.Problem();
  // A limit outside 1 to 100 is refused rather than clamped.
  if (limit <= 0 || limit > kMaxRows) return BadRequest("invalid_field: limit");
  // The offset must be known to be non-negative before the loop casts it to an unsigned index. One
  // past the last row is allowed and gives no rows.
  if (offset < 0) return BadRequest("invalid_field: offset");
  auto board = std::find_if(social_.leaderboards.begin(), social_.leaderboards.end(),
                            [&](const LeaderboardSeed& b) { return b.id == id; });
  if (board == social_.leaderboards.end()) return Refusal("leaderboard_not_found");
  const std::vector<LeaderboardSeed::Row> ranked = Ranked(*board);
  // Taken once so that all rows of a reply carry the same time.
  const std::string cachedAt = DateTimeText(Now());
  Json rows = Json::array();
  // The index starts at the offset while the size of rows counts the page. With 10 ranked rows,
  // offset 2 and limit 3, it sends indexes 2 to 4, which are ranks 3 to 5, and total stays 10.
  for (std::size_t i = static_cast<std::size_t>(offset);
       i < ranked.size() && static_cast<std::int64_t>(rows.size()) < limit; ++i) {
    rows.push_back(RowJson(ranked[i], i, cachedAt));
  }
  return Ok(Json{{"leaderboard", DefinitionJson(*board)},
                 {"total", static_cast<int>(ranked.size())},
                 {"offset", offset},
                 {"rows", rows}});
}

// Ranks the whole board, finds the player in it and cuts a window around that place. A player
// without a row on an existing board gets not_ranked, which differs from an unknown board.
Reply BackendState::LeaderboardRank(const Call& call) {
  Fields fields(call);
  const std::int64_t id = fields.Number("id");
  const std::string playerId = fields.Text("player_id");
  const std::int64_t around = fields.OptionalNumber("around").value_or(2);
  if (!fields.Ok()) return fields.Problem();
  if (around < 0 || around > kMaxRows) return BadRequest("invalid_field: around");
  auto board = std::find_if(social_.leaderboards.begin(), social_.leaderboards.end(),
                            [&](const LeaderboardSeed& b) { return b.id == id; });
  if (board == social_.leaderboards.end()) return Refusal("leaderboard_not_found");
  const std::vector<LeaderboardSeed::Row> ranked = Ranked(*board);
  auto mine = std::find_if(ranked.begin(), ranked.end(), [&](const LeaderboardSeed::Row& row) {
    return row.playerId == playerId;
  });
  if (mine == ranked.end()) return Refusal("not_ranked");
  const auto index = static_cast<std::int64_t>(mine - ranked.begin());
  const std::string cachedAt = DateTimeText(Now());
  // The rows from `around` above the player to `around` below, the player's own included.
  Json surrounding = Json::array();
  // Both ends are clamped to the board, so the window shrinks at the edges instead of shifting.
  // For index 1 of 5 rows and around 2, it runs from max(0, -1) = 0 to min(3, 4) = 3, ranks 1 to
  // 4.
  const std::int64_t last =
      std::min<std::int64_t>(index + around, static_cast<std::int64_t>(ranked.size()) - 1);
  for (std::int64_t i = std::max<std::int64_t>(0, index - around); i <= last; ++i) {
    surrounding.push_back(
        RowJson(ranked[static_cast<std::size_t>(i)], static_cast<std::size_t>(i), cachedAt));
  }
  return Ok(Json{{"leaderboard", DefinitionJson(*board)},
                 {"total", static_cast<int>(ranked.size())},
                 {"player", RowJson(*mine, static_cast<std::size_t>(index), cachedAt)},
                 {"surrounding", surrounding}});
}

Reply BackendState::VorlaneBalance(const Call& call) {
  Reply refusal;
  // The host page's identity: a live session of the player, sent without a device id.
  StoredPlayer* player = Authenticate(call, false, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  // The lookup uses the trimmed, lower-case form, so the keys of vorlaneBalances must be stored
  // that way to be found.
  const std::string email = LowerAscii(Trim(fields.Text("email")));
  if (!fields.Ok()) return fields.Problem();
  const auto balance = social_.vorlaneBalances.find(email);
  if (balance == social_.vorlaneBalances.end()) return Refusal("unknown_email");
  return Ok(Json{{"balance", balance->second}});
}

// Every check comes before the first change, so a refused exchange leaves both the gems and the
// coins as they were.
Reply BackendState::VorlaneExchange(const Call& call) {
  Reply refusal;
  StoredPlayer* player = Authenticate(call, false, refusal);
  if (player == nullptr) return refusal;
  Fields fields(call);
  const std::string email = LowerAscii(Trim(fields.Text("email")));
  const std::int64_t amount = fields.Number("gems_amount");
  if (!fields.Ok()) return fields.Problem();
  if (amount <= 0) return BadRequest("invalid_field: gems_amount");
  const auto balance = social_.vorlaneBalances.find(email);
  if (balance == social_.vorlaneBalances.end()) return Refusal("unknown_email");
  if (balance->second < amount) return Refusal("insufficient_gems");
  // The amount is now between 1 and the balance, so the result cannot drop below zero.
  balance->second -= static_cast<int>(amount);
  // With 12 gems and an amount of 5, the player earns 50 coins and keeps 7 gems.
  const std::int64_t earned = amount * kCoinsPerGem;
  player->coins += earned;
  return Ok(Json{{"coins_earned", earned},
                 {"gems_balance", balance->second},
                 {"coins_balance", player->coins},
                 {"rate", kCoinsPerGem}});
}

}  // namespace kvtest::backend
