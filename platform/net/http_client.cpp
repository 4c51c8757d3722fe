#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/net/curl_handles.h"
#include "platform/net/transfer_error.h"
#include "platform/net/url.h"

namespace platform {

namespace {

// Stands behind the per-request time-outs, for requests that set none.
constexpr long kConnectTimeoutSeconds = 30;

// libcurl's global set-up must come before its other calls and is wanted once per process, however
// many clients are created. A failure is logged and not tried again, because call_once counts a
// normal return as done.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
      Log::Error(
          fmt::format("{} curl_global_init failed: {}", kNetLogMarker, curl_easy_strerror(code)));
    }
  });
}

// One running transfer. libcurl holds a pointer to it (CURLOPT_PRIVATE and the callbacks'
// user data), so it stays put in memory until it leaves the multi handle.
struct Transfer {
  std::shared_ptr<WebRequestState> state;
  std::unique_ptr<CURLU, CurlUrlDeleter> url;
  std::unique_ptr<curl_slist, CurlHeaderListDeleter> headers;
  std::unique_ptr<CURL, CurlEasyDeleter> easy;
  std::string body;
  std::string statusLine;
  double startedAt = 0;
  // The reply went past the request's cap; the transfer was stopped there.
  bool tooLarge = false;

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (bytes > transfer->state->maxReplyBytes - transfer->body.size()) {
      transfer->tooLarge = true;
      return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
    try {
      transfer->body.append(data, bytes);
      return bytes;
    } catch (...) {
      return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
    }
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    try {
      // A 100 Continue or a 1xx is followed by the final status line, which wins.
      if (line.starts_with("HTTP/")) {
        // The line arrives with its line ending and without a terminating zero. The ending is
        // trimmed because Finish may use the status line as the error text, such as "HTTP/1.1 404
        // Not Found".
        std::string_view status = line;
        while (!status.empty() && (status.back() == '\r' || status.back() == '\n')) {
          status.remove_suffix(1);
        }
        transfer->statusLine = std::string(status);
      }
      return size * count;
    } catch (...) {
      return 0;
    }
  }
};

}  // namespace

struct HttpClient::Impl {
  Engine& engine;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  // Requests that are done but whose callbacks have not run. Holding the shared state here keeps
  // it alive after its transfer is gone.
  std::vector<std::shared_ptr<WebRequestState>> undelivered;

  explicit Impl(Engine& e) : engine(e) {}

  // Refuses a request before any connection. Its callback runs in the next network phase.
  void Refuse(const std::shared_ptr<WebRequestState>& state, const char* error) {
    state->done = true;
    state->result = WebRequestResult::ConnectionError;
    state->error = error;
    LogTransferFailure(*state);
    undelivered.push_back(state);
  }

  std::unique_ptr<Transfer> Prepare(const std::shared_ptr<WebRequestState>& state);
  void Finish(Transfer* transfer, CURLcode code);
  void Remove(Transfer* transfer);
  void Poll();
  void Deliver();
};

std::unique_ptr<Transfer> HttpClient::Impl::Prepare(const std::shared_ptr<WebRequestState>& state) {
  auto transfer = std::make_unique<Transfer>();
  transfer->state = state;
  transfer->url.reset(curl_url());
  transfer->easy.reset(curl_easy_init());
  if (!transfer->url || !transfer->easy) {
    Refuse(state, net_error::kOutOfMemory);
    return nullptr;
  }
  // curl connects to exactly the URL checked here: it is handed over parsed (CURLOPT_CURLU).
  if (curl_url_set(transfer->url.get(), CURLUPART_URL, state->url.c_str(),
                   CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    Refuse(state, net_error::kMalformed);
    return nullptr;
  }
  const std::string scheme = CurlUrlPart(transfer->url.get(), CURLUPART_SCHEME);
  if (scheme != "https" && scheme != "http") {
    Refuse(state, net_error::kUnsupportedProtocol);
    return nullptr;
  }
  const bool loopback = IsLoopbackHost(CurlUrlPart(transfer->url.get(), CURLUPART_HOST));
  if (scheme == "http" && !loopback) {
    Refuse(state, net_error::kInsecure);
    return nullptr;
  }

  curl_slist* list = nullptr;
  const auto append = [&list](const std::string& line) {
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (grown == nullptr) return false;
    list = grown;
    return true;
  };
  bool headersOk = true;
  for (const auto& [name, value] : state->headers) {
    // "Name;" is how libcurl sends a header with an empty value ("Name:" would remove it).
    headersOk = headersOk && append(value.empty() ? name + ";" : name + ": " + value);
  }
  // No "Expect: 100-continue" wait on larger bodies.
  if (!state->HasHeader("Expect")) headersOk = headersOk && append("Expect:");
  transfer->headers.reset(list);
  if (!headersOk) {
    Refuse(state, net_error::kOutOfMemory);
    return nullptr;
  }

  CURL* easy = transfer->easy.get();
  curl_easy_setopt(easy, CURLOPT_CURLU, transfer->url.get());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // Aborting while a name is still being resolved must not wait for the resolver thread on
  // the main thread; libcurl lets that thread finish and clean up alone.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  // A reply that announces more than the cap is refused before its body; OnBody holds the cap
  // for the bytes as they arrive (decoded), whatever was announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state->maxReplyBytes));
  // A proxy would only stand between us and our own machine.
  if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers.get());
  if (state->method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(state->body.size()));
    // The state (and so the body) lives as long as the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->body.data());
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  return transfer;
}

