/*
 * Builds the analytics batch request and judges its outcome once it has finished. UploadBatch
 * calls MakeBatchPost before the send and BatchConfirmed after it; a false from BatchConfirmed
 * makes it put the events back in the queue. The two warnings are called by BatchQueue as it
 * overflows and recovers.
 */
#include "sdk/analytics/batch_upload.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

namespace {
constexpr int kBatchTimeoutSeconds = 8;
}  // namespace

platform::WebRequest MakeBatchPost(std::string_view analyticsEndpoint, std::string body) {
  platform::WebRequest post =
      MakePost(ActionUrl(analyticsEndpoint, "batch"), std::move(body), kBatchTimeoutSeconds);
  post.SetMaxReplyBytes(platform::kUnreadReplyLimitBytes);
  return post;
}

bool BatchConfirmed(const platform::WebRequest& request, std::size_t eventCount) {
  if (!TransportSuccess(request)) return false;
  const std::optional<BatchReply> reply = ReadRecord<BatchReply>(request.text());
  if (reply && reply->ok) return true;
  // The missing reply has to be tested first, because the other two cases read reply->error. A
  // reply that was read but carries no error text gets a fixed phrase, so the parentheses are
  // never left empty for it.
  platform::Log::Warning(
      fmt::format("[Analytics] Batch not confirmed ({}); its {} events stay queued",
                  !reply                 ? "the reply could not be read"
                  : reply->error.empty() ? "the reply did not say ok"
                                         : platform::LogValue(reply->error),
                  eventCount));
  return false;
}

void WarnEventsDropping(std::size_t maxQueued) {
  platform::Log::Warning(fmt::format(
      "[Analytics] More than {} events waiting: the oldest are dropped until a batch gets "
      "through",
      maxQueued));
}

void WarnEventsDropped(std::size_t count) {
  platform::Log::Warning(
      fmt::format("[Analytics] {} events were dropped while the queue was full", count));
}

}  // namespace PlovanSDK
