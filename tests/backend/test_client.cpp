/*
 * Sends test requests to the backend over the loopback address and turns the answers into plain
 * values to check. TestClient builds each target from a path and an action, and ToReply converts
 * the outcome. RegisterDevice yields the Account from which Credentials makes a POST body and
 * CredentialQuery a GET tail. RawExchange goes around the HTTP library and works on a socket, for
 * requests that library would not send.
 */
#include "tests/backend/test_client.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace kvtest {

namespace {

// A failed transfer and an HTTP error status differ: the first leaves `delivered` false with an
// error text, the second is delivered with its status.
HttpReply ToReply(const httplib::Result& result) {
  HttpReply reply;
  if (!result) {
    reply.transportError = httplib::to_string(result.error());
    reply.json = nlohmann::json::value_t::discarded;
    return reply;
  }
  reply.delivered = true;
  reply.status = result->status;
  reply.body = result->body;
  reply.contentType = result->get_header_value("Content-Type");
  // The false argument turns parse exceptions off, so a body that is not JSON gives a discarded
  // value instead of throwing.
  reply.json = nlohmann::json::parse(reply.body, nullptr, false);
  return reply;
}

}  // namespace

TestClient::TestClient(const GameBackend& backend, std::chrono::milliseconds timeout)
    : backend_(backend), timeout_(timeout) {}

HttpReply TestClient::Post(const std::string& path, const std::string& action,
                           const nlohmann::json& body) {
  return PostText(path, action, body.dump());
}

HttpReply TestClient::PostText(const std::string& path, const std::string& action,
                               const std::string& body, const std::string& contentType) {
  httplib::Client client("127.0.0.1", backend_.Port());
  client.set_url_encode(false);  // targets go out exactly as the test wrote them
  client.set_connection_timeout(timeout_);
  client.set_read_timeout(timeout_);
  client.set_write_timeout(timeout_);
  return ToReply(client.Post((path + "?action=" + action).c_str(), body, contentType.c_str()));
}

HttpReply TestClient::Get(const std::string& path, const std::string& action,
                          const std::string& query) {
  httplib::Client client("127.0.0.1", backend_.Port());
  client.set_url_encode(false);  // targets go out exactly as the test wrote them
  client.set_connection_timeout(timeout_);
  client.set_read_timeout(timeout_);
  return ToReply(client.Get((path + "?action=" + action + query).c_str()));
}

// A refused registration is recorded as a test failure, but the test runs on with an account that
// holds only its device id.
Account RegisterDevice(TestClient& client, const std::string& deviceId) {
  nlohmann::json body = {{"device_id", deviceId}, {"game_id", 1},        {"device_model", "Test"},
                         {"platform", "Linux"},   {"os_version", "6.1"}, {"app_version", "1.0"}};
  HttpReply reply = client.Post(kPlayerApi, "register", body);
  EXPECT_TRUE(reply.Ok()) << reply.body;
  Account account;
  account.deviceId = deviceId;
  if (!reply.Ok()) return account;
  account.playerId = reply.json["profile"].value("player_id", "");
  account.sessionToken = reply.json.value("session_token", "");
  account.recoveryCode = reply.json.value("recovery_code", "");
  return account;
}

nlohmann::json Credentials(const Account& account, const nlohmann::json& extra) {
  nlohmann::json body = {{"player_id", account.playerId},
                         {"session_token", account.sessionToken},
                         {"device_id", account.deviceId}};
  if (extra.is_object()) {
    // A key that is already present is replaced, so a test can pass a wrong session_token here.
    // The default `extra` is null, not an object, and adds nothing.
    for (const auto& [key, value] : extra.items())
      body[key] = value;
  }
  return body;
}

std::string CredentialQuery(const Account& account) {
  // Ids and tokens of this backend are letters and digits: they need no escaping.
  return "&player_id=" + account.playerId + "&session_token=" + account.sessionToken +
         "&device_id=" + account.deviceId;
}

RawResult RawExchange(int port, const std::string& request, std::chrono::milliseconds timeout) {
  RawResult result;
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return result;
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  // The part below a second goes in as microseconds: 1500 ms becomes 1 s and 500000 µs.
  limit.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  result.connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  // With MSG_NOSIGNAL a broken connection makes send fail instead of raising SIGPIPE, which would
  // end the test process. Nothing is read unless the whole request went out.
  if (result.connected && ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) ==
                              static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    while (true) {
      ssize_t count = ::recv(fd, buffer, sizeof(buffer), 0);
      if (count > 0) {
        result.received.append(buffer, static_cast<std::size_t>(count));
        continue;
      }
      // recv returns 0 on an orderly close. A time-out shows as EAGAIN or EWOULDBLOCK and gives
      // false, while another error, such as a reset, counts as closed.
      result.closedByPeer = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
      break;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace kvtest
