#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/request_transport.h"

namespace kvtest {

// The engine's transport for runs that answer their requests themselves (fuzz targets, tests
// of what a failing transport does): each request waits in flight until it is answered with a
// body of the caller's choosing or failed (or is answered as it is sent, see AnswerAsSent), and
// its completion runs in the next network phase, as the HTTP client's would.
class FakeTransport : public platform::RequestTransport {
 public:
  struct Reply {
    long status = 200;
    std::string body;
  };
  using ReplyFor = std::function<Reply(const platform::WebRequestState&)>;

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
  // While set, every request sent from now on is answered at once with the reply it gives for
  // that request; empty (the default), requests wait for Answer or FailNext.
  void AnswerAsSent(ReplyFor replyFor) { reply_for_ = std::move(replyFor); }
  // Every request sent so far, answered or not.
  const std::vector<std::shared_ptr<platform::WebRequestState>>& Sent() const { return sent_; }

 private:
  void DropFinished();
  void Complete(std::shared_ptr<platform::WebRequestState> state, long status,
                std::string_view body);

  ReplyFor reply_for_;

  std::vector<std::shared_ptr<platform::WebRequestState>> waiting_;
  std::vector<std::shared_ptr<platform::WebRequestState>> undelivered_;
  std::vector<std::shared_ptr<platform::WebRequestState>> sent_;
};

}  // namespace kvtest
