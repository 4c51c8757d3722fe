#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/net/web_request.h"

namespace platform {

// Every log line about a failed transfer starts with this marker and names the endpoint
// (scheme, host, port, path; never the query), so an error reporter can tell them apart.
inline constexpr std::string_view kNetLogMarker = "[Net]";

// The engine's HTTP client: one libcurl multi handle, driven once a frame in the network phase
// on the main thread (no threads of ours; libcurl resolves names on its own thread).
// Completions and their callbacks happen there too.
//
// Safety rules, whatever the caller asks: TLS peer and host verification always on; only
// http and https; plain http only to this machine (IsLoopbackHost), any other http URL is
// refused before connecting; redirects are never followed (a 3xx reply is returned as it is),
// so a request can never be moved to another host or into clear text. Time-outs run on the
// engine's real-time clock; a 30 s connect limit stands behind them for requests without one.
class HttpClient : public EngineService {
 public:
  // The engine whose real-time clock counts the time-outs; the client is one of its services.
  explicit HttpClient(Engine& engine);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void OnPhase(FramePhase phase) override;

  // Requests sent and not yet delivered: running transfers plus completions that wait for the
  // next network phase to run their callbacks.
  std::size_t InFlightCount() const;

  // Used by WebRequest.
  void Start(const std::shared_ptr<WebRequestState>& state);
  void Abort(WebRequestState& state);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Steps frames until the engine's client has nothing in flight, or until maxWallSeconds of
// real wall time passed (a manual clock does not move sockets). Returns whether it finished.
// An engine without a client has nothing in flight.
bool PumpUntilDone(Engine& engine, const std::function<void()>& stepFrame, double maxWallSeconds);

}  // namespace platform
