// The standalone time client's status scanner: whatever the bytes, the cache holds only the
// known reward types, each read from its own object, and its readers answer for any type.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/standalone/time_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  hub::TimeManager::ParseStatusResponse(text);
  const hub::TimeManager::StatusMap& cache = hub::TimeManager::StatusCache();
  if (!cache.empty() && text.find("\"rewards\":{") == std::string_view::npos) std::abort();
  for (const auto& [type, status] : cache) {
    bool known = false;
    for (std::string_view name : hub::TimeManager::kRewardTypes)
      known = known || name == type;
    if (!known || status.reward_type != type) std::abort();
    if (status.wait_seconds < 0 || status.streak < 0) std::abort();
    if (hub::TimeManager::FormatCountdown(type).empty()) std::abort();
  }
  for (std::string_view name : hub::TimeManager::kRewardTypes) {
    static_cast<void>(hub::TimeManager::IsRewardAvailable(name));
    static_cast<void>(hub::TimeManager::GetStreak(name));
  }
  hub::TimeManager::ResetStaticState();
  return 0;
}
