#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class HttpClient;
class WebRequest;

// How much of a reply body a request reads into memory before it aborts the transfer: 8 MiB
// unless the request sets its own cap (SetMaxReplyBytes).
inline constexpr std::size_t kDefaultReplyLimitBytes = std::size_t{8} << 20;
// The cap for requests whose reply nobody reads beyond a short confirmation.
inline constexpr std::size_t kUnreadReplyLimitBytes = std::size_t{64} << 10;

enum class WebRequestResult {
  InProgress,
  Success,
  ConnectionError,
  ProtocolError,
  DataProcessingError
};

// What a request asks for and what came back. The request handles and the client that runs the
// transfer share it; everything is read and written on the main thread only.
struct WebRequestState {
  // Asked for.
  std::string method;  // "GET" or "POST"
  std::string url;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // in the order they were set
  double timeoutSeconds = 0;                                 // real time; 0 = none
  std::size_t maxReplyBytes = kDefaultReplyLimitBytes;
  std::function<void(const WebRequest&)> onComplete;

  // The outcome.
  bool sent = false;
  bool done = false;
  WebRequestResult result = WebRequestResult::InProgress;
  long responseCode = 0;
  std::string text;
  std::string error;

  // Set while a client runs the transfer.
  HttpClient* client = nullptr;
  bool completionDelivered = false;

  // Header names compare without case.
  bool HasHeader(std::string_view name) const;
};

// One HTTP request and its reply. Copies share the same request, so a routine can await a copy
// (co_await request;) while its owner reads the reply from another.
class WebRequest {
 public:
  // An empty GET request; sending it fails as a malformed URL.
  WebRequest();
  explicit WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}

  static WebRequest Get(std::string url);
  static WebRequest Post(std::string url, std::string body,
                         std::string contentType = "application/json");

  // Replaces a header of the same name (names compare without case). A name that is not an
  // HTTP token, or a value holding a line break or a NUL, is refused with a warning: outside
  // text must never add headers of its own. Headers set after Send have no effect.
  void SetRequestHeader(std::string name, std::string value);
  // Counted on the engine's real-time clock from Send, checked once a frame; 0 = none.
  void SetTimeout(double seconds);
  // The most reply body bytes kept in memory. A reply that announces or brings more is aborted
  // at once and the request fails with net_error::kReplyTooLarge and an empty text, with a
  // "[Net]" warning. 0 is taken as 1 byte.
  void SetMaxReplyBytes(std::size_t bytes);
  // Runs on the main thread in the frame's network phase, once, after the request completed
  // (also when it was refused or aborted after Send). Set on a request whose completion was
  // already delivered, it runs at once. Exceptions are logged and contained.
  void OnComplete(std::function<void(const WebRequest&)> callback);

  // Hands the request to the current engine's HttpClient (or its RequestTransport). Without
  // either it completes at once as a connection error ("No network client"). A second Send
  // does nothing.
  WebRequest& Send();
  // Stops the transfer; the request completes as a connection error ("Request aborted").
  void Abort();

  bool IsDone() const { return state_->done; }
  WebRequestResult result() const { return state_->result; }
  long responseCode() const { return state_->responseCode; }
  // The reply body, whatever the status.
  const std::string& text() const { return state_->text; }
  const std::string& error() const { return state_->error; }
  const std::string& url() const { return state_->url; }
  const std::string& method() const { return state_->method; }
  double timeout() const { return state_->timeoutSeconds; }
  std::size_t maxReplyBytes() const { return state_->maxReplyBytes; }

  const std::shared_ptr<WebRequestState>& State() const { return state_; }

 private:
  std::shared_ptr<WebRequestState> state_;
};

}  // namespace platform
