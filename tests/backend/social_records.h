#pragma once

// What the backend keeps for the social, match and currency actions, and what tests seed.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kvtest {

// A leaderboard as a test seeds it; the rows are ranked by the backend.
struct LeaderboardSeed {
  int id = 0;
  int gameId = 1;
  std::string name;
  std::string metricKey = "score";
  std::string sortOrder = "desc";  // "asc" ranks the lowest score first
  std::string resetType = "never";
  int minLevel = 0;
  int topN = 100;

  struct Row {
    std::string playerId;
    std::string username;
    int avatarId = 1;
    double score = 0;
  };
  std::vector<Row> rows;
};

// One move of a match, with whether the opponent's poll has had it.
struct StoredMove {
  int id = 0;
  std::string fromPlayer;
  int turnNumber = 0;
  std::int64_t createdAt = 0;
  nlohmann::ordered_json input;   // the move value's "input", null when it had none
  nlohmann::ordered_json result;  // its "result", null when it had none
  bool handedToOpponent = false;
};

struct StoredMatch {
  std::string id;
  int gameId = 0;
  std::string playerA;  // waited in the queue first; moves first
  std::string playerB;
  std::string currentTurn;
  int turnNumber = 1;
  std::string status = "active";  // "active", "finished", "abandoned"
  std::string result;
  std::string winner;
  std::int64_t startedAt = 0;
  std::int64_t lastActivity = 0;
  std::vector<StoredMove> moves;

  bool Has(const std::string& playerId) const { return playerId == playerA || playerId == playerB; }
  const std::string& Opponent(const std::string& playerId) const {
    return playerId == playerA ? playerB : playerA;
  }
};

namespace backend {

// A friend request and, once accepted, the friendship it became.
struct FriendLink {
  std::string from;
  std::string to;
  bool accepted = false;
  std::int64_t createdAt = 0;
};

struct ChatRecord {
  int id = 0;
  std::string from;
  std::string to;
  std::string body;
  std::int64_t sentAt = 0;
  std::optional<std::int64_t> readAt;
};

struct QueueEntry {
  std::string playerId;
  int gameId = 0;
  std::int64_t joinedAt = 0;
};

// The social, match and currency state of the backend.
struct SocialState {
  std::vector<FriendLink> friendLinks;
  std::vector<ChatRecord> chat;
  int nextMessageId = 1;                                             // rising across the backend
  std::map<std::string, std::vector<nlohmann::ordered_json>> inbox;  // player id -> messages
  int nextInboxId = 1;
  std::map<std::string, std::int64_t> lastSeen;  // player id -> last social or match call
  std::vector<LeaderboardSeed> leaderboards;
  std::vector<QueueEntry> queue;  // in order of joining
  std::vector<StoredMatch> matches;
  int nextMatchNumber = 1;
  int nextMoveId = 1;
  std::map<std::string, int> vorlaneBalances;  // e-mail -> balance
};

}  // namespace backend
}  // namespace kvtest
