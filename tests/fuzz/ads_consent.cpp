// The player's answer to the ad consent form, as the test ad network keeps it in the data
// folder and reads it at each start. Whatever the bytes, the answer reads as given, refused or
// none (the form then asks again), never a crash; an answer that reads is written back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/ads/consent_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<bool> answer = platform::consent_store::Parse(text);
  if (answer && platform::consent_store::Parse(platform::consent_store::Text(*answer)) != answer) {
    std::abort();  // a kept answer that does not read back
  }
  return 0;
}
