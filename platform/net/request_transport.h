#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/net/web_request.h"

namespace platform {

// A transport of the engine's own in place of the HTTP client, for programs that answer the
// requests themselves (fuzz targets that feed a reply to a request in flight). An engine with
// an HttpClient never asks it. WebRequest::Send hands the request over marked as sent; the
// transport completes it later like the client does: the outcome fields, `done`, and the
// completion callback in a network phase. A request aborted meanwhile is already done.
class RequestTransport : public EngineService {
 public:
  virtual void Start(const std::shared_ptr<WebRequestState>& state) = 0;
};

}  // namespace platform
