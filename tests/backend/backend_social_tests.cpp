// Friends, chat, the inbox, leaderboards, matches, the branded currency, and held requests.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace kvtest {
namespace {

using nlohmann::json;

// Starts each test with two registered players and a fixed clock, so timestamps in replies can be
// compared as exact text.
class BackendSocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // When this fails gtest leaves SetUp and skips the test body, so nothing is registered against
    // a backend that is not running.
    ASSERT_TRUE(backend.Start());
    backend.SetServerTime(1767225600);  // 2026-01-01 00:00:00 UTC
    ann = RegisterDevice(client, "device-ann1");
    bob = RegisterDevice(client, "device-bob1");
  }

  // Calls the player API as `who`, with the credentials and `extra` together forming the JSON
  // body. Get carries the credentials in the query instead.
  HttpReply Post(const Account& who, const std::string& action, const json& extra = {}) {
    return client.Post(kPlayerApi, action, Credentials(who, extra));
  }
  // `query` is put in front of the credentials, so callers write it with a leading "&", as in
  // "&q=bob".
  HttpReply Get(const Account& who, const std::string& action, const std::string& query = {}) {
    return client.Get(kPlayerApi, action, query + CredentialQuery(who));
  }
  // Writes the name straight into the stored player, so no request for it shows up among the
  // recorded ones.
  void Name(const Account& who, const std::string& name) {
    backend.UpdatePlayer(who.playerId, [&](StoredPlayer& player) { player.username = name; });
  }

  GameBackend backend;
  // Declared after `backend` because it is built from it; members are constructed in this order
  // and destroyed in reverse.
  TestClient client{backend};
  Account ann;
  Account bob;
};

TEST_F(BackendSocialTest, FriendRequestsAreAcceptedDeclinedAndRemoved) {
  Name(ann, "Ann");
  EXPECT_EQ(Post(ann, "friend_request", {{"to_player_id", bob.playerId}}).json["status"],
            "pending");
  EXPECT_EQ(Post(ann, "friend_request", {{"to_player_id", ann.playerId}}).Error(),
            "cannot_friend_self");
  EXPECT_EQ(Post(ann, "friend_request", {{"to_player_id", "999"}}).Error(), "player_not_found");

  HttpReply pending = Get(bob, "friends_pending");
  ASSERT_TRUE(pending.Ok()) << pending.body;
  ASSERT_EQ(pending.json["requests"].size(), 1u);
  EXPECT_EQ(pending.json["requests"][0]["player_id"], ann.playerId);
  EXPECT_EQ(pending.json["requests"][0]["username"], "Ann");
  EXPECT_EQ(pending.json["requests"][0]["created_at"], "2026-01-01 00:00:00");
  // Ann sent the request, so it is pending for bob and must not be listed for her.
  EXPECT_TRUE(Get(ann, "friends_pending").json["requests"].empty()) << "only requests to me";

  EXPECT_EQ(Post(bob, "friend_accept", {{"from_player_id", ann.playerId}}).json["status"],
            "accepted");
  // Accepting used the request up, so a second accept finds nothing pending.
  EXPECT_EQ(Post(bob, "friend_accept", {{"from_player_id", ann.playerId}}).Error(),
            "no_pending_request");
  HttpReply friends = Get(bob, "friends_list");
  ASSERT_EQ(friends.json["friends"].size(), 1u) << friends.body;
  EXPECT_EQ(friends.json["friends"][0]["player_id"], ann.playerId);
  EXPECT_EQ(friends.json["friends"][0]["is_online"], 1) << "ann made a social call just now";
  EXPECT_EQ(friends.json["friends"][0]["friendship_status"], "accepted");
  // One accept makes the friendship hold both ways: each player now lists the other.
  EXPECT_EQ(Get(ann, "friends_list").json["friends"][0]["player_id"], bob.playerId);
  EXPECT_EQ(Post(ann, "friend_request", {{"to_player_id", bob.playerId}}).json["status"],
            "already_friends");

  // Either side can end the friendship. Ann removes it, and it must be gone from bob's list as
  // well.
  EXPECT_TRUE(Post(ann, "friend_remove", {{"friend_player_id", bob.playerId}}).Ok());
  EXPECT_EQ(Post(ann, "friend_remove", {{"friend_player_id", bob.playerId}}).Error(),
            "not_friends");
  EXPECT_TRUE(Get(bob, "friends_list").json["friends"].empty());

  // Asking back accepts; a declined request is gone.
  Post(ann, "friend_request", {{"to_player_id", bob.playerId}});
  // Ann's request to bob is still open, so his request to her counts as the answer to it and no
  // second pending request is made.
  EXPECT_EQ(Post(bob, "friend_request", {{"to_player_id", ann.playerId}}).json["status"],
            "accepted");
  Account cat = RegisterDevice(client, "device-cat1");
  Post(cat, "friend_request", {{"to_player_id", bob.playerId}});
  EXPECT_TRUE(Post(bob, "friend_decline", {{"from_player_id", cat.playerId}}).Ok());
  EXPECT_EQ(Post(bob, "friend_decline", {{"from_player_id", cat.playerId}}).Error(),
            "no_pending_request");
  // Nothing is left for bob: ann's request was accepted by his own, and cat's was declined.
  EXPECT_TRUE(Get(bob, "friends_pending").json["requests"].empty());
}

