/*
 * Runs player chat against the player API: each operation builds a request, waits for it as a
 * coroutine and hands the outcome to a callback or to OnMessage. History and polling share
 * last_id_, so the newest history page sets the point from which polls ask for more. Tick counts
 * down and starts DoPoll on the SDK host, while StartPolling and StopPolling move generation_ on
 * so that a poll still waiting can tell it is out of date.
 */
#include "sdk/chat/chat_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "platform/net/url.h"
#include "platform/ui/utf8.h"
#include "sdk/core/core.h"
#include "sdk/core/date_text.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player/social_credentials.h"

namespace PlovanSDK {

// Compares with the player id held at the time of the call, so the answer for the same message can
// change when that id does.
bool ChatMessage::IsFromMe() const {
  return from_player == PlayerModule::Instance().PlayerId();
}

platform::DateTime ChatMessage::SentTime() const {
  return ParseDateTimeOrEarliest(sent_at);
}

ChatModule& ChatModule::Instance() {
  return Core::Chat();
}

std::string ChatModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

platform::WebRequest ChatModule::Post(std::string_view action, std::string body) {
  return MakePost(ActionUrl(ApiUrl(), action), std::move(body), 8);
}

std::string ChatModule::AuthParams() {
  return SocialAuthParams();
}

std::string ChatModule::BuildBody(const platform::json::JsonValue& extra) {
  return SocialBody(extra);
}

namespace {

constexpr const char* kFailed = "Failed";

std::string ErrorOrFailed(const std::string& error) {
  return error.empty() ? kFailed : error;
}

}  // namespace

platform::WebRequest ChatModule::Get(std::string query, int timeoutSeconds) {
  return MakeGet(ApiUrl() + query + AuthParams(), timeoutSeconds);
}

platform::Routine ChatModule::Send(std::string toPlayerId, std::string body,
                                   SendCallback onResult) {
  const std::string trimmed = platform::utf8::TrimWhiteSpace(body);
  // Text that is blank after trimming costs no request; the callback hears "empty" before the
  // coroutine ends.
  if (trimmed.empty()) {
    if (onResult) onResult(false, "empty");
    co_return;
  }
  platform::json::JsonValue extra = platform::json::JsonValue::object();
  extra["to_player_id"] = toPlayerId;
  extra["body"] = trimmed;
  ScopedRequest request(Post("chat_send", BuildBody(extra)));
  co_await request.Send();
  const std::optional<ChatSendResponse> reply = Parse<ChatSendResponse>(request.request());
  if (!onResult) co_return;
  if (!reply) {
    onResult(false, kFailed);
  } else if (reply->ok) {
    onResult(true, "");
  } else {
    onResult(false, ErrorOrFailed(reply->error));
  }
}

platform::Routine ChatModule::GetHistory(std::string withPlayerId, HistoryCallback onResult,
                                         int limit, int beforeId) {
  std::string query = fmt::format("?action=chat_history&with={}&limit={}",
                                  platform::EscapeURL(withPlayerId), limit);
  // A beforeId of 0 asks for the newest page, so the parameter is then left out.
  if (beforeId > 0) query += fmt::format("&before_id={}", beforeId);
  ScopedRequest request(Get(std::move(query), 8));
  co_await request.Send();
  std::optional<ChatHistoryResponse> reply = Parse<ChatHistoryResponse>(request.request());
  if (!reply) {
    if (onResult) onResult(std::nullopt, kFailed);
    co_return;
  }
  if (!reply->ok) {
    if (onResult) onResult(std::nullopt, ErrorOrFailed(reply->error));
    co_return;
  }
  // An ok reply without a messages member becomes an empty list. The callback can therefore take
  // nullopt as failure and an empty list as a conversation with nothing to show.
  std::vector<ChatMessage> messages = reply->messages.value_or(std::vector<ChatMessage>{});
  // Only the newest page moves the poll position, and to its highest id whatever the order of
  // the page: an older page must never make the poll raise delivered messages again.
  if (beforeId == 0 && !messages.empty()) {
    last_id_ =
        std::max_element(messages.begin(), messages.end(),
                         [](const ChatMessage& a, const ChatMessage& b) { return a.id < b.id; })
            ->id;
  }
  if (onResult) onResult(std::move(messages), "");
}

platform::Routine ChatModule::GetUnreadCount(UnreadCallback onResult) {
  ScopedRequest request(Get("?action=chat_unread", 6));
  co_await request.Send();
  const std::optional<UnreadResponse> reply = Parse<UnreadResponse>(request.request());
  // The callback also runs when no reply could be read, and then gets a total of 0 and an empty
  // list.
  UnreadInfo info;
  if (reply) {
    info.total = reply->total;
    info.by_player = reply->by_player.value_or(std::vector<UnreadByPlayer>{});
  }
  if (onResult) onResult(info);
}

// Leaves last_id_ as it is, so a position set by GetHistory or SetLastId carries into the first
// poll. The timer starts full, which puts that poll one interval away rather than on the next
// frame.
void ChatModule::StartPolling(std::string withPlayerId, float intervalSeconds) {
  polling_with_ = std::move(withPlayerId);
  timer_ = intervalSeconds;
  interval_ = intervalSeconds;
  polling_ = true;
  ++generation_;
}

void ChatModule::StopPolling() {
  polling_with_.clear();
  polling_ = false;
  // The position belongs to the conversation being left, so a later start must load history or
  // call SetLastId first if it is not to poll from 0.
  last_id_ = 0;
  ++generation_;
}

void ChatModule::Tick(float deltaTime) {
  if (!polling_ || polling_with_.empty()) return;
  timer_ -= deltaTime;
  if (timer_ > 0) return;
  // The timer restarts at the full interval and drops any overshoot: with an interval of 4 and
  // frames of 1.5 s it goes 2.5, 1, -0.5, so the poll starts after 4.5 s. Without a host the turn
  // passes and the next try is an interval later.
  timer_ = interval_;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(DoPoll());
}

platform::Routine ChatModule::DoPoll() {
  // Taken before the wait, since StartPolling or StopPolling may run while the request is out, or
  // later from inside an OnMessage handler.
  const std::uint64_t generation = generation_;
  ScopedRequest request(Get(fmt::format("?action=chat_poll&with={}&after_id={}",
                                        platform::EscapeURL(polling_with_), last_id_),
                            5));
  co_await request.Send();
  if (!TransportSuccess(request.request())) co_return;
  const ReadOutcome<ChatHistoryResponse> reply =
      ReadRecordOrError<ChatHistoryResponse>(request.request().text());
  if (reply.Failed()) {
    platform::Log::Warning("[Chat] Poll parse error: " + platform::LogValue(reply.error));
    co_return;
  }
  if (!reply.record || !reply.record->ok || !reply.record->messages) co_return;
  for (const ChatMessage& message : *reply.record->messages) {
    // A reply to a poll of an earlier StartPolling or StopPolling belongs to a conversation no
    // longer followed from that position: it raises nothing and the next poll asks again.
    if (generation != generation_) co_return;
    // The position moves for the player's own messages too, or each poll would fetch them again.
    // It moves before the handlers run, so a handler that calls StopPolling keeps its reset to 0.
    if (message.id > last_id_) last_id_ = message.id;
    if (message.IsFromMe()) continue;
    OnMessage.InvokeEach(
        [](std::string_view failure) {
          platform::Log::Error(fmt::format("[Chat] OnMessage threw: {}", failure));
        },
        message);
  }
}

}  // namespace PlovanSDK
