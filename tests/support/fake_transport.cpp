/*
 * Answers web requests from memory, in two steps. A request goes to the waiting list, or straight
 * to its reply when a reply function is set; finishing it fills in the result and moves it to the
 * undelivered list. Its callback runs only in the next Network phase, so even a request answered
 * as it is sent never completes inside Start.
 */
#include "tests/support/fake_transport.h"

#include <algorithm>

#include "platform/core/guard.h"
#include "platform/net/transfer_error.h"
#include "platform/net/web_request.h"

namespace kvtest {

void FakeTransport::Start(const std::shared_ptr<platform::WebRequestState>& state) {
  sent_.push_back(state);
  if (reply_for_) {
    const Reply reply = reply_for_(*state);
    Complete(state, reply.status, reply.body);
    return;
  }
  waiting_.push_back(state);
}

void FakeTransport::DropFinished() {
  // A request can become done without an answer from here, as when it is aborted, so the methods
  // that look at the waiting list clear such entries first.
  std::erase_if(waiting_, [](const auto& state) { return state->done; });
}

std::size_t FakeTransport::Waiting() {
  DropFinished();
  return waiting_.size();
}

const platform::WebRequestState* FakeTransport::Next() {
  DropFinished();
  return waiting_.empty() ? nullptr : waiting_.front().get();
}

bool FakeTransport::Answer(long status, std::string_view body) {
  DropFinished();
  if (waiting_.empty()) return false;
  std::shared_ptr<platform::WebRequestState> state = waiting_.front();
  waiting_.erase(waiting_.begin());
  Complete(std::move(state), status, body);
  return true;
}

void FakeTransport::Complete(std::shared_ptr<platform::WebRequestState> state, long status,
                             std::string_view body) {
  state->done = true;
  state->responseCode = status;
  // The size is checked before the status: a 404 with too long a body is a DataProcessingError,
  // not a ProtocolError. A body of exactly maxReplyBytes passes.
  if (body.size() > state->maxReplyBytes) {
    state->result = platform::WebRequestResult::DataProcessingError;
    state->error = platform::net_error::kReplyTooLarge;
  } else {
    state->text = std::string(body);
    state->result = status >= 400 ? platform::WebRequestResult::ProtocolError
                                  : platform::WebRequestResult::Success;
    if (status >= 400) state->error = "HTTP/1.1 " + std::to_string(status);
  }
  undelivered_.push_back(std::move(state));
}

bool FakeTransport::FailNext() {
  DropFinished();
  if (waiting_.empty()) return false;
  std::shared_ptr<platform::WebRequestState> state = waiting_.front();
  waiting_.erase(waiting_.begin());
  state->done = true;
  state->result = platform::WebRequestResult::ConnectionError;
  state->error = "Could not connect";
  undelivered_.push_back(std::move(state));
  return true;
}

void FakeTransport::OnPhase(platform::FramePhase phase) {
  if (phase != platform::FramePhase::Network) return;
  std::vector<std::shared_ptr<platform::WebRequestState>> batch;
  // A callback may send a request that is answered at once; it then lands in the emptied list for
  // the next phase, not in the batch being walked.
  batch.swap(undelivered_);
  for (const auto& state : batch) {
    state->completionDelivered = true;
    auto callback = std::move(state->onComplete);
    state->onComplete = nullptr;
    if (!callback) continue;
    const platform::WebRequest request(state);
    platform::Guarded("web request completion", [&] { callback(request); });
  }
}

}  // namespace kvtest