TEST_F(BackendSocialTest, SearchFindsOtherPlayersByNameWithTheirFriendship) {
  Name(ann, "Annika");
  Name(bob, "Bobby");
  Account cat = RegisterDevice(client, "device-cat1");
  Name(cat, "BOBCAT");
  // Bob asks ann, so in ann's search he is "pending" although she is the one who received the
  // request.
  Post(bob, "friend_request", {{"to_player_id", ann.playerId}});

  // The match ignores case and covers part of a name: "bob" finds both Bobby and BOBCAT.
  HttpReply found = Get(ann, "player_search", "&q=bob");
  ASSERT_TRUE(found.Ok()) << found.body;
  ASSERT_EQ(found.json["players"].size(), 2u);
  EXPECT_EQ(found.json["players"][0]["username"], "Bobby");
  EXPECT_EQ(found.json["players"][0]["friendship_status"], "pending");
  EXPECT_EQ(found.json["players"][1]["friendship_status"], "none");
  EXPECT_TRUE(Get(ann, "player_search", "&q=nni").json["players"].empty()) << "never oneself";
  // A player id typed as the search text finds its player too.
  EXPECT_EQ(Get(ann, "player_search", "&q=" + cat.playerId).json["players"][0]["username"],
            "BOBCAT");
  // One accented letter, which is two bytes in UTF-8. It is too short while two of them are
  // accepted, so the minimum is counted in characters and not in bytes.
  EXPECT_EQ(Get(ann, "player_search", "&q=%C3%A9").Error(), "query_too_short");
  EXPECT_EQ(Get(ann, "player_search", "&q=%C3%A9%C3%A9").status, 200);
}

