#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/json/json.h"
#include "platform/json/record.h"
#include "platform/net/web_request.h"

// The request envelope every SDK module shares: action URLs, POST and GET requests with their
// headers and time-outs, sending (offline-aware), the credential query tail and dictionary
// bodies, hand-built bodies, and the test for a successful reply.
namespace PlovanSDK {

// What a request reports when the SDK has no backend origin, and the fixed text of the modules
// that report a transport failure without the transport's own words.
inline constexpr const char* kNetworkErrorText = "Network error";

enum class CacheControl { Default, NoCache };

// Whether an action reads its reply only after transport success (the common test) or whatever
// the transport result, so that an error status carrying a JSON reply yields the server's text.
enum class TransportTest { Required, None };

// endpoint + "?action=" + action; action names are lower-case letters and "_" and go unencoded.
std::string ActionUrl(std::string_view endpoint, std::string_view action);

// A POST with a UTF-8 JSON body and "Content-Type: application/json" (and "Cache-Control:
// no-cache" when asked), aborted after timeoutSeconds of real time. The caller sends it.
platform::WebRequest MakePost(std::string url, std::string body, int timeoutSeconds,
                              CacheControl cache = CacheControl::Default);
// A GET without a body; credentials, when any, ride in the URL's query.
platform::WebRequest MakeGet(std::string url, int timeoutSeconds,
                             CacheControl cache = CacheControl::Default);

// Sends through the engine's HTTP client. Without a backend origin (Core::Config().BaseUrl
// empty) nothing goes out: the request completes at once as a connection error with
// kNetworkErrorText.
void SendRequest(platform::WebRequest& request);
// The same for a client that knows its own endpoint: without one (backendKnown false) the
// request completes at once as that connection error.
void SendRequest(platform::WebRequest& request, bool backendKnown);

// The request completed and the server answered with a status below 400.
bool TransportSuccess(const platform::WebRequest& request);

// Owns a request for one action: when the routine holding it ends, whichever way, a transfer
// still running is aborted and the request and its reply are released.
class ScopedRequest {
 public:
  explicit ScopedRequest(platform::WebRequest request) : request_(std::move(request)) {}
  ~ScopedRequest();
  ScopedRequest(const ScopedRequest&) = delete;
  ScopedRequest& operator=(const ScopedRequest&) = delete;

  // Sends it (SendRequest) and returns the request for co_await.
  const platform::WebRequest& Send();
  const platform::WebRequest& Send(bool backendKnown);
  const platform::WebRequest& request() const { return request_; }

 private:
  platform::WebRequest request_;
};

// "&player_id=" + id + "&session_token=" + token + "&device_id=" + device id, each
// percent-encoded; an absent id or token is the empty text.
std::string AuthParams(std::string_view playerId, std::string_view sessionToken,
                       std::string_view deviceId);
// The same three fields in the order session_token, player_id, device_id.
std::string AuthParamsTokenFirst(std::string_view playerId, std::string_view sessionToken,
                                 std::string_view deviceId);

// The extra fields in their order, then player_id, session_token and device_id, written as one
// compact JSON object; an extra field of a credential's name keeps its position and takes the
// credential's value. Extra fields that are not an object count as none.
std::string BuildBody(const platform::json::JsonValue& extra, std::string_view playerId,
                      std::string_view sessionToken, std::string_view deviceId);

// The escape routine for text values of hand-built bodies: backslash, double quote, line feed,
// carriage return and tab as \\, \", \n, \r and \t, every other control character as \u00XX,
// and bytes that are not UTF-8 as U+FFFD, so no value can make a body unreadable. Other
// characters pass as they are.
std::string EscapeJson(std::string_view text);

// A JSON object text assembled member by member in a fixed order, as the actions list them.
class JsonBody {
 public:
  // A text value, escaped and quoted.
  JsonBody& Text(std::string_view name, std::string_view value);
  // A number written bare, in decimal.
  JsonBody& Number(std::string_view name, std::int64_t value);
  // A JSON text written as it is ("{}" for the empty object).
  JsonBody& Raw(std::string_view name, std::string_view json);
  std::string str() const { return text_ + "}"; }

 private:
  void Name(std::string_view name);
  std::string text_ = "{";
};

// A reply record read from text by field name, missing fields keeping their defaults; none when
// the text is not a JSON object, a member has the wrong kind, or it is longer than a reply may
// be (logged). Never throws.
template <class T>
std::optional<T> ReadRecord(std::string_view text) {
  if (!platform::json::WithinLimit(text.size(), platform::json::kReplyTextLimitBytes,
                                   "[SDK] A reply")) {
    return std::nullopt;
  }
  return platform::json::FromJson<T>(text);
}

// A reply record read by the modules that hand a reading failure on to their callers: the
// record; or neither record nor error for a reply that holds no value (empty text or JSON
// null); or the reader's message in `error`.
template <class T>
struct ReadOutcome {
  std::optional<T> record;
  std::string error;
  bool Failed() const { return !error.empty(); }
};

// True for a reply text with no value in it: empty, blanks only, or JSON null.
bool HoldsNoValue(std::string_view text);

template <class T>
ReadOutcome<T> ReadRecordOrError(std::string_view text) {
  ReadOutcome<T> outcome;
  if (HoldsNoValue(text)) return outcome;
  outcome.record = platform::json::FromJson<T>(text, outcome.error);
  return outcome;
}

// The reply record of a finished request: none when the test asks for transport success and
// there was none, or when the text does not read.
template <class T>
std::optional<T> ReadReply(const platform::WebRequest& request,
                           TransportTest test = TransportTest::Required) {
  if (test == TransportTest::Required && !TransportSuccess(request)) return std::nullopt;
  return ReadRecord<T>(request.text());
}

// The outcome of an action by the common test: transport success (unless the action reads its
// reply whatever the transport result), a reply that reads, and `ok` true. On failure the
// server's `error` text when the record was read and has one, else the fixed text of the case:
// transportFailureText when the transport failed (for actions that require transport success),
// noReplyText when the reply did not read or carried no error text.
template <class T>
struct ActionResult {
  std::optional<T> reply;
  bool ok = false;
  std::string error;
};

template <class T>
ActionResult<T> EvaluateAction(const platform::WebRequest& request, TransportTest test,
                               std::string_view transportFailureText,
                               std::string_view noReplyText) {
  ActionResult<T> result;
  if (test == TransportTest::Required && !TransportSuccess(request)) {
    result.error = std::string(transportFailureText);
    return result;
  }
  result.reply = ReadRecord<T>(request.text());
  if (!result.reply) {
    result.error = std::string(noReplyText);
    return result;
  }
  if (result.reply->ok) {
    result.ok = true;
    return result;
  }
  result.error = result.reply->error.empty() ? std::string(noReplyText) : result.reply->error;
  return result;
}

}  // namespace PlovanSDK
