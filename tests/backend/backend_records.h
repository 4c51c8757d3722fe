#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kvtest {

// One request as the backend received it, with what it answered.
struct RecordedRequest {
  std::int64_t index = 0;  // order of arrival, from 0
  std::string method;      // "GET", "POST"
  std::string path;        // "/player/api.php"
  std::string action;      // the `action` query value, "" when absent
  std::string target;      // path and query exactly as sent (percent-encoding intact)
  std::vector<std::pair<std::string, std::string>> query;    // percent-decoded, in order
  std::vector<std::pair<std::string, std::string>> headers;  // as sent
  std::string body;
  std::int64_t serverTime = 0;  // the backend clock (unix seconds) on arrival
  int replyStatus = 0;          // 0 while unanswered or when the connection was dropped
  std::string replyBody;

  // The first query value of that name, or none.
  std::optional<std::string> Query(const std::string& name) const;
  // The first header of that name (case-insensitive), or none.
  std::optional<std::string> Header(const std::string& name) const;
};

struct StoredPurchase {
  std::string productId;
  std::string orderId;
  int amountCoins = 0;
  int amountGems = 0;
  bool credited = true;
  std::string creditedAt;  // "2026-01-01 12:00:00"
  std::string createdAt;
};

// A player account with everything the backend keeps for it.
struct StoredPlayer {
  std::string playerId;
  std::string recoveryCode;
  std::string username;
  std::string email;
  bool emailVerified = false;
  int avatarId = 1;
  std::int64_t coins = 0;
  int gems = 0;
  int level = 1;
  std::int64_t xp = 0;
  int saveVersion = 0;
  std::string cohort = "control";
  nlohmann::ordered_json data = nlohmann::ordered_json::object();  // the set setdata stored last

  // What the registering device told us.
  std::string deviceId;
  int gameId = 0;
  std::string deviceModel;
  std::string platform;
  std::string osVersion;
  std::string appVersion;

  std::string googlePlayerId;
  std::string inviteCode;         // own code, made on first ask
  std::string appliedInviteCode;  // a friend's code applied once
  std::set<std::string> claimedMilestones;
  std::vector<StoredPurchase> purchases;  // oldest first
};

// One analytics event of a batch, in arrival order.
struct ReceivedEvent {
  int g = 0;
  int e = 0;
  int v = 0;
  int v2 = 0;
  int s = 0;
  std::int64_t t = 0;
  std::optional<std::string> p;  // the SDK sends it; the standalone sender does not
  std::string json;              // the event object as sent
};

struct CrashReport {
  std::int64_t gameId = 0;
  std::string gameName;
  std::string appVersion;
  std::string errorType;
  std::string stackTrace;
  std::string playerId;
  std::string deviceModel;
  std::string osVersion;
  std::string logType;  // from "extra"
  std::string env;
  std::string platform;
  std::string body;  // the report as sent
};

// A misbehaviour the backend puts on matching requests. The request is always recorded; an
// answer other than kNone skips the action, so nothing is stored.
struct Fault {
  enum class Kind {
    kNone,     // answer normally (after the delay)
    kStatus,   // answer `status` with `body` (a JSON refusal when empty)
    kGarbage,  // answer 200 with a text that is not JSON
    kDrop,     // close the connection without a byte of reply
    kRefuse,   // answer 200 {"ok":false,"error":error[,"code":code]}
    kEndless,  // answer 200 with a chunked JSON-looking text that never ends
    kHuge,     // answer 200 with a JSON object of exactly `size` bytes, sent as it is read
    kHold,     // wait unanswered until GameBackend::Release(action) or Stop, then answer normally
  };

  Kind kind = Kind::kNone;
  std::chrono::milliseconds delay{0};  // waited before answering (or dropping)
  int status = 500;
  std::string body;
  std::string error;
  std::string code;
  std::size_t size = 0;  // kHuge: the reply's length in bytes
  int times = -1;        // matching requests it still applies to; -1 until cleared

  static Fault Slow(std::chrono::milliseconds delay);
  static Fault Status(int status, std::string body = {});
  static Fault Garbage(std::string text = {});
  static Fault Drop();
  static Fault Refuse(std::string error, std::string code = {});
  // Streams {"ok":true,"pad":"xxxx... until the client goes away or the backend stops.
  static Fault Endless();
  // {"ok":true,"pad":"xxx...x"}, `bytes` long (at least the 20 bytes of its frame), with its
  // Content-Length; the backend never holds it in memory.
  static Fault Huge(std::size_t bytes);
  // Keeps the request unanswered until the test releases it, so a late reply comes when the test
  // says, not when the wall clock does. Stop releases every held request.
  static Fault Hold();

  Fault& WithDelay(std::chrono::milliseconds value) {
    delay = value;
    return *this;
  }
  Fault& Times(int count) {
    times = count;
    return *this;
  }
};

}  // namespace kvtest