TEST_F(BackendSocialTest, ChatIdsRiseAcrossTheBackendAndReadingMarksThemRead) {
  Account cat = RegisterDevice(client, "device-cat1");
  HttpReply first = Post(ann, "chat_send", {{"to_player_id", bob.playerId}, {"body", "hi"}});
  ASSERT_TRUE(first.Ok()) << first.body;
  // One counter serves the whole backend: ann gets 1, cat 2 and ann 3. The ids within one
  // conversation rise but can have gaps.
  EXPECT_EQ(first.json["message_id"], 1);
  EXPECT_EQ(first.json["sent_at"], "2026-01-01 00:00:00");
  EXPECT_EQ(
      Post(cat, "chat_send", {{"to_player_id", bob.playerId}, {"body", "yo"}}).json["message_id"],
      2);
  EXPECT_EQ(Post(ann, "chat_send", {{"to_player_id", bob.playerId}, {"body", "there"}})
                .json["message_id"],
            3);
  // A body of blanks counts as empty.
  EXPECT_EQ(Post(ann, "chat_send", {{"to_player_id", bob.playerId}, {"body", "  "}}).Error(),
            "empty_body");
  EXPECT_EQ(Post(ann, "chat_send", {{"to_player_id", "999"}, {"body", "x"}}).Error(),
            "player_not_found");

  HttpReply unread = Get(bob, "chat_unread");
  // Two messages from ann and one from cat; by_player has one entry per sender, not per message.
  EXPECT_EQ(unread.json["total"], 3);
  ASSERT_EQ(unread.json["by_player"].size(), 2u);
  EXPECT_EQ(unread.json["by_player"][0]["from_player"], ann.playerId);
  EXPECT_EQ(unread.json["by_player"][0]["count"], 2);

  // after_id is exclusive and the list is limited to one partner: 1 is not above 1 and 2 came from
  // cat, which leaves 3.
  HttpReply poll = Get(bob, "chat_poll", "&with=" + ann.playerId + "&after_id=1");
  ASSERT_EQ(poll.json["messages"].size(), 1u) << poll.body;
  EXPECT_EQ(poll.json["messages"][0]["id"], 3);
  // The reply shows the message as it was before this poll marked it read, so read_at is null here
  // and the unread total then falls from 3 to 2.
  EXPECT_TRUE(poll.json["messages"][0]["read_at"].is_null()) << "read from now on";
  EXPECT_EQ(Get(bob, "chat_unread").json["total"], 2);

  HttpReply history = Get(bob, "chat_history", "&with=" + ann.playerId + "&limit=50");
  ASSERT_EQ(history.json["messages"].size(), 2u);
  EXPECT_EQ(history.json["messages"][0]["id"], 1) << "oldest first";
  // Message 3 got this time from the earlier poll. The history call in turn marks message 1, which
  // takes the total from 2 to 1.
  EXPECT_EQ(history.json["messages"][1]["read_at"], "2026-01-01 00:00:00");
  EXPECT_EQ(Get(bob, "chat_unread").json["total"], 1) << "cat's message is still unread";
  // before_id is exclusive as well: of 1 and 3, just 1 lies below 3.
  HttpReply older = Get(bob, "chat_history", "&with=" + ann.playerId + "&limit=1&before_id=3");
  ASSERT_EQ(older.json["messages"].size(), 1u);
  EXPECT_EQ(older.json["messages"][0]["id"], 1);
}

TEST_F(BackendSocialTest, InboxAnswersWhatTestsPutInItEveryTime) {
  // Has no id and no time, so the backend fills in "1" and its own clock. The next message brings
  // an id, which is kept.
  backend.AddInboxMessage(ann.playerId, {{"type", "reward"}, {"data", {{"coins", 25}}}});
  backend.AddInboxMessage(ann.playerId, {{"id", "n7"}, {"type", "notice"}});
  HttpReply inbox = client.Get(kPlayerApi, "messages",
                               "&session_token=" + ann.sessionToken + "&player_id=" + ann.playerId +
                                   "&device_id=" + ann.deviceId);
  ASSERT_TRUE(inbox.Ok()) << inbox.body;
  ASSERT_EQ(inbox.json["messages"].size(), 2u);
  EXPECT_EQ(inbox.json["messages"][0]["id"], "1");
  EXPECT_EQ(inbox.json["messages"][0]["created_at"], "2026-01-01 00:00:00");
  EXPECT_EQ(inbox.json["messages"][1]["id"], "n7");
  // Reading does not take messages out: a second call returns both again.
  EXPECT_EQ(Get(ann, "messages").json["messages"].size(), 2u);
  EXPECT_TRUE(Get(bob, "messages").json["messages"].empty());
  EXPECT_EQ(client.Get(kPlayerApi, "messages", "&player_id=" + ann.playerId).Error(),
            "missing_field: session_token");
}

