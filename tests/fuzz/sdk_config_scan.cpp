// The configuration reply as the SDK's fetch reads it: the shared hand scanner over any bytes,
// then every key through each typed look-up. Nothing throws or reads outside the text, a text
// value never holds the quote that ended it, and a reply without the config anchor leaves the
// map empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "sdk/config/config_module.h"
#include "sdk/config/config_scanner.h"
#include "tests/fuzz/support/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply = kvfuzz::AsText(data, size);
  PlovanSDK::ConfigModule config;
  config.ParseConfig(reply);
  if (reply.find(PlovanSDK::config_scan::kConfigAnchor) == std::string_view::npos) {
    kvfuzz::Check(config.Values().empty(), "a reply without a config object filled the map");
  }
  for (const auto& [key, value] : config.Values()) {
    kvfuzz::Check(key.find('"') == std::string::npos, "a key holds a quote");
    if (const std::string* text = std::get_if<std::string>(&value)) {
      kvfuzz::Check(text->find('"') == std::string::npos, "a text value holds a quote");
      kvfuzz::Check(config.GetString(key, "") == *text, "a text does not read back as itself");
    }
    static_cast<void>(config.GetBool(key, false));
    static_cast<void>(config.GetInt(key, 0));
    static_cast<void>(config.GetFloat(key, 0.0f));
    static_cast<void>(config.GetString(key, ""));
  }
  // A second reply replaces the first whole.
  config.ParseConfig(R"({"config":{"k":1}})");
  kvfuzz::Check(config.Values().size() == 1 && config.GetInt("k", 0) == 1,
                "a later reply did not replace the map");
  return 0;
}