// Detaches the transfer from libcurl and the request from the client, but leaves the Transfer in
// the vector. The caller still records the outcome and erases it.
void HttpClient::Impl::Remove(Transfer* transfer) {
  curl_multi_remove_handle(multi, transfer->easy.get());
  transfer->state->client = nullptr;
}

void HttpClient::Impl::Finish(Transfer* transfer, CURLcode code) {
  Remove(transfer);
  WebRequestState& state = *transfer->state;
  long status = 0;
  curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
  state.responseCode = status;
  state.text = std::move(transfer->body);
  std::string detail;
  if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    // What came is no reply to read: a part of it must not pass for the whole.
    state.text.clear();
    state.text.shrink_to_fit();
    state.result = WebRequestResult::DataProcessingError;
    state.error = net_error::kReplyTooLarge;
    detail = fmt::format("more than {} bytes", state.maxReplyBytes);
  } else if (code == CURLE_OK) {
    if (status >= 400) {
      state.result = WebRequestResult::ProtocolError;
      state.error =
          transfer->statusLine.empty() ? fmt::format("HTTP {}", status) : transfer->statusLine;
    } else {
      state.result = WebRequestResult::Success;
    }
  } else {
    const TransferFailure failure = DescribeTransferFailure(code);
    state.result = failure.result;
    state.error = failure.error;
    // curl's own text for the code, never its error buffer (that may quote the URL).
    detail = fmt::format("curl {}: {}", static_cast<int>(code), curl_easy_strerror(code));
  }
  state.done = true;
  if (state.result != WebRequestResult::Success) LogTransferFailure(state, detail);
  undelivered.push_back(transfer->state);
  std::erase_if(transfers, [transfer](const auto& owned) { return owned.get() == transfer; });
}

void HttpClient::Impl::Poll() {
  // The list is also empty whenever the multi handle could not be created, since Start then
  // refuses every request, so a null handle is not used here.
  if (!transfers.empty()) {
    int running = 0;
    const CURLMcode performed = curl_multi_perform(multi, &running);
    if (performed != CURLM_OK) {
      Log::Warning(fmt::format("{} curl_multi_perform failed: {}", kNetLogMarker,
                               curl_multi_strerror(performed)));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // The result is copied out first because Finish removes the handle from the multi handle,
      // after which the message is no longer valid.
      const CURLcode code = message->data.result;
      char* user = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &user);
      if (user != nullptr) Finish(reinterpret_cast<Transfer*>(user), code);
    }
  }
  // Time-outs after the completions: a reply that arrived in this frame wins.
  const double now = engine.realtimeSinceStartup();
  // Expired transfers are collected first, as erasing them inside the loop would invalidate its
  // iterator.
  std::vector<Transfer*> expired;
  for (const auto& transfer : transfers) {
    const double timeout = transfer->state->timeoutSeconds;
    // Zero or a negative time-out means no limit. With 10 s and a start at 100.0, the first poll
    // at 110.0 or later ends the transfer.
    if (timeout > 0 && now - transfer->startedAt >= timeout) expired.push_back(transfer.get());
  }
  for (Transfer* transfer : expired) {
    Remove(transfer);
    WebRequestState& state = *transfer->state;
    state.done = true;
    state.result = WebRequestResult::ConnectionError;
    state.error = net_error::kTimeout;
    state.text = std::move(transfer->body);
    LogTransferFailure(state, fmt::format("after {} s", state.timeoutSeconds));
    undelivered.push_back(transfer->state);
    std::erase_if(transfers, [transfer](const auto& owned) { return owned.get() == transfer; });
  }
}

