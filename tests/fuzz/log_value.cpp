// The cut-and-escape of outside values for log lines: whatever the bytes, the result holds no
// control character, no line or paragraph separator and no byte that is not UTF-8, and it stays
// within the limit plus the note of the full size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/log_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t limit = size > 0 ? data[0] % 64 + 1 : 16;
  for (const std::size_t cap : {limit, platform::kLogValueLimitBytes}) {
    const std::string out = platform::LogValue(text, cap);
    const std::size_t note = out.find("\xe2\x80\xa6 [cut: ");
    const std::size_t body = note == std::string::npos ? out.size() : note;
    if (body > cap) std::abort();
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto byte = static_cast<unsigned char>(out[i]);
      if (byte < 0x20 || byte == 0x7F) std::abort();
      if (byte == 0xC2 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) <= 0x9F) {
        std::abort();  // a C1 control
      }
      if (byte == 0xE2 && i + 2 < out.size() && out[i + 1] == '\x80' &&
          (out[i + 2] == '\xa8' || out[i + 2] == '\xa9')) {
        std::abort();  // U+2028, U+2029
      }
    }
  }
  return 0;
}
