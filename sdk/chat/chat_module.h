#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"
#include "platform/net/web_request.h"
#include "sdk/core/envelope.h"

namespace PlovanSDK {

struct ChatMessage {
  int id = 0;
  std::string from_player;
  std::string body;
  std::string sent_at;
  std::string read_at;
  KV_FIELDS(id, from_player, body, sent_at, read_at)

  // Sent by the player.
  bool IsFromMe() const;
  bool IsRead() const { return !read_at.empty(); }
  // sent_at as a date and time; the earliest representable one when it does not read.
  platform::DateTime SentTime() const;
};

struct UnreadByPlayer {
  std::string from_player;
  std::string username;
  int count = 0;
  KV_FIELDS(from_player, username, count)
};

struct UnreadInfo {
  int total = 0;
  std::vector<UnreadByPlayer> by_player;
  KV_FIELDS(total, by_player)
};

// One-to-one player chat: sending, history page by page, unread counts, and polling one
// conversation for new messages.
class ChatModule {
 public:
  struct ChatSendResponse {
    bool ok = false;
    int message_id = 0;
    std::string sent_at;
    std::string error;
    KV_FIELDS(ok, message_id, sent_at, error)
  };
  struct ChatHistoryResponse {
    bool ok = false;
    std::optional<std::vector<ChatMessage>> messages;
    std::string error;
    KV_FIELDS(ok, messages, error)
  };
  struct UnreadResponse {
    bool ok = false;
    int total = 0;
    std::optional<std::vector<UnreadByPlayer>> by_player;
    std::string error;
    KV_FIELDS(ok, total, by_player, error)
  };
  using SendCallback = std::function<void(bool, const std::string&)>;
  using HistoryCallback =
      std::function<void(const std::optional<std::vector<ChatMessage>>&, const std::string&)>;
  using UnreadCallback = std::function<void(const UnreadInfo&)>;

  static ChatModule& Instance();
  static std::string ApiUrl();

  platform::Event<const ChatMessage&> OnMessage;
  platform::Event<int> OnUnreadCountChanged;  // declared; no operation raises it

  platform::Routine Send(std::string toPlayerId, std::string body, SendCallback onResult = nullptr);
  platform::Routine GetHistory(std::string withPlayerId, HistoryCallback onResult, int limit = 50,
                               int beforeId = 0);
  platform::Routine GetUnreadCount(UnreadCallback onResult);
  void StartPolling(std::string withPlayerId, float intervalSeconds = 4.0f);
  void StopPolling();
  void SetLastId(int id) { last_id_ = id; }
  // Real seconds since the last frame; called by the host while the SDK is ready.
  void Tick(float deltaTime);
  platform::Routine DoPoll();

  bool IsPolling() const { return polling_; }
  int LastId() const { return last_id_; }

  // The module's request builders: a POST of the action with Content-Type only, 8 s; the query
  // tail and the body with the player's credentials (device id rule C).
  static platform::WebRequest Post(std::string_view action, std::string body);
  // A GET of ApiUrl + query (which starts "?action=") with the credential tail.
  static platform::WebRequest Get(std::string query, int timeoutSeconds);
  static std::string AuthParams();
  static std::string BuildBody(const platform::json::JsonValue& extra);
  // None unless the transport succeeded and the reply reads.
  template <class T>
  static std::optional<T> Parse(const platform::WebRequest& request) {
    return ReadReply<T>(request, TransportTest::Required);
  }

 private:
  bool polling_ = false;
  float timer_ = 0;
  float interval_ = 4.0f;
  std::string polling_with_;
  int last_id_ = 0;
  // Moves on at every StartPolling and StopPolling; a poll reply of an earlier one is dropped.
  std::uint64_t generation_ = 0;
};

}  // namespace PlovanSDK