TEST_F(BackendSocialTest, LeaderboardsRankTheirRowsWithoutCredentials) {
  LeaderboardSeed board;
  board.id = 3;
  board.name = "Weekly";
  // Deliberately not in rank order. Sorted by the last number, highest first, they rank p2 (30),
  // p5 (25), p3 (20), p1 (10), p4 (5).
  board.rows = {{"p1", "One", 1, 10},
                {"p2", "Two", 2, 30},
                {"p3", "Three", 3, 20},
                {"p4", "Four", 4, 5},
                {"p5", "Five", 5, 25}};
  backend.AddLeaderboard(board);
  // Same name and rows but another game, so the list for game 1 must leave it out.
  LeaderboardSeed other = board;
  other.id = 4;
  other.gameId = 2;
  backend.AddLeaderboard(other);

  HttpReply list = client.Get("/player/leaderboard.php", "list", "&game_id=1");
  ASSERT_EQ(list.json["leaderboards"].size(), 1u) << list.body;
  EXPECT_EQ(list.json["leaderboards"][0]["name"], "Weekly");
  EXPECT_EQ(list.json["leaderboards"][0]["sort_order"], "desc");

  // Offset 1 skips p2 and limit 2 then takes p5 and p3. `total` still counts all five rows, and
  // rank_pos is the place on the whole board, so the first row returned has 2.
  HttpReply top = client.Get("/player/leaderboard.php", "top", "&id=3&limit=2&offset=1");
  ASSERT_TRUE(top.Ok()) << top.body;
  EXPECT_EQ(top.json["total"], 5);
  ASSERT_EQ(top.json["rows"].size(), 2u);
  EXPECT_EQ(top.json["rows"][0]["player_id"], "p5");
  EXPECT_EQ(top.json["rows"][0]["rank_pos"], 2);
  EXPECT_EQ(top.json["rows"][1]["player_id"], "p3");

  // p4 is last, so one row either side gives just p1 above it and p4 itself.
  HttpReply rank = client.Get("/player/leaderboard.php", "rank", "&id=3&player_id=p4&around=1");
  ASSERT_TRUE(rank.Ok()) << rank.body;
  EXPECT_EQ(rank.json["player"]["rank_pos"], 5);
  ASSERT_EQ(rank.json["surrounding"].size(), 2u) << "nothing below the last";
  EXPECT_EQ(rank.json["surrounding"][0]["player_id"], "p1");
  // A player without a row and a board that does not exist are different errors.
  EXPECT_EQ(client.Get("/player/leaderboard.php", "rank", "&id=3&player_id=p9").Error(),
            "not_ranked");
  EXPECT_EQ(client.Get("/player/leaderboard.php", "top", "&id=9").Error(), "leaderboard_not_found");
}

