#include "sdk/core/envelope.h"

#include <fmt/format.h>

#include "platform/core/guard.h"
#include "platform/net/url.h"
#include "sdk/core/core.h"

namespace PlovanSDK {

std::string ActionUrl(std::string_view endpoint, std::string_view action) {
  std::string url(endpoint);
  url += "?action=";
  url += action;
  return url;
}

platform::WebRequest MakePost(std::string url, std::string body, int timeoutSeconds,
                              CacheControl cache) {
  platform::WebRequest request =
      platform::WebRequest::Post(std::move(url), std::move(body), "application/json");
  if (cache == CacheControl::NoCache) request.SetRequestHeader("Cache-Control", "no-cache");
  request.SetTimeout(timeoutSeconds);
  return request;
}

platform::WebRequest MakeGet(std::string url, int timeoutSeconds, CacheControl cache) {
  platform::WebRequest request = platform::WebRequest::Get(std::move(url));
  if (cache == CacheControl::NoCache) request.SetRequestHeader("Cache-Control", "no-cache");
  request.SetTimeout(timeoutSeconds);
  return request;
}

void SendRequest(platform::WebRequest& request) {
  SendRequest(request, !Core::Config().BaseUrl.empty());
}

void SendRequest(platform::WebRequest& request, bool backendKnown) {
  platform::WebRequestState& state = *request.State();
  if (state.sent || state.done) return;
  if (backendKnown) {
    request.Send();
    return;
  }
  // Offline: no origin to send to, so the request fails here without reaching the network.
  state.sent = true;
  state.done = true;
  state.result = platform::WebRequestResult::ConnectionError;
  state.error = kNetworkErrorText;
  state.completionDelivered = true;
  auto callback = std::move(state.onComplete);
  state.onComplete = nullptr;
  if (callback) platform::Guarded("web request completion", [&] { callback(request); });
}

bool TransportSuccess(const platform::WebRequest& request) {
  // A status of 399 still passes and 400 does not, even if the transfer itself succeeded.
  return request.IsDone() && request.result() == platform::WebRequestResult::Success &&
         request.responseCode() < 400;
}

ScopedRequest::~ScopedRequest() {
  // An offline request is marked both sent and done, so it is not aborted here, nor is one that
  // was never sent.
  if (request_.State()->sent && !request_.IsDone()) request_.Abort();
}

const platform::WebRequest& ScopedRequest::Send() {
  SendRequest(request_);
  return request_;
}

const platform::WebRequest& ScopedRequest::Send(bool backendKnown) {
  SendRequest(request_, backendKnown);
  return request_;
}

// The leading "&" continues the query that ActionUrl opened with "?action=".
std::string AuthParams(std::string_view playerId, std::string_view sessionToken,
                       std::string_view deviceId) {
  return fmt::format("&player_id={}&session_token={}&device_id={}", platform::EscapeURL(playerId),
                     platform::EscapeURL(sessionToken), platform::EscapeURL(deviceId));
}

std::string AuthParamsTokenFirst(std::string_view playerId, std::string_view sessionToken,
                                 std::string_view deviceId) {
  return fmt::format("&session_token={}&player_id={}&device_id={}",
                     platform::EscapeURL(sessionToken), platform::EscapeURL(playerId),
                     platform::EscapeURL(deviceId));
}

// Credentials are written last so that extra fields cannot replace them. With extra
// {"device_id":"x","n":1} the order is device_id (the real one), n, player_id, session_token.
std::string BuildBody(const platform::json::JsonValue& extra, std::string_view playerId,
                      std::string_view sessionToken, std::string_view deviceId) {
  platform::json::JsonValue body = platform::json::JsonValue::object();
  if (extra.is_object()) {
    for (const auto& [name, value] : extra.items())
      body[name] = value;
  }
  // Assigning to a member that exists keeps its position.
  body["player_id"] = std::string(playerId);
  body["session_token"] = std::string(sessionToken);
  body["device_id"] = std::string(deviceId);
  return platform::json::Dump(body);
}

bool HoldsNoValue(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return true;
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1) == "null";
}

std::string EscapeJson(std::string_view text) {
  if (text.empty()) return {};
  return platform::json::EscapeString(text);
}

void JsonBody::Name(std::string_view name) {
  // The text starts as "{", so a size of 1 means no member yet and no comma. Text("a", "b") then
  // Number("n", 5) gives {"a":"b","n":5 until str() adds the closing brace.
  if (text_.size() > 1) text_ += ',';
  text_ += '"';
  text_ += EscapeJson(name);
  text_ += "\":";
}

JsonBody& JsonBody::Text(std::string_view name, std::string_view value) {
  Name(name);
  text_ += '"';
  text_ += EscapeJson(value);
  text_ += '"';
  return *this;
}

JsonBody& JsonBody::Number(std::string_view name, std::int64_t value) {
  Name(name);
  text_ += std::to_string(value);
  return *this;
}

// The text goes in unescaped, so it must be one complete JSON value; an empty one would leave the
// name without a value.
JsonBody& JsonBody::Raw(std::string_view name, std::string_view json) {
  Name(name);
  text_ += json;
  return *this;
}

}  // namespace PlovanSDK
