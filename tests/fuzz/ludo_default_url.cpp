// The Ludo link asset's reader on arbitrary text: it never throws, a refusal always says why,
// and what it accepts is a bounded http or https address without spaces or control characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ludo/shell/default_url.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto url = ludo::ReadDefaultUrl(text, &error);
  if (!url.has_value()) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  const std::string_view link = *url;
  if (link.size() > ludo::kMaxUrlLength) __builtin_trap();
  if (link.substr(0, 8) != "https://" && link.substr(0, 7) != "http://") __builtin_trap();
  for (char c : link) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) __builtin_trap();
  }
  return 0;
}
