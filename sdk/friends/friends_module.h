#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/routine.h"
#include "platform/json/fields.h"
#include "platform/json/json.h"
#include "platform/net/web_request.h"
#include "sdk/core/envelope.h"
#include "sdk/messaging/messaging_module.h"

namespace PlovanSDK {

// Fields are matched by member name, so renaming a member changes which JSON field it reads. A
// field missing from the reply keeps the default given here.
struct FriendInfo {
  std::string player_id;
  std::string username;
  int avatar_id = 0;
  int level = 0;
  std::string last_seen;
  // A number, not a bool: IsOnline accepts exactly 1, so 0 or 2 both count as offline.
  int is_online = 0;
  int unread = 0;
  std::string friendship_status;
  KV_FIELDS(player_id, username, avatar_id, level, last_seen, is_online, unread, friendship_status)

  bool IsOnline() const { return is_online == 1; }
  // Zero and negative counts both mean nothing is unread.
  bool HasUnread() const { return unread > 0; }
};

struct FriendRequest {
  std::string player_id;
  std::string username;
  int avatar_id = 0;
  int level = 0;
  std::string created_at;
  KV_FIELDS(player_id, username, avatar_id, level, created_at)
};

// The backend's friend list: requests, acceptance, removal, lists and player search.
class FriendsModule {
 public:
  struct FriendResponse {
    bool ok = false;
    std::string status;
    std::string error;
    KV_FIELDS(ok, status, error)
  };
  struct FriendsListResponse {
    bool ok = false;
    // Optional, so that a reply without the list can be told from one with an empty list; the same
    // holds for players.
    std::optional<std::vector<FriendInfo>> friends;
    std::optional<std::vector<FriendInfo>> players;
    std::string error;
    KV_FIELDS(ok, friends, players, error)
  };
  struct PendingResponse {
    bool ok = false;
    std::optional<std::vector<FriendRequest>> requests;
    std::string error;
    KV_FIELDS(ok, requests, error)
  };
  using TextCallback = std::function<void(bool, const std::string&)>;
  using FlagCallback = std::function<void(bool)>;
  using FriendsCallback =
      std::function<void(const std::optional<std::vector<FriendInfo>>&, const std::string&)>;
  using RequestsCallback =
      std::function<void(const std::optional<std::vector<FriendRequest>>&, const std::string&)>;

  static FriendsModule& Instance();
  static std::string ApiUrl();

  // Carries the whole message as it arrived, without checking its data.
  platform::Event<const SDKMessage&> OnFriendRequestReceived;
  // Carries only the sender's player id, which is never empty.
  platform::Event<const std::string&> OnFriendRequestAccepted;

  platform::Routine SendRequest(std::string toPlayerId, TextCallback onResult);
  // Without a callback the routine ends without reporting its outcome.
  platform::Routine AcceptRequest(std::string fromPlayerId, FlagCallback onResult = nullptr);
  platform::Routine DeclineRequest(std::string fromPlayerId, FlagCallback onResult = nullptr);
  platform::Routine RemoveFriend(std::string friendPlayerId, FlagCallback onResult = nullptr);
  platform::Routine GetFriends(FriendsCallback onResult);
  platform::Routine GetPendingRequests(RequestsCallback onResult);
  // A query under 2 characters is answered with "Query too short" and no list.
  platform::Routine SearchPlayers(std::string query, FriendsCallback onResult);
  void HandleIncomingRequest(const SDKMessage& msg);
  void HandleRequestAccepted(const SDKMessage& msg);

  // The module's request builders: a POST of the action with Content-Type only, 8 s; the query
  // tail and the body with the player's credentials (device id rule C).
  static platform::WebRequest Post(std::string_view action, std::string body);
  // A GET of the action with the query fields that follow it and the credential tail, 8 s.
  static platform::WebRequest Get(std::string_view action, std::string_view query = {});
  static std::string AuthParams();
  static std::string BuildBody(const platform::json::JsonValue& extra);
  // None unless the transport succeeded and the reply reads.
  template <class T>
  static std::optional<T> Parse(const platform::WebRequest& request) {
    return ReadReply<T>(request, TransportTest::Required);
  }

 private:
  // Accept, decline and remove: one player id field, true only for a read reply with ok true.
  platform::Routine RequestAction(const char* action, const char* field, std::string playerId,
                                  FlagCallback onResult);
};

}  // namespace PlovanSDK
