#include "sdk/time/time_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/core/engine.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

namespace {
// The device clock's UTC time in Unix seconds (whole seconds, rounded down).
std::int64_t DeviceUnixSeconds() {
  std::int64_t milliseconds = 0;
  if (platform::Engine* engine = platform::Engine::TryCurrent()) {
    milliseconds = engine->wallClock().UnixMilliseconds();
  } else {
    milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  }
  return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}
}  // namespace

TimeModule& TimeModule::Instance() {
  return Core::Time();
}

float TimeModule::RealTimeNow() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine != nullptr ? static_cast<float>(engine->realtimeSinceStartup()) : 0.0f;
}

std::int64_t TimeModule::ServerNow() const {
  if (server_base_unix_ == 0) return DeviceUnixSeconds();
  const auto elapsed = static_cast<std::int64_t>(RealTimeNow() - local_time_at_sync_);
  // A reply may carry any 64-bit time: one at the end of the range stays there.
  std::int64_t now = 0;
  if (__builtin_add_overflow(server_base_unix_, elapsed, &now)) {
    return elapsed > 0 ? std::numeric_limits<std::int64_t>::max()
                       : std::numeric_limits<std::int64_t>::min();
  }
  return now;
}

platform::DateTime TimeModule::ServerDateTime() const {
  // The seconds whose milliseconds a 64-bit count still holds.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  return platform::WallClock::FromUnixMilliseconds(std::clamp(ServerNow(), -kLimit, kLimit) * 1000);
}

std::string TimeModule::ServerDateString() const {
  const platform::DateTime date = ServerDateTime();
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

platform::Routine TimeModule::Init() {
  co_await Sync();
}

platform::Routine TimeModule::Sync() {
  ScopedRequest request(
      MakeGet(ActionUrl(Core::Config().TimeApi(), "now"), 5, CacheControl::NoCache));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  const std::optional<TimeResp> reply = ReadRecord<TimeResp>(request.request().text());
  if (!reply || !reply->ok) co_return;
  server_base_unix_ = reply->unix;
  local_time_at_sync_ = RealTimeNow();
}

}  // namespace PlovanSDK
