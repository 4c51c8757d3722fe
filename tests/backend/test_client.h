#pragma once

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/backend/game_backend.h"

namespace kvtest {

inline constexpr const char* kPlayerApi = "/player/api.php";
inline constexpr const char* kInviteApi = "/invite/api.php";
inline constexpr const char* kConfigApi = "/config/api.php";
inline constexpr const char* kTimeApi = "/time/api.php";
inline constexpr const char* kAnalyticsApi = "/analytics/api.php";
inline constexpr const char* kCrashApi = "/api/crash.php";

struct HttpReply {
  bool delivered = false;  // a full HTTP reply arrived
  std::string transportError;
  int status = 0;
  std::string body;
  std::string contentType;
  nlohmann::json json;  // discarded when the body is not JSON

  bool IsJson() const { return !json.is_discarded(); }
  bool Ok() const { return IsJson() && json.is_object() && json.value("ok", false); }
  std::string Error() const { return IsJson() ? json.value("error", std::string()) : ""; }
};

// A plain HTTP client for the backend, one connection per request, to the port the backend has
// at the time of the request.
class TestClient {
 public:
  explicit TestClient(const GameBackend& backend,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

  HttpReply Post(const std::string& path, const std::string& action, const nlohmann::json& body);
  HttpReply PostText(const std::string& path, const std::string& action, const std::string& body,
                     const std::string& contentType = "application/json");
  // `query` follows "?action=<name>", e.g. "&limit=5&player_id=..."; passed as written.
  HttpReply Get(const std::string& path, const std::string& action, const std::string& query = {});

 private:
  const GameBackend& backend_;
  std::chrono::milliseconds timeout_;
};

// A device account made through register.
struct Account {
  std::string playerId;
  std::string sessionToken;
  std::string deviceId;
  std::string recoveryCode;
};

Account RegisterDevice(TestClient& client, const std::string& deviceId);
// The player-path credentials of an account as a JSON body, with extra fields after them.
nlohmann::json Credentials(const Account& account, const nlohmann::json& extra = {});
// The same credentials as a query tail for a GET: "&player_id=..&session_token=..&device_id=..".
std::string CredentialQuery(const Account& account);

struct RawResult {
  bool connected = false;
  std::string received;       // every byte the server sent
  bool closedByPeer = false;  // the server closed (or reset) the connection; false on time-out
};

// Sends raw bytes on a fresh connection and reads until the server closes or `timeout` passes
// without a byte.
RawResult RawExchange(int port, const std::string& request,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace kvtest
