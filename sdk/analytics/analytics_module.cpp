#include "sdk/analytics/analytics_module.h"

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/json/record.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/time/time_module.h"

namespace PlovanSDK {

namespace {

constexpr int kBatchTimeoutSeconds = 8;

// Uniform over [100000, 999999).
int DrawSessionId() {
  if (platform::Engine* engine = platform::Engine::TryCurrent()) {
    return engine->random().Range(100000, 999999);
  }
  std::random_device device;
  return std::uniform_int_distribution<int>(100000, 999998)(device);
}

// Ends a batch however its routine ends, a host destroyed mid-upload included: the in-flight
// mark is lowered and a batch that did not get through goes back to the queue.
class BatchEnd {
 public:
  explicit BatchEnd(std::function<void(bool delivered)> finish) : finish_(std::move(finish)) {}
  ~BatchEnd() { finish_(delivered_); }
  BatchEnd(const BatchEnd&) = delete;
  BatchEnd& operator=(const BatchEnd&) = delete;
  void MarkDelivered() { delivered_ = true; }

 private:
  std::function<void(bool)> finish_;
  bool delivered_ = false;
};

}  // namespace

AnalyticsModule::AnalyticsModule() : session_id_(DrawSessionId()) {}

AnalyticsModule& AnalyticsModule::Instance() {
  return Core::Analytics();
}

void AnalyticsModule::Log(int eventId, int value, int value2) {
  AnalyticsEvent event;
  event.g = Core::Config().GameId;
  event.e = eventId;
  event.v = value;
  event.v2 = value2;
  event.s = session_id_;
  event.t = TimeModule::Instance().ServerNow();
  event.p = PlayerModule::Instance().PlayerId();
  queue_.push_back(std::move(event));
  DropOverflow();
  if (queue_.size() >= static_cast<std::size_t>(FLUSH_COUNT)) FlushNow();
}

void AnalyticsModule::Init() {
  Log(Events::AppLaunch, 1, 0);
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(AutoFlush());
}

void AnalyticsModule::FlushNow() {
  if (flushing_) return;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(Flush());
}

platform::Routine AnalyticsModule::AutoFlush() {
  while (true) {
    co_await platform::WaitForSeconds(FLUSH_INTERVAL);
    if (!queue_.empty()) co_await Flush();
  }
}

platform::Routine AnalyticsModule::Flush() {
  if (queue_.empty() || flushing_) co_return;
  flushing_ = true;
  BatchPayload payload;
  payload.events = std::move(queue_);
  queue_.clear();
  BatchEnd end([this, &payload](bool delivered) {
    flushing_ = false;
    if (!delivered) Requeue(std::move(payload.events));
  });
  platform::WebRequest post = MakePost(ActionUrl(Core::Config().AnalyticsApi(), "batch"),
                                       platform::json::ToJson(payload), kBatchTimeoutSeconds);
  // All the reply has to say is ok.
  post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
  ScopedRequest request(std::move(post));
  co_await request.Send();
  // A failed transfer was logged by the client; an answer that does not confirm is logged here.
  if (!TransportSuccess(request.request())) co_return;
  const std::optional<BatchReply> reply = ReadRecord<BatchReply>(request.request().text());
  if (reply && reply->ok) {
    end.MarkDelivered();
    NoteDelivered();
    co_return;
  }
  platform::Log::Warning(
      fmt::format("[Analytics] Batch not confirmed ({}); its {} events stay queued",
                  !reply                 ? "the reply could not be read"
                  : reply->error.empty() ? "the reply did not say ok"
                                         : platform::LogValue(reply->error),
                  payload.events.size()));
}

void AnalyticsModule::Requeue(std::vector<AnalyticsEvent> batch) {
  batch.insert(batch.end(), std::make_move_iterator(queue_.begin()),
               std::make_move_iterator(queue_.end()));
  queue_ = std::move(batch);
  DropOverflow();
}

void AnalyticsModule::DropOverflow() {
  if (queue_.size() <= MAX_QUEUED) return;
  const std::size_t excess = queue_.size() - MAX_QUEUED;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(excess));
  if (dropped_ == 0) {
    platform::Log::Warning(fmt::format(
        "[Analytics] More than {} events waiting: the oldest are dropped until a batch gets "
        "through",
        MAX_QUEUED));
  }
  dropped_ += excess;
}

void AnalyticsModule::NoteDelivered() {
  if (dropped_ == 0) return;
  platform::Log::Warning(
      fmt::format("[Analytics] {} events were dropped while the queue was full", dropped_));
  dropped_ = 0;
}

}  // namespace PlovanSDK
