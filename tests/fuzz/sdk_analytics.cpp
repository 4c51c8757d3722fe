// The analytics batch: queued events sent as one batch, and the reply to it. A batch is
// delivered only by a reply that reads and says ok; any other answer puts the events back in
// their order for the next attempt, so none is lost or sent twice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/web_request.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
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
    const auto reply = PlovanSDK::ReadRecord<PlovanSDK::BatchReply>(body);
    // The batch reads no more of a reply than a confirmation needs.
    const bool delivered = body.size() <= platform::kUnreadReplyLimitBytes && reply && reply->ok;
    kvfuzz::Check(queue.size() == (delivered ? 0u : 3u), "events were lost, doubled or kept");
    for (std::size_t i = 0; i < queue.size(); ++i) {
      kvfuzz::Check(queue[i].e == 10 + static_cast<int>(i), "requeued events changed order");
    }
  }
  PlovanSDK::Core::Reset();
  return 0;
}
