// The standalone remote configuration's reply scanner, then every getter on what it stored:
// whatever the bytes, the scan ends, stores only what the reply holds, and the getters answer
// by type without converting.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/log.h"
#include "services/standalone/remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetStderrEnabled(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  hub::RemoteConfig::ParseConfig(text);
  for (const auto& [key, value] : hub::RemoteConfig::Config()) {
    // A key and a text come from the reply as they stand.
    if (text.find(key) == std::string_view::npos) std::abort();
    const bool isText = std::holds_alternative<std::string>(value);
    if (isText && text.find(std::get<std::string>(value)) == std::string_view::npos) std::abort();
    const std::string json = hub::RemoteConfig::GetJson(key, "\x01");
    // A text answers as it stands (even one that equals the fallback), anything else the fallback.
    if (json != (isText ? std::get<std::string>(value) : std::string("\x01"))) std::abort();
    if (hub::RemoteConfig::GetString(key, "\x01") != json) std::abort();
    const bool isBool = std::holds_alternative<bool>(value);
    if (!isBool && hub::RemoteConfig::GetBool(key, true) != true) std::abort();
    const bool isInt = std::holds_alternative<int>(value);
    if (!isInt && hub::RemoteConfig::GetInt(key, -7) != -7) std::abort();
    const bool isFloat = std::holds_alternative<float>(value);
    if (!isInt && !isFloat && hub::RemoteConfig::GetFloat(key, -7.0f) != -7.0f) std::abort();
  }
  hub::RemoteConfig::ResetStaticState();
  return 0;
}
