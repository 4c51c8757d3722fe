// The analytics batch: queued events sent as one batch, and the reply to it. However the reply
// reads, no event is lost: a delivered batch leaves the queue, any other answer puts the events
// back in their order for the next attempt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "tests/fuzz/support/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = kvfuzz::AsText(data, size);
  {
    kvfuzz::FuzzRun run({.transport = true});
    PlovanSDK::Core::Config().BaseUrl = "https://backend.kivanta.test";
    PlovanSDK::AnalyticsModule& analytics = PlovanSDK::AnalyticsModule::Instance();
    for (int event = 10; event < 13; ++event)
      analytics.Log(event, event * 2, 1);
    kvfuzz::Check(kvfuzz::RunAnswering(run, analytics.Flush(), {body}), "the batch did not end");
    kvfuzz::Check(!analytics.IsFlushing(), "the batch is still marked in flight");
    const std::vector<PlovanSDK::AnalyticsEvent>& queue = analytics.Queue();
    kvfuzz::Check(queue.empty() || queue.size() == 3, "events were lost or doubled");
    for (std::size_t i = 0; i < queue.size(); ++i) {
      kvfuzz::Check(queue[i].e == 10 + static_cast<int>(i), "requeued events changed order");
    }
  }
  PlovanSDK::Core::Reset();
  return 0;
}
