/*
 * Queues analytics events on the one live component and uploads them in batches. Awake claims that
 * place, and Log and FlushNow do nothing until it is claimed. Update, pause and quit lead to
 * FlushNow, which starts Flush as a coroutine; flushing_, shared with the upload, stops a second
 * start.
 */
#include "services/standalone/plovan_analytics.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/core/sole_instance.h"
#include "platform/core/time.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/envelope.h"
#include "sdk/time/server_clock.h"

namespace hub {

namespace {

platform::SoleInstance<PlovanAnalytics>& LiveSender() {
  static platform::SoleInstance<PlovanAnalytics> sender;
  return sender;
}

}  // namespace

std::string PlovanAnalytics::DefaultApiUrl() {
  const std::string& origin = PlovanSDK::BackendOrigin();
  return origin.empty() ? std::string() : origin + "/analytics/api.php";
}

PlovanAnalytics* PlovanAnalytics::Instance() {
  return LiveSender().Get();
}

void PlovanAnalytics::Awake() {
  if (!LiveSender().Claim(this)) return;
  // Drawn before the launch event is logged, since Log copies session_id_ into the event; the
  // other way round that event would carry 0.
  session_id_ = platform::Engine::Current().random().Range(100000, 999999);
  Log(Event::AppLaunch, 1, 0);
}

void PlovanAnalytics::OnDestroy() {
  LiveSender().Release(this);
}

void PlovanAnalytics::Log(int eventId, int value, int value2) {
  PlovanAnalytics* sender = Instance();
  if (sender == nullptr) return;
  AnalyticsEvent event;
  event.g = sender->gameId;
  event.e = eventId;
  event.v = value;
  event.v2 = value2;
  event.s = sender->session_id_;
  event.t = PlovanSDK::DeviceUnixSeconds();
  sender->queue_.Push(event);
}

void PlovanAnalytics::Update() {
  flush_timer_ += platform::Time::unscaledDeltaTime();
  // A negative flushAfterCount casts to a huge size, which leaves the timer as the trigger.
  const bool countReached =
      !count_trigger_paused_ && queue_.size() >= static_cast<std::size_t>(flushAfterCount);
  if (flush_timer_ >= flushIntervalSecs || countReached) {
    // A count trigger restarts the interval too: with the defaults, 20 events queued at 4 s upload
    // then, and the next timed upload falls at 14 s.
    flush_timer_ = 0;
    FlushNow();
  }
}

void PlovanAnalytics::OnApplicationPause(bool paused) {
  if (paused) FlushNow();
}

void PlovanAnalytics::OnApplicationQuit() {
  // Not awaited: the app may end before the upload does.
  FlushNow();
}

void PlovanAnalytics::FlushNow() {
  PlovanAnalytics* sender = Instance();
  if (sender != nullptr && !sender->flushing_) sender->StartCoroutine(sender->Flush());
}

platform::Routine PlovanAnalytics::Flush() {
  return PlovanSDK::UploadBatch<BatchPayload>(
      queue_, flushing_, apiUrl, !apiUrl.empty(),
      [this](const platform::WebRequest& request, bool delivered) {
        // A reply that arrives but is not accepted gives no warning here, yet still pauses the
        // count trigger below.
        if (!PlovanSDK::TransportSuccess(request)) {
          platform::Log::Warning("[Analytics] Flush failed: " +
                                 platform::LogValue(request.error()));
        }
        // After a failure only the timer starts the next upload.
        count_trigger_paused_ = !delivered;
      });
}

}  // namespace hub
