/*
 * Turns the loosely typed parts of an inbox message into usable values and answers inbox fetches.
 * SDKMessage derives its kind from the type text, and its amounts and screen from the data value
 * through one shared lookup. Poll goes through FetchMessages, so both give the same answer, whose
 * error text depends on the player module's sign-in state.
 */
#include "sdk/messaging/messaging_module.h"

#include "sdk/core/core.h"
#include "sdk/core/envelope.h"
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

// Not built yet: the inbox fetch and its polling. A fetch answers as unreachable; polling does
// not start.

platform::Routine MessagingModule::FetchMessages(ResultCallback onResult) {
  const PlayerModule& player = PlayerModule::Instance();
  if (!onResult) co_return;
  onResult(std::nullopt, player.IsSignedIn() ? kNetworkErrorText : "Not logged in");
}

platform::Routine MessagingModule::Poll(ResultCallback onResult) {
  // Awaiting keeps Poll unfinished until the fetch has answered. The callback is moved along
  // because Poll doesn't use it again.
  co_await FetchMessages(std::move(onResult));
}

void MessagingModule::StartPolling(float /*intervalSeconds*/) {}

void MessagingModule::StopPolling() {
  polling_ = false;
}

void MessagingModule::Tick(float /*deltaTime*/) {}

}  // namespace PlovanSDK
