#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"

namespace PlovanSDK {

enum class MessageType { Notice = 0, Reward = 1, Navigate = 2, Custom = 3 };

// One message of the player's server inbox.
struct SDKMessage {
  std::string id;
  std::string type;
  std::string title;
  std::string body;
  platform::json::JsonValue data;  // an object of any JSON values; null when absent
  std::string created_at;
  std::string expires_at;
  KV_FIELDS(id, type, title, body, data, created_at, expires_at)

  // "reward", "navigate" and "custom" (exactly) give their kinds, anything else Notice.
  MessageType Type() const;
  // The data entries "coins" and "gems" as ints, 0 when missing.
  int Coins() const;
  int Gems() const;
  // The data entry "screen" as text; none when missing or null.
  std::optional<std::string> Screen() const;
};

// The player's server inbox: fetched on request or on a timer, each message raised as an event.
class MessagingModule {
 public:
  struct MessagesResponse {
    bool ok = false;
    std::optional<std::vector<SDKMessage>> messages;
    KV_FIELDS(ok, messages)
  };
  using ResultCallback =
      std::function<void(const std::optional<std::vector<SDKMessage>>&, const std::string&)>;

  static MessagingModule& Instance();
  static std::string ApiUrl();

  platform::Event<const SDKMessage&> OnMessage;

  platform::Routine FetchMessages(ResultCallback onResult = nullptr);
  platform::Routine Poll(ResultCallback onResult = nullptr);
  void StartPolling(float intervalSeconds = 30);
  void StopPolling();
  // Real seconds since the last frame; called by the host while the SDK is ready.
  void Tick(float deltaTime);

  bool IsPolling() const { return polling_; }

 private:
  bool polling_ = false;
  float poll_interval_ = 30;
  float timer_ = 0;
};

}  // namespace PlovanSDK
