/*
 * Carries a server time forward between syncs by adding the real time elapsed since the last one.
 * Apply stores the server second together with the local reading, and Now needs both from the same
 * sync. The date forms are derived from Now, so they too follow the device clock until a sync.
 */
#include "sdk/time/server_clock.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/saturating.h"
#include "sdk/core/date_text.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

namespace {
constexpr int kNowTimeoutSeconds = 5;
}  // namespace

platform::WebRequest MakeNowRequest(std::string_view timeEndpoint) {
  return MakeGet(ActionUrl(timeEndpoint, "now"), kNowTimeoutSeconds, CacheControl::NoCache);
}

float RealTimeNow() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine != nullptr ? static_cast<float>(engine->realtimeSinceStartup()) : 0.0f;
}

std::int64_t DeviceUnixSeconds() {
  std::int64_t milliseconds = 0;
  if (platform::Engine* engine = platform::Engine::TryCurrent()) {
    milliseconds = engine->wallClock().UnixMilliseconds();
  } else {
    milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  }
  // Division truncates toward zero, so negative times are rounded by hand: -1500 ms gives -(2499 /
  // 1000) = -2, not -1.
  return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}

void ServerClock::Apply(std::int64_t unixSeconds) {
  serverBaseUnix = unixSeconds;
  localTimeAtSync = RealTimeNow();
}

std::int64_t ServerClock::Now() const {
  if (!IsSynced()) return DeviceUnixSeconds();
  // Synced at 10.5 and read at 13.0, the 2.5 seconds elapsed count as 2.
  const auto elapsed = static_cast<std::int64_t>(RealTimeNow() - localTimeAtSync);
  // A reply may carry any 64-bit time: one at the end of the range stays there.
  return platform::SaturatingAdd(serverBaseUnix, elapsed);
}

platform::DateTime ServerClock::DateTime() const {
  // The seconds whose milliseconds a 64-bit count still holds.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  // Clamped before multiplying, since a signed overflow would be undefined.
  return platform::WallClock::FromUnixMilliseconds(std::clamp(Now(), -kLimit, kLimit) * 1000);
}

std::string ServerClock::DateString() const {
  return DateText(DateTime());
}

}  // namespace PlovanSDK
