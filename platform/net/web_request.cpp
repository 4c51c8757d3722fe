/*
 * Builds requests and hands them over. Copies of a WebRequest work on one shared state, which Send
 * gives to the engine's HttpClient, else to its RequestTransport, and with neither ends on the
 * spot as an error. The sent and done flags keep Send from handing a request over twice, and
 * completionDelivered decides whether OnComplete stores its callback or runs it at once.
 */
#include "platform/net/web_request.h"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/request_transport.h"
#include "platform/net/transfer_error.h"

namespace platform {

namespace {

// RFC 9110 token characters.
bool IsHeaderNameChar(unsigned char c) {
  // isalnum is defined only for values an unsigned char can hold (and EOF), so callers must cast a
  // plain char first.
  if (std::isalnum(c)) return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
      return true;
    default:
      return false;
  }
}

bool ValidHeaderName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return IsHeaderNameChar(static_cast<unsigned char>(c));
  });
}

bool ValidHeaderValue(const std::string& value) {
  // The length 3 is spelled out because a view made from the bare literal would stop before the
  // NUL and leave it unchecked.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool SameHeaderName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::shared_ptr<WebRequestState> MakeState(std::string method, std::string url) {
  auto state = std::make_shared<WebRequestState>();
  state->method = std::move(method);
  state->url = std::move(url);
  return state;
}

}  // namespace

bool WebRequestState::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& header) { return SameHeaderName(header.first, name); });
}

WebRequest::WebRequest() : state_(MakeState("GET", {})) {}

WebRequest WebRequest::Get(std::string url) {
  return WebRequest(MakeState("GET", std::move(url)));
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  WebRequest request(MakeState("POST", std::move(url)));
  request.state_->body = std::move(body);
  // An empty content type sets no header here.
  if (!contentType.empty()) request.SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (!ValidHeaderName(name) || !ValidHeaderValue(value)) {
    // A refused name is not printed itself, as it may hold line breaks that would split the log
    // line. The value is never printed.
    Log::Warning(fmt::format("{} request header refused (not a valid HTTP header): {}",
                             kNetLogMarker, ValidHeaderName(name) ? name : "(invalid name)"));
    return;
  }
  auto& headers = state_->headers;
  const auto found = std::find_if(headers.begin(), headers.end(), [&](const auto& header) {
    return SameHeaderName(header.first, name);
  });
  // A replaced header keeps its place in the list and the spelling of its first name: setting
  // "accept" after "Accept" changes only the value.
  if (found != headers.end()) {
    found->second = std::move(value);
  } else {
    headers.emplace_back(std::move(name), std::move(value));
  }
}

void WebRequest::SetTimeout(double seconds) {
  // A negative or NaN time fails the comparison and becomes 0, no time-out.
  state_->timeoutSeconds = seconds > 0 ? seconds : 0;
}

void WebRequest::SetMaxReplyBytes(std::size_t bytes) {
  state_->maxReplyBytes = bytes > 0 ? bytes : 1;
}

void WebRequest::OnComplete(std::function<void(const WebRequest&)> callback) {
  // The stored callback's moment has passed by now, so a late one must run here or it would never
  // run.
  if (state_->completionDelivered) {
    if (callback) Guarded("web request completion", [&] { callback(*this); });
    return;
  }
  state_->onComplete = std::move(callback);
}

WebRequest& WebRequest::Send() {
  // A request aborted before it was sent is done too, so sending it afterwards does nothing.
  if (state_->sent || state_->done) return *this;
  Engine* engine = Engine::TryCurrent();
  HttpClient* client = engine != nullptr ? engine->FindService<HttpClient>() : nullptr;
  if (client != nullptr) {
    client->Start(state_);
    return *this;
  }
  if (auto* transport = engine != nullptr ? engine->FindService<RequestTransport>() : nullptr) {
    // Marked before the hand-over, so a second Send made from inside Start already returns early.
    state_->sent = true;
    transport->Start(state_);
    return *this;
  }
  state_->sent = true;
  state_->done = true;
  state_->result = WebRequestResult::ConnectionError;
  state_->error = net_error::kNoClient;
  LogTransferFailure(*state_);
  // No network phase will come for this request: its callback runs now.
  state_->completionDelivered = true;
  // The callback is moved out before it runs, so the shared state no longer owns it. A callback
  // that captured a copy of the request would otherwise keep that state alive in a cycle. The flag
  // set above makes an OnComplete call from inside it run immediately.
  auto callback = std::move(state_->onComplete);
  state_->onComplete = nullptr;
  if (callback) Guarded("web request completion", [&] { callback(*this); });
  return *this;
}

void WebRequest::Abort() {
  if (state_->done) return;
  // A client that runs the transfer has to end it itself.
  if (state_->client != nullptr) {
    state_->client->Abort(*state_);
    return;
  }
  // Never sent: it ends here and will not run.
  state_->done = true;
  state_->result = WebRequestResult::ConnectionError;
  state_->error = net_error::kAborted;
  // Dropped without being called, which also releases whatever it captured.
  state_->onComplete = nullptr;
}

}  // namespace platform
