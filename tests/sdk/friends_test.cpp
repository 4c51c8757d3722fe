// The friends module against the loopback backend, with a second account on the other side.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/friends/friends_module.h"
#include "sdk/player/player_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::FriendInfo;
using PlovanSDK::FriendRequest;
using PlovanSDK::FriendsModule;
using FriendList = std::optional<std::vector<FriendInfo>>;

// Plays the friends module against the backend while a second or third account acts on the other
// side through plain requests. The helpers start an operation, run its routine and return what the
// callback got, so a test reads as a sequence of calls and answers. The tests follow a friendship
// from request to removal, then the texts handed over on failure, the search rules and the events
// raised by inbox messages. State builds up within a test on the backend, so its steps depend on
// the ones before them.
class FriendsTest : public SocialTest {
 protected:
  FriendsModule& friends() { return FriendsModule::Instance(); }

  // Runs a list operation and returns what its callback got.
  std::pair<FriendList, std::string> Friends() {
    std::pair<FriendList, std::string> got;
    EXPECT_TRUE(Run(friends().GetFriends([&](const FriendList& list, const std::string& error) {
      got = {list, error};
    })));
    return got;
  }
  std::pair<FriendList, std::string> Search(const std::string& query) {
    // The text is replaced by the callback, so finding it in a failure means the callback never
    // ran.
    std::pair<FriendList, std::string> got{std::nullopt, "no callback"};
    EXPECT_TRUE(
        Run(friends().SearchPlayers(query, [&](const FriendList& list, const std::string& error) {
          got = {list, error};
        })));
    return got;
  }
  // Takes a pointer to the member function, so accepting, declining and removing share one helper,
  // as they have the same parameters.
  bool Flag(platform::Routine (FriendsModule::*action)(std::string, FriendsModule::FlagCallback),
            const std::string& playerId) {
    // The optional tells a callback that gave false from one that was not called at all.
    std::optional<bool> got;
    EXPECT_TRUE(Run((friends().*action)(playerId, [&](bool ok) { got = ok; })));
    EXPECT_TRUE(got.has_value());
    return got.value_or(false);
  }
};

TEST_F(FriendsTest, RequestPendingAcceptListDeclineAndRemove) {
  Start();
  const kvtest::Account other = Other();
  std::pair<bool, std::string> sent;
  ASSERT_TRUE(Run(friends().SendRequest(other.playerId, [&](bool ok, const std::string& text) {
    sent = {ok, text};
  })));
  EXPECT_EQ(sent, std::make_pair(true, std::string("pending"))) << "the server's status";
  const kvtest::RecordedRequest request = backend_.RequestsFor("friend_request")[0];
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_FALSE(request.Header("Cache-Control"));
  // The ordered parser keeps the members as they were sent, so begin() is the first one in the
  // body.
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
  EXPECT_EQ(body.begin().key(), "to_player_id") << "the action's field, then the credentials";
  EXPECT_EQ(body["player_id"], Me().playerId);
  EXPECT_EQ(body["device_id"], Me().deviceId);

  // The other player sees it pending and accepts.
  ASSERT_EQ(OtherGet(other, "friends_pending").json["requests"].size(), 1u);
  // Sent as the other account, since only the player who was asked can accept.
  EXPECT_TRUE(OtherPost(other, "friend_accept", {{"from_player_id", Me().playerId}}).Ok());
  const auto [list, error] = Friends();
  ASSERT_TRUE(list.has_value()) << error;
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].player_id, other.playerId);
  EXPECT_TRUE((*list)[0].IsOnline());
  EXPECT_FALSE((*list)[0].HasUnread());
  EXPECT_EQ(error, "");
  const kvtest::RecordedRequest get = backend_.RequestsFor("friends_list")[0];
  EXPECT_EQ(get.method, "GET");
  EXPECT_EQ(get.Query("session_token"), Me().sessionToken);

  EXPECT_TRUE(Flag(&FriendsModule::RemoveFriend, other.playerId));
  // The first call ended the friendship, so the same call now answers false.
  EXPECT_FALSE(Flag(&FriendsModule::RemoveFriend, other.playerId)) << "no longer friends";
  EXPECT_TRUE(Friends().first->empty());

  // A third player asks; the SDK player sees it pending and declines, then accepts another.
  const kvtest::Account third = Other("third-device-0001");
  // The third player asks before the other one, and the pending list is expected in that order, so
  // the third player is first in it.
  OtherPost(third, "friend_request", {{"to_player_id", Me().playerId}});
  OtherPost(other, "friend_request", {{"to_player_id", Me().playerId}});
  std::optional<std::vector<FriendRequest>> pending;
  ASSERT_TRUE(Run(
      friends().GetPendingRequests([&](const std::optional<std::vector<FriendRequest>>& requests,
                                       const std::string&) { pending = requests; })));
  ASSERT_TRUE(pending.has_value());
  ASSERT_EQ(pending->size(), 2u);
  EXPECT_EQ((*pending)[0].player_id, third.playerId);
  EXPECT_TRUE(Flag(&FriendsModule::DeclineRequest, third.playerId));
  // Declining used up the request, so a second decline finds nothing to act on.
  EXPECT_FALSE(Flag(&FriendsModule::DeclineRequest, third.playerId));
  EXPECT_TRUE(Flag(&FriendsModule::AcceptRequest, other.playerId));
  // Only the accepted player is listed; the declined one left no entry.
  EXPECT_EQ(Friends().first->size(), 1u);
}

