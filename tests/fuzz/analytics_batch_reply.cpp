// The analytics endpoint's answer to a batch, as the SDK reads it to decide whether the batch was
// delivered: any bytes give a record or none, never a crash or a throw.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/analytics/analytics_module.h"
#include "sdk/core/envelope.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto reply = PlovanSDK::ReadRecord<PlovanSDK::BatchReply>(text);
  // Delivered only on ok true; the error text is only logged, through the escape helper.
  if (reply && !reply->ok) static_cast<void>(reply->error.size());
  return 0;
}
