#include "sdk/analytics/analytics_module.h"

#include <random>

#include "platform/core/engine.h"
#include "sdk/core/core.h"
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
  queue_.push_back(std::move(event));
  if (static_cast<int>(queue_.size()) >= FLUSH_COUNT) FlushNow();
}

void AnalyticsModule::Init() {
  Log(Events::AppLaunch, 1, 0);
}

// Not built yet: the batch upload. Events stay queued in memory.
void AnalyticsModule::FlushNow() {}

platform::Routine AnalyticsModule::AutoFlush() {
  co_return;
}

platform::Routine AnalyticsModule::Flush() {
  co_return;
}

}  // namespace PlovanSDK