TEST_F(BackendSocialTest, AQueuePairsTwoPlayersWhoTakeTurnsAndSeeEachMoveOnce) {
  HttpReply waiting = Post(ann, "mp_queue_join", {{"game_id", 7}});
  EXPECT_EQ(waiting.json["status"], "queued") << waiting.body;
  EXPECT_EQ(Get(ann, "mp_queue_status", "&game_id=7").json["status"], "queued");
  EXPECT_EQ(Get(bob, "mp_queue_status", "&game_id=7").json["status"], "not_queued");
  // Ann is already waiting for game 7, so bob's join makes the match at once and his reply carries
  // its id.
  HttpReply matched = Post(bob, "mp_queue_join", {{"game_id", 7}});
  ASSERT_EQ(matched.json["status"], "matched") << matched.body;
  const std::string matchId = matched.json["match_id"];
  // Ann's join was answered before there was a match, so she learns of it by asking for the queue
  // status.
  HttpReply status = Get(ann, "mp_queue_status", "&game_id=7");
  EXPECT_EQ(status.json["status"], "matched");
  EXPECT_EQ(status.json["match_id"], matchId);
  EXPECT_EQ(status.json["your_turn"], true) << "the one who waited moves first";
  EXPECT_EQ(Post(bob, "mp_queue_join", {{"game_id", 7}}).json["status"], "already_in_match");

  HttpReply got = Get(bob, "mp_get", "&match_id=" + matchId);
  ASSERT_TRUE(got.Ok()) << got.body;
  // The player who waited becomes player_a, which is why is_player_a is false for bob.
  EXPECT_EQ(got.json["match"]["player_a"], ann.playerId);
  EXPECT_EQ(got.json["opponent_id"], ann.playerId);
  EXPECT_EQ(got.json["is_player_a"], false);
  EXPECT_EQ(Get(ann, "mp_active", "&game_id=7").json["match"]["id"], matchId);
  // Active matches are looked up per game. Having none is a null match, not an error.
  EXPECT_TRUE(Get(ann, "mp_active", "&game_id=8").json["match"].is_null());

  json move = {{"input", {{"striker_pos", 0.5}, {"angle", 90}, {"force", 1}}},
               {"result", {{"score_delta", 2}}}};
  // The refused move must not use up a turn: ann's move after it takes the turn number from 1 to
  // 2.
  EXPECT_EQ(Post(bob, "mp_move", {{"match_id", matchId}, {"move", move}}).Error(), "not_your_turn");
  HttpReply moved = Post(ann, "mp_move", {{"match_id", matchId}, {"move", move}});
  EXPECT_EQ(moved.json["next_turn"], bob.playerId) << moved.body;
  EXPECT_EQ(moved.json["turn_number"], 2);
  EXPECT_EQ(moved.json["your_turn"], false);

  // A poll hands over the opponent's moves not yet delivered, each a single time. Repeating it
  // gives an empty list, and ann does not get her own move back.
  HttpReply poll = Get(bob, "mp_poll", "&match_id=" + matchId);
  ASSERT_EQ(poll.json["moves"].size(), 1u) << poll.body;
  EXPECT_EQ(poll.json["moves"][0]["input"]["angle"], 90);
  EXPECT_EQ(poll.json["moves"][0]["from_player"], ann.playerId);
  EXPECT_EQ(poll.json["match"]["your_turn"], true);
  EXPECT_TRUE(Get(bob, "mp_poll", "&match_id=" + matchId).json["moves"].empty()) << "once";
  EXPECT_TRUE(Get(ann, "mp_poll", "&match_id=" + matchId).json["moves"].empty()) << "not mine";

  // The result is seen from the caller's side: bob sends "win", so bob is the winner. Ann finds
  // out with her next poll.
  EXPECT_TRUE(Post(bob, "mp_end", {{"match_id", matchId}, {"result", "win"}}).Ok());
  HttpReply ended = Get(ann, "mp_poll", "&match_id=" + matchId);
  EXPECT_EQ(ended.json["match"]["status"], "finished");
  EXPECT_EQ(ended.json["match"]["winner"], bob.playerId);
  // The same move was accepted earlier; now the finished match refuses it.
  EXPECT_EQ(Post(ann, "mp_move", {{"match_id", matchId}, {"move", move}}).Error(),
            "match_not_active");
  EXPECT_EQ(Get(ann, "mp_get", "&match_id=m999").Error(), "match_not_found");
}

TEST_F(BackendSocialTest, AbandonHandsTheWinToTheOpponentAndLeavingEmptiesTheQueue) {
  Post(ann, "mp_queue_join", {{"game_id", 1}});
  EXPECT_EQ(Post(ann, "mp_queue_leave", {{"game_id", 1}}).json["status"], "left");
  // Had ann's entry survived her leaving, bob would be matched here instead of queued.
  EXPECT_EQ(Post(bob, "mp_queue_join", {{"game_id", 1}}).json["status"], "queued");
  // Now bob is the one waiting, so ann's join is matched and already has the match_id.
  const std::string matchId = Post(ann, "mp_queue_join", {{"game_id", 1}}).json["match_id"];
  EXPECT_TRUE(Post(ann, "mp_abandon", {{"match_id", matchId}}).Ok());
  std::optional<StoredMatch> match = backend.Match(matchId);
  // Stops the test here if there is no such match, because the lines below dereference the
  // optional.
  ASSERT_TRUE(match);
  EXPECT_EQ(match->status, "abandoned");
  EXPECT_EQ(match->winner, bob.playerId);
}