TEST_F(FriendsTest, SendRequestHandsOverTheServersAnswer) {
  struct Case {
    const char* name;
    kvtest::Fault fault;
    bool ok;
    const char* text;
  };
  // The text has two meanings: on success it is the server's status, otherwise the error. "Failed"
  // stands in where the reply gives no error, including the status 500 and the unreadable reply.
  const Case cases[] = {
      {"no reply", kvtest::Fault::Garbage(), false, "Failed"},
      {"transport failure", kvtest::Fault::Status(500), false, "Failed"},
      {"ok", kvtest::Fault::Status(200, R"({"ok":true,"status":"requested"})"), true, "requested"},
      {"ok false with error", kvtest::Fault::Refuse("blocked"), false, "blocked"},
      {"ok false without error", kvtest::Fault::Status(200, R"({"ok":false})"), false, "Failed"},
  };
  Start();
  for (const Case& c : cases) {
    backend_.SetFault("friend_request", c.fault);
    // A list and not a single value, so a callback called twice for one request would be noticed.
    std::vector<std::pair<bool, std::string>> got;
    ASSERT_TRUE(Run(friends().SendRequest(
        "123", [&](bool ok, const std::string& text) { got.emplace_back(ok, text); })));
    ASSERT_EQ(got.size(), 1u) << c.name;
    EXPECT_EQ(got[0], std::make_pair(c.ok, std::string(c.text))) << c.name;
  }
}

TEST_F(FriendsTest, SearchCountsCharactersAndSendsTheQueryEscaped) {
  Start();
  const kvtest::Account other = Other();
  backend_.UpdatePlayer(other.playerId, [](kvtest::StoredPlayer& p) { p.username = "Zoë Blue"; });

  // The last two queries are single characters of two and four bytes. A count of bytes would let
  // both through, and a count of UTF-16 units would let the last one through.
  for (const std::string query : {"", "z", "\xC3\xAB", "\xF0\x9F\x8E\xB2"}) {
    const auto [list, error] = Search(query);
    EXPECT_FALSE(list.has_value()) << query;
    EXPECT_EQ(error, "Query too short") << query;
  }
  // Short queries are refused before a request is made.
  EXPECT_EQ(backend_.RequestCount("player_search"), 0);

  // Three characters, found in the middle of the name "Zoë Blue".
  const auto [found, error] = Search("\xC3\xAB B");
  ASSERT_TRUE(found.has_value()) << error;
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ((*found)[0].username, "Zoë Blue");
  const kvtest::RecordedRequest request = backend_.RequestsFor("player_search")[0];
  // The raw target is searched, because a decoded value would not show the escaping. It also pins
  // the query ahead of the credentials.
  EXPECT_NE(request.target.find("&q=%C3%AB%20B&player_id="), std::string::npos) << request.target;
  // Two characters are sent, whatever their bytes; blanks are not trimmed.
  Search("\xC3\xAB\xC3\xAB");
  Search(" z");
  // The three are "ë B", "ëë" and " z"; the four short queries before them added none.
  EXPECT_EQ(backend_.RequestCount("player_search"), 3);
  EXPECT_EQ(backend_.RequestsFor("player_search")[2].Query("q"), " z");

  // A reply with only `friends` hands that list over.
  backend_.SetFault("player_search",
                    kvtest::Fault::Status(200, R"({"ok":true,"friends":[{"player_id":"9"}]})"));
  // This reply lacks the member a search normally returns and has only the friends list, which is
  // used in its place.
  const auto [fallback, noError] = Search("zz");
  ASSERT_TRUE(fallback.has_value());
  ASSERT_EQ(fallback->size(), 1u);
  EXPECT_EQ((*fallback)[0].player_id, "9");
  EXPECT_EQ(noError, "");
}

TEST_F(FriendsTest, AnOkListWithoutItsMemberIsNoListAndNoError) {
  Start();
  // Success with the list missing is kept apart from an empty list: the callback gets no list, yet
  // no error either. A caller must therefore test the list itself and not rely on the error text.
  backend_.SetFault("friends_list", kvtest::Fault::Status(200, R"({"ok":true})"));
  const auto [none, noError] = Friends();
  EXPECT_FALSE(none.has_value());
  EXPECT_EQ(noError, "");
  backend_.SetFault("friends_list", kvtest::Fault::Refuse("nope"));
  const auto [refused, error] = Friends();
  // A refusal also gives no list, but here the server's text comes with it.
  EXPECT_FALSE(refused.has_value());
  EXPECT_EQ(error, "nope");
}

TEST_F(FriendsTest, InboxHandOversRaiseTheirEvents) {
  Start();
  std::vector<std::string> accepted;
  int received = 0;
  friends().OnFriendRequestAccepted.Subscribe(
      [&](const std::string& from) { accepted.push_back(from); });
  friends().OnFriendRequestReceived.Subscribe([&](const PlovanSDK::SDKMessage&) { ++received; });
  PlovanSDK::SDKMessage message;
  // An incoming request raises its event even when the message holds no data.
  friends().HandleIncomingRequest(message);
  // Without a sender there is no one to name, so neither this message nor the next, whose data
  // lacks from_player, raises the accepted event.
  friends().HandleRequestAccepted(message);
  message.data = {{"other", "1"}};
  friends().HandleRequestAccepted(message);
  message.data = {{"from_player", "77"}};
  friends().HandleRequestAccepted(message);
  EXPECT_EQ(received, 1);
  // Of the three accepted messages only the last, with from_player set to 77, reached the
  // subscriber.
  EXPECT_EQ(accepted, std::vector<std::string>{"77"});
}

}  // namespace
}  // namespace sdktest
