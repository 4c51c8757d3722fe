/*
 * Queues analytics events and uploads them in batches. Log stamps each event with the session,
 * server time and player, and starts a flush once FLUSH_COUNT are waiting; AutoFlush, started by
 * Init, does so on a timer. Both paths end in Flush, and both need a PlovanSDKManager to run the
 * coroutine.
 */
#include "sdk/analytics/analytics_module.h"

#include <random>
#include <utility>

#include "platform/core/engine.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/time/time_module.h"

namespace PlovanSDK {

namespace {

// Uniform over [100000, 999999).
int DrawSessionId() {
  if (platform::Engine* engine = platform::Engine::TryCurrent()) {
    return engine->random().Range(100000, 999999);
  }
  std::random_device device;
  // This distribution includes its upper bound, hence 999998 for the same range.
  return std::uniform_int_distribution<int>(100000, 999998)(device);
}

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
  queue_.Push(std::move(event));
  // If no host exists or an upload is running, the events stay queued for a later flush.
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
    // Waits for the upload, so the next interval starts only after it ends.
    if (!queue_.empty()) co_await Flush();
  }
}

platform::Routine AnalyticsModule::Flush() {
  return UploadBatch<BatchPayload>(queue_, flushing_, Core::Config().AnalyticsApi(),
                                   !Core::Config().BaseUrl.empty());
}

}  // namespace PlovanSDK
