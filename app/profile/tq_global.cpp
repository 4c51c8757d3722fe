/*
 * Holds the hub's log sinks and its sale price sum; DebugLog reaches its listeners alone.
 */
#include "app/profile/tq_global.h"

#include <cmath>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"

namespace hub {

void TQ_Global::AdLog(std::string_view message) {
  platform::Log::Info(message);
}

namespace {
platform::EngineLocal<platform::Event<std::string_view>> debug_log_listeners;
}  // namespace

void TQ_Global::DebugLog(std::string_view message) {
  debug_log_listeners->Invoke(message);
}

platform::Event<std::string_view>& TQ_Global::DebugLogListeners() {
  return debug_log_listeners.Get();
}

std::int64_t TQ_Global::GetSaleValue(int value, float percent) {
  // Whole-number arithmetic where the percentage is whole, so 80 % off 1000 is exactly 200 and
  // not 199 through float rounding.
  const double rounded_percent = std::round(percent);
  if (std::fabs(percent - rounded_percent) < 1e-6) {
    // Widened to 64 bits before multiplying, so no int price overflows. The division drops the
    // fraction: 999 at 30 % off is 69930 / 100, which gives 699.
    const std::int64_t kept = 100 - static_cast<std::int64_t>(rounded_percent);
    return static_cast<std::int64_t>(value) * kept / 100;
  }
  // Fractional percentages go through double: 1000 at 12.5 % off gives 875.
  return static_cast<std::int64_t>(
      std::trunc(static_cast<double>(value) * (1.0 - percent / 100.0)));
}

}  // namespace hub