TEST_F(BackendSocialTest, VorlaneExchangesGemsOfASeededAddressForCoins) {
  // Seeded with capitals and a trailing blank, then looked up in lower case without it: both
  // spellings must lead to the same balance.
  backend.SetVorlaneBalance("Ann@Example.com ", 30);
  const std::string identity = "&session_token=" + ann.sessionToken + "&player_id=" + ann.playerId;
  HttpReply balance =
      client.Get(kPlayerApi, "vorlane_balance", "&email=ann@example.com" + identity);
  EXPECT_EQ(balance.json["balance"], 30) << balance.body;
  EXPECT_EQ(client.Get(kPlayerApi, "vorlane_balance", "&email=zed@example.com" + identity).Error(),
            "unknown_email");
  json exchange = {{"session_token", ann.sessionToken},
                   {"player_id", ann.playerId},
                   {"email", "ann@example.com"},
                   {"gems_amount", 12}};
  HttpReply exchanged = client.Post(kPlayerApi, "vorlane_exchange", exchange);
  ASSERT_TRUE(exchanged.Ok()) << exchanged.body;
  // Each gem brings 10 coins, so 12 gems give 120, and 30 - 12 leaves 18 gems.
  EXPECT_EQ(exchanged.json["coins_earned"], 120);
  EXPECT_EQ(exchanged.json["gems_balance"], 18);
  EXPECT_EQ(exchanged.json["coins_balance"], 120);
  EXPECT_EQ(backend.Player(ann.playerId)->coins, 120);
  // One more than the 18 gems left, the smallest amount that must be refused.
  exchange["gems_amount"] = 19;
  EXPECT_EQ(client.Post(kPlayerApi, "vorlane_exchange", exchange).Error(), "insufficient_gems");
  // Bob's session with ann's player id. The amount is still 19, so the answer also shows that the
  // session is checked before the balance.
  exchange["session_token"] = bob.sessionToken;
  EXPECT_EQ(client.Post(kPlayerApi, "vorlane_exchange", exchange).Error(), "invalid_session");
  // Neither refused exchange took gems.
  EXPECT_EQ(backend.VorlaneBalance("ann@example.com"), 18);
}

TEST_F(BackendSocialTest, AHeldRequestWaitsForItsReleaseAndIsAnsweredWithTheStateThen) {
  backend.SetFault("friends_list", Fault::Hold());
  HttpReply held;
  // The thread writes `held`, so the test must not read it before join() returns.
  std::thread caller([&] { held = Get(ann, "friends_list"); });
  // Waits until the backend really holds the request. Releasing earlier would find nothing to let
  // go, and the caller would then stay held and join() would hang.
  while (backend.HeldCount("friends_list") == 0)
    std::this_thread::yield();
  EXPECT_EQ(backend.HeldCount(), 1);
  EXPECT_EQ(backend.Requests().back().replyStatus, 0) << "not answered";
  // A request of another action goes by.
  EXPECT_TRUE(Post(ann, "friend_request", {{"to_player_id", bob.playerId}}).Ok());
  // The friendship is made while ann's list request is held. It appears in the late reply, so the
  // answer is worked out at the release and not on arrival.
  Post(bob, "friend_accept", {{"from_player_id", ann.playerId}});
  EXPECT_EQ(backend.Release("friends_list"), 1);
  EXPECT_EQ(backend.HeldCount(), 0) << "counted off at the release, not when it is answered";
  caller.join();
  ASSERT_TRUE(held.Ok()) << held.body;
  EXPECT_EQ(held.json["friends"].size(), 1u) << "the answer is made when released";
  EXPECT_EQ(backend.HeldCount(), 0);

  // Stop releases every hold.
  std::thread second([&] { held = Get(ann, "friends_list"); });
  // The fault's `times` is still -1, so it applies to this second request as well and the count
  // rises again.
  while (backend.HeldCount("friends_list") == 0)
    std::this_thread::yield();
  // Has to come before join(): the thread is waiting for a reply that comes only once the hold is
  // released.
  backend.Stop();
  second.join();
  // A request let go by Stop still gets its normal answer instead of a dropped connection.
  EXPECT_TRUE(held.Ok());
}

}  // namespace
}  // namespace kvtest
