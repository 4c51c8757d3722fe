#include "sdk/messaging/messaging_module.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/log_value.h"
#include "sdk/core/core.h"
#include "sdk/core/device_id_rules.h"
#include "sdk/core/envelope.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_value.h"

namespace PlovanSDK {

namespace {
const platform::json::JsonValue* DataEntry(const platform::json::JsonValue& data,
                                           std::string_view key) {
  return platform::json::Find(data, key);
}

int DataInt(const platform::json::JsonValue& data, std::string_view key) {
  const platform::json::JsonValue* entry = DataEntry(data, key);
  if (entry == nullptr) return 0;
  // The entry passes through the player data conversions. One that yields no 32-bit integer counts
  // as 0, so a caller can't tell it from a missing key.
  return player_data_values::ToInt32(player_data_values::FromJsonValue(*entry)).value_or(0);
}
}  // namespace

MessageType SDKMessage::Type() const {
  if (type == "reward") return MessageType::Reward;
  if (type == "navigate") return MessageType::Navigate;
  if (type == "custom") return MessageType::Custom;
  return MessageType::Notice;
}

int SDKMessage::Coins() const {
  return DataInt(data, "coins");
}

int SDKMessage::Gems() const {
  return DataInt(data, "gems");
}

std::optional<std::string> SDKMessage::Screen() const {
  const platform::json::JsonValue* entry = DataEntry(data, "screen");
  // A JSON null is treated like an absent key, so the caller gets no value instead of a text made
  // from null.
  if (entry == nullptr || entry->is_null()) return std::nullopt;
  return player_data_values::ToText(player_data_values::FromJsonValue(*entry));
}

MessagingModule& MessagingModule::Instance() {
  return Core::Messaging();
}

std::string MessagingModule::ApiUrl() {
  return Core::Config().PlayerApi();
}

platform::Routine MessagingModule::FetchMessages(ResultCallback onResult) {
  const PlayerModule& player = PlayerModule::Instance();
  if (player.PlayerId().empty() || player.SessionToken().empty()) {
    if (onResult) onResult(std::nullopt, "Not logged in");
    co_return;
  }
  ScopedRequest request(MakeGet(
      ActionUrl(ApiUrl(), "messages") +
          AuthParamsTokenFirst(player.PlayerId(), player.SessionToken(), device_ids::ForSocial()),
      6));
  co_await request.Send();
  if (!TransportSuccess(request.request())) {
    if (onResult) onResult(std::nullopt, request.request().error());
    co_return;
  }
  const ReadOutcome<MessagesResponse> reply =
      ReadRecordOrError<MessagesResponse>(request.request().text());
  if (!reply.record) {
    // Logged as an error, so an unreadable inbox reaches the error reports too.
    platform::Log::Error("[Messaging] Inbox reply unreadable: " +
                         (reply.Failed() ? platform::LogValue(reply.error) : "it holds no value"));
  }
  // A refusal or an unreadable reply is a failure, not an empty inbox.
  if (!reply.record || !reply.record->ok) {
    if (onResult) onResult(std::nullopt, "Failed");
    co_return;
  }
  std::vector<SDKMessage> messages = reply.record->messages.value_or(std::vector<SDKMessage>{});
  for (const SDKMessage& message : messages) {
    OnMessage.InvokeEach(
        [](std::string_view failure) {
          platform::Log::Error(fmt::format("[Messaging] OnMessage handler threw: {}", failure));
        },
        message);
  }
  if (onResult) onResult(std::move(messages), "");
}

platform::Routine MessagingModule::Poll(ResultCallback onResult) {
  // Awaiting keeps Poll unfinished until the fetch has answered. The callback is moved along
  // because Poll doesn't use it again.
  co_await FetchMessages(std::move(onResult));
}

void MessagingModule::StartPolling(float intervalSeconds) {
  poll_interval_ = intervalSeconds;
  polling_ = true;
  timer_ = 5;
}

void MessagingModule::StopPolling() {
  polling_ = false;
}

void MessagingModule::Tick(float deltaTime) {
  if (!polling_) return;
  timer_ -= deltaTime;
  if (timer_ > 0) return;
  timer_ = poll_interval_;
  if (PlovanSDKManager* host = PlovanSDKManager::Instance()) host->StartCoroutine(FetchMessages());
}

}  // namespace PlovanSDK
