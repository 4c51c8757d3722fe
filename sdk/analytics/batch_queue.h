#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/scope_exit.h"
#include "platform/json/record.h"
#include "platform/net/web_request.h"
#include "sdk/analytics/batch_upload.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

// The events of an analytics sender waiting for upload, oldest first, bounded in memory: past
// MAX_QUEUED the oldest are dropped, with one warning until a batch gets through again. A batch
// that was not delivered goes back in front of the events queued meanwhile, so the order of
// logging is kept.
template <class Event>
class BatchQueue {
 public:
  static constexpr std::size_t MAX_QUEUED = 1000;

  void Push(Event event) {
    events_.push_back(std::move(event));
    DropOverflow();
  }
  // Every queued event, as one batch; the queue is left empty.
  std::vector<Event> TakeAll() { return std::exchange(events_, {}); }
  // Puts a batch that was not delivered back in front, in its own order.
  void Requeue(std::vector<Event> batch) {
    batch.insert(batch.end(), std::make_move_iterator(events_.begin()),
                 std::make_move_iterator(events_.end()));
    events_ = std::move(batch);
    DropOverflow();
  }
  // A batch got through: reports what was dropped before it.
  void NoteDelivered() {
    if (dropped_ > 0) WarnEventsDropped(dropped_);
    dropped_ = 0;
  }

  const std::vector<Event>& Events() const { return events_; }
  std::size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }

 private:
  void DropOverflow() {
    if (events_.size() <= MAX_QUEUED) return;
    const std::size_t excess = events_.size() - MAX_QUEUED;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(excess));
    if (dropped_ == 0) WarnEventsDropping(MAX_QUEUED);
    dropped_ += excess;
  }

  std::vector<Event> events_;
  std::size_t dropped_ = 0;  // since the last delivered batch
};

// One upload of the whole queue as a Payload (a record whose `events` holds the queue's events)
// to the analytics endpoint, unless the queue is empty or `flushing` says an upload runs:
// `flushing` is raised for the upload's length, and however the upload ends (its owner
// destroyed mid-flight included) it drops again and a batch that was not delivered goes back in
// front of the queue. `answered`, when given, hears the finished request and whether it was
// delivered. backendKnown false fails the upload at once as a network error.
template <class Payload, class Event>
platform::Routine UploadBatch(
    BatchQueue<Event>& queue, bool& flushing, std::string endpoint, bool backendKnown,
    std::function<void(const platform::WebRequest&, bool delivered)> answered = {}) {
  if (queue.empty() || flushing) co_return;
  flushing = true;
  Payload payload;
  payload.events = queue.TakeAll();
  bool delivered = false;
  platform::ScopeExit ended([&] {
    flushing = false;
    if (delivered) {
      queue.NoteDelivered();
    } else {
      queue.Requeue(std::move(payload.events));
    }
  });
  ScopedRequest request(MakeBatchPost(endpoint, platform::json::ToJson(payload)));
  co_await request.Send(backendKnown);
  delivered = BatchConfirmed(request.request(), payload.events.size());
  if (answered) answered(request.request(), delivered);
}

}  // namespace PlovanSDK
