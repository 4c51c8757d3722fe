#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/json/fields.h"
#include "platform/net/web_request.h"

// What the two analytics senders share, the SDK's AnalyticsModule and the standalone
// PlovanAnalytics: the batch request and the rule that decides whether a batch was delivered.
namespace PlovanSDK {

// The endpoint's answer to a batch: {"ok":true,"received":N} when it took the events.
struct BatchReply {
  bool ok = false;
  int received = 0;
  std::string error;
  KV_FIELDS(ok, received, error)
};

// POST analyticsEndpoint + "?action=batch" with the JSON body, aborted after 8 s. All its reply
// has to say is ok, so the reply is read up to platform::kUnreadReplyLimitBytes.
platform::WebRequest MakeBatchPost(std::string_view analyticsEndpoint, std::string body);

// A finished batch request was delivered: the transfer succeeded and its reply reads and
// carries ok true. Any other answer is not delivery; one that came back but did not confirm is
// logged as "[Analytics] Batch not confirmed (...)" (a failed transfer is the HTTP client's to
// log).
bool BatchConfirmed(const platform::WebRequest& request, std::size_t eventCount);

// The warnings of a full queue: when events start to be dropped, and how many were once a batch
// gets through again.
void WarnEventsDropping(std::size_t maxQueued);
void WarnEventsDropped(std::size_t count);

}  // namespace PlovanSDK
