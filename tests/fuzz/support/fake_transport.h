#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/request_transport.h"

namespace kvfuzz {

// The requests of a fuzzed run: each waits in flight until the target answers it with a body
// it chose, and its completion runs in the next network phase, as the HTTP client's would.
class FakeTransport : public platform::RequestTransport {
 public:
  void Start(const std::shared_ptr<platform::WebRequestState>& state) override;
  void OnPhase(platform::FramePhase phase) override;

  // Requests sent and not answered yet (an aborted one drops out).
  std::size_t Waiting();
  // The oldest waiting request; nullptr when none waits.
  const platform::WebRequestState* Next();
  // Answers the oldest waiting request with the status and body; false when none waits. A body
  // past the request's reply cap fails as the HTTP client fails it.
  bool Answer(long status, std::string_view body);
  // The oldest waiting request fails as a connection error; false when none waits.
  bool FailNext();
  // Every request sent so far, answered or not.
  const std::vector<std::shared_ptr<platform::WebRequestState>>& Sent() const { return sent_; }

 private:
  void DropFinished();

  std::vector<std::shared_ptr<platform::WebRequestState>> waiting_;
  std::vector<std::shared_ptr<platform::WebRequestState>> undelivered_;
  std::vector<std::shared_ptr<platform::WebRequestState>> sent_;
};

}  // namespace kvfuzz