void HttpClient::Impl::Deliver() {
  // Callbacks may send or abort requests; those that complete meanwhile wait for the next frame.
  std::vector<std::shared_ptr<WebRequestState>> batch;
  // The swap leaves the member list empty, so a callback that refuses or aborts a request appends
  // to it without disturbing the loop over the batch.
  batch.swap(undelivered);
  for (const auto& state : batch) {
    state->completionDelivered = true;
    // Moved out of the state so that it can run only once and whatever it captured is released
    // after this iteration, even if the request is kept for longer.
    auto callback = std::move(state->onComplete);
    state->onComplete = nullptr;
    if (!callback) continue;
    const WebRequest request(state);
    Guarded("web request completion", [&] { callback(request); });
  }
}

HttpClient::HttpClient(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  // Has to precede curl_multi_init. If that call fails, the client still exists and Start answers
  // each request with kNoClient.
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  if (impl_->multi == nullptr) {
    Log::Error(fmt::format("{} curl_multi_init failed", kNetLogMarker));
  }
}

HttpClient::~HttpClient() {
  // The engine is going: nothing is left to call back.
  for (const auto& transfer : impl_->transfers) {
    // Each easy handle leaves the multi handle before the transfers are cleared and before
    // curl_multi_cleanup. This also clears the request's pointer to the client, which would
    // otherwise dangle in requests that outlive it.
    impl_->Remove(transfer.get());
    WebRequestState& state = *transfer->state;
    state.done = true;
    state.result = WebRequestResult::ConnectionError;
    state.error = net_error::kAborted;
    state.onComplete = nullptr;
  }
  impl_->transfers.clear();
  for (const auto& state : impl_->undelivered)
    state->onComplete = nullptr;
  impl_->undelivered.clear();
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

void HttpClient::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Network) return;
  // Polling first lets a reply completed in this phase reach its callback in the same frame.
  impl_->Poll();
  impl_->Deliver();
}

std::size_t HttpClient::InFlightCount() const {
  return impl_->transfers.size() + impl_->undelivered.size();
}

void HttpClient::Start(const std::shared_ptr<WebRequestState>& state) {
  // A second start of the same request is ignored, so one request never has two transfers.
  if (state->sent || state->done) return;
  state->sent = true;
  if (impl_->multi == nullptr) {
    impl_->Refuse(state, net_error::kNoClient);
    return;
  }
  std::unique_ptr<Transfer> transfer = impl_->Prepare(state);
  if (!transfer) return;
  // Preparation time is not counted against the request's time-out.
  transfer->startedAt = impl_->engine.realtimeSinceStartup();
  const CURLMcode added = curl_multi_add_handle(impl_->multi, transfer->easy.get());
  if (added != CURLM_OK) {
    impl_->Refuse(state, curl_multi_strerror(added));
    return;
  }
  // Set only once libcurl has accepted the transfer, so a refused request never points at the
  // client.
  state->client = this;
  impl_->transfers.push_back(std::move(transfer));
}

void HttpClient::Abort(WebRequestState& state) {
  const auto found =
      std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                   [&state](const auto& transfer) { return transfer->state.get() == &state; });
  // A request that is not running is left alone. If it has already completed, its queued callback
  // still runs with the result it had.
  if (found == impl_->transfers.end()) return;
  Transfer* transfer = found->get();
  impl_->Remove(transfer);
  state.done = true;
  state.result = WebRequestResult::ConnectionError;
  state.error = net_error::kAborted;
  state.text = std::move(transfer->body);
  // Queued before the erase, because the transfer may hold the last other reference to the state
  // being written here.
  impl_->undelivered.push_back(transfer->state);
  impl_->transfers.erase(found);
}

bool PumpUntilDone(Engine& engine, const std::function<void()>& stepFrame, double maxWallSeconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(maxWallSeconds));
  for (;;) {
    const HttpClient* client = engine.FindService<HttpClient>();
    // Tested before the deadline, so an idle client gives true even with a limit of zero. The
    // deadline is checked only between frames, and a slow stepFrame can overrun it.
    if (client == nullptr || client->InFlightCount() == 0) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    stepFrame();
    // Gives the loopback server a moment instead of spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace platform
