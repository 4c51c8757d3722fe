// The turn-based match module against the loopback backend, with the opponent as a second
// account: the queue, reading a match, moves, the poll on the host's ticks, and the match's end.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/multiplayer/multiplayer_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::MatchInfo;
using PlovanSDK::MatchMove;
using PlovanSDK::MultiplayerModule;
using PlovanSDK::QueueStatusResult;
using Text = std::optional<std::string>;

// Plays turn-based matches between the module under test and a second account that posts straight
// to the backend. NewMatch pairs the two and loads CurrentMatch, OpponentMoves changes the match
// behind the module's back, and StartPolling with Advance makes the module find out and raise its
// events. CurrentMatch is the state that GetMatch, SubmitMove and the poll share, so many tests
// check who may change it and when. Faults on single actions stand for refused, broken, oversized
// or late replies.
constexpr int kGame = 7;

class MatchTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    Start();
    other_ = Other();
    // Subscribed before a test adds its own handlers, so moves_ records deliveries independently
    // of them.
    mp().OnMoveReceived.Subscribe([this](const MatchMove& move) { moves_.push_back(move); });
  }

  MultiplayerModule& mp() { return MultiplayerModule::Instance(); }
  int Polls() { return backend_.RequestCount("mp_poll"); }

  // Both halves start as "no callback", because two empty values are a real answer: still queued.
  // An id alone means matched, and an error alone means the join failed.
  std::pair<Text, Text> Join() {
    std::pair<Text, Text> got{"no callback", "no callback"};
    EXPECT_TRUE(Run(mp().JoinQueue(kGame, [&](const Text& matchId, const Text& error) {
      got = {matchId, error};
    })));
    return got;
  }
  // A match with the opponent, who waited first and so moves first; read into CurrentMatch.
  std::string NewMatch() {
    // The opponent has to be waiting first. Then the player's Join is matched at once, and the
    // opening turn is the opponent's, which OpponentMoves relies on.
    EXPECT_EQ(OtherPost(other_, "mp_queue_join", {{"game_id", kGame}}).json["status"], "queued");
    const Text matchId = Join().first;
    EXPECT_TRUE(matchId.has_value());
    // Reading the match fills CurrentMatch, which the submit and poll tests then watch for
    // updates.
    EXPECT_TRUE(Run(mp().GetMatch(matchId.value_or(""), nullptr)));
    return matchId.value_or("");
  }
  // The move goes to the backend as the other account, so the module learns of it only from a
  // later reply. It must be the opponent's turn, or the backend refuses and the check below fails.
  void OpponentMoves(const std::string& matchId, double angle) {
    const nlohmann::json move = {{"input", {{"striker_pos", 0.25}, {"angle", angle}, {"force", 2}}},
                                 {"result", {{"score_delta", 1}}}};
    const kvtest::HttpReply reply =
        OtherPost(other_, "mp_move", {{"match_id", matchId}, {"move", move}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
  }

  kvtest::Account other_;
  std::vector<MatchMove> moves_;
};

TEST_F(MatchTest, JoinQueuesThenIsMatchedAndGetMatchMergesTheOpponent) {
  // Here the player queues first, the reverse of NewMatch, and is therefore player A with the
  // first turn.
  const auto queued = Join();
  EXPECT_EQ(queued, std::make_pair(Text(), Text())) << "still queued: neither id nor error";
  const nlohmann::ordered_json body =
      nlohmann::ordered_json::parse(backend_.RequestsFor("mp_queue_join")[0].body);
  EXPECT_TRUE(body["game_id"].is_number()) << body.dump();

  const kvtest::HttpReply other = OtherPost(other_, "mp_queue_join", {{"game_id", kGame}});
  ASSERT_EQ(other.json["status"], "matched") << other.body;
  const std::string matchId = other.json["match_id"];
  std::optional<QueueStatusResult> status;
  ASSERT_TRUE(Run(mp().PollQueueStatus(kGame, [&](const QueueStatusResult& s) { status = s; })));
  EXPECT_EQ(status->status, "matched");
  EXPECT_EQ(status->matchId, matchId);
  EXPECT_TRUE(status->yourTurn);
  EXPECT_EQ(Join(), std::make_pair(Text(matchId), Text())) << "already in the match";

  std::optional<MatchInfo> info;
  ASSERT_TRUE(Run(mp().GetMatch(
      matchId, [&](const std::optional<MatchInfo>& match, const Text&) { info = match; })));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->id, matchId);
  EXPECT_EQ(info->game_id, kGame);
  EXPECT_EQ(info->opponent_id, other_.playerId);
  EXPECT_TRUE(info->is_player_a);
  EXPECT_TRUE(info->your_turn);
  EXPECT_EQ(info->status, "active");
  ASSERT_TRUE(mp().CurrentMatch.has_value());
  EXPECT_EQ(mp().CurrentMatch->opponent_id, other_.playerId);

  std::optional<MatchInfo> active{MatchInfo{}};
  // A marker: had GetActiveMatch written to CurrentMatch, the status would read "active" again.
  mp().CurrentMatch->status = "kept";
  ASSERT_TRUE(
      Run(mp().GetActiveMatch(kGame, [&](const std::optional<MatchInfo>& m) { active = m; })));
  ASSERT_TRUE(active.has_value());
  EXPECT_EQ(active->id, matchId);
  EXPECT_EQ(active->opponent_id, "") << "the opponent members keep their defaults";
  EXPECT_EQ(mp().CurrentMatch->status, "kept") << "the active match leaves CurrentMatch alone";
  // The variable still holds the match from the call before, so finding it empty shows that the
  // callback ran and passed nothing.
  ASSERT_TRUE(
      Run(mp().GetActiveMatch(kGame + 1, [&](const std::optional<MatchInfo>& m) { active = m; })));
  EXPECT_FALSE(active.has_value()) << "\"match\": null";

  int left = 0;
  ASSERT_TRUE(Run(mp().LeaveQueue(kGame, [&] { ++left; })));
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(
      nlohmann::ordered_json::parse(backend_.RequestsFor("mp_queue_leave")[0].body)["game_id"]
          .is_number());
}

// Time since StartPolling runs 0.25, 0.5, 1.75, 2.0 and 3.5 s. Polls fall at 0.5, 2.0 and 3.5 s: a
// short first delay, then 1.5 s between polls.
TEST_F(MatchTest, PollsAtHalfASecondThenEveryIntervalAndRaisesTheOpponentsMoves) {
  const std::string matchId = NewMatch();
  mp().StartPolling(matchId);
  Advance(0.25);
  EXPECT_EQ(Polls(), 0);
  Advance(0.25);
  EXPECT_EQ(Polls(), 1) << "at 0.5 s";
  Advance(1.25);
  EXPECT_EQ(Polls(), 1);
  Advance(0.25);
  EXPECT_EQ(Polls(), 2) << "at 2.0 s";
  Advance(1.5);
  EXPECT_EQ(Polls(), 3) << "at 3.5 s";
  EXPECT_EQ(backend_.RequestsFor("mp_poll").back().Query("match_id"), matchId);

  OpponentMoves(matchId, 45);
  // This reaches 5.0 s, the first poll after the opponent's move, which both delivers the move and
  // refreshes the turn in CurrentMatch.
  Advance(1.5);
  ASSERT_EQ(moves_.size(), 1u);
  EXPECT_EQ(moves_[0].from_player, other_.playerId);
  ASSERT_TRUE(moves_[0].input.has_value());
  EXPECT_EQ(moves_[0].input->angle, 45);
  ASSERT_TRUE(moves_[0].result.has_value());
  EXPECT_EQ(moves_[0].result->score_delta, 1);
  EXPECT_TRUE(mp().CurrentMatch->your_turn) << "the poll brought the turn";
  // The match opens on turn 1, and the opponent's move takes it to 2.
  EXPECT_EQ(mp().CurrentMatch->turn_number, 2);
  Advance(1.5);
  EXPECT_EQ(moves_.size(), 1u) << "the backend hands each move over once";
}

TEST_F(MatchTest, AFailingMoveSubscriberLetsTheNextMoveThrough) {
  const std::string matchId = NewMatch();
  // The backend enforces turns, so the player's own move has to come between the opponent's two.
  // Both opponent moves then wait for the single poll at 0.5 s.
  OpponentMoves(matchId, 10);
  ASSERT_TRUE(Run(mp().SubmitMove(matchId, {{"input", {{"angle", 1}}}}, nullptr)));
  OpponentMoves(matchId, 20);
  // Throws for angle 10 only, the first move delivered. Two entries in moves_ therefore mean that
  // the loop caught the exception and went on to angle 20.
  mp().OnMoveReceived.Subscribe([](const MatchMove& move) {
    if (move.input && move.input->angle == 10) throw std::runtime_error("move handler broke");
  });
  mp().StartPolling(matchId);
  Advance(0.5);
  ASSERT_EQ(moves_.size(), 2u);
  EXPECT_EQ(logs_.CountExact("[MP] OnMoveReceived threw: move handler broke"), 1) << logs_.Dump();
}

TEST_F(MatchTest, SubmitMoveSendsTheValueAsWrittenAndUpdatesOnlyItsOwnMatch) {
  const std::string matchId = NewMatch();
  // Hands the turn to the player on the backend while CurrentMatch, not polled since, still shows
  // the opponent's. The submit below goes through all the same.
  OpponentMoves(matchId, 30);
  // The keys are deliberately not in alphabetical order: "result" comes before "input". Passing
  // the move through a sorting JSON type would swap them and break the dump comparison.
  const nlohmann::ordered_json move = {{"result", {{"foul", true}}}, {"input", {{"force", 0.5}}}};
  std::pair<bool, Text> got;
  ASSERT_TRUE(Run(mp().SubmitMove(matchId, move, [&](bool ok, const Text& e) { got = {ok, e}; })));
  EXPECT_EQ(got, std::make_pair(true, Text()));
  const nlohmann::ordered_json sent =
      nlohmann::ordered_json::parse(backend_.RequestsFor("mp_move").back().body);
  EXPECT_EQ(sent["move"].dump(), move.dump());
  EXPECT_EQ(sent.begin().key(), "match_id");
  EXPECT_EQ(mp().CurrentMatch->current_turn, other_.playerId);
  // Turn 1 was the opponent's and turn 2 the player's, so the reply to this move brings turn 3 and
  // the opponent's id.
  EXPECT_EQ(mp().CurrentMatch->turn_number, 3);
  EXPECT_FALSE(mp().CurrentMatch->your_turn);

  // The turn has passed on, so the same move is now refused, and the backend's error text arrives
  // unchanged.
  ASSERT_TRUE(Run(mp().SubmitMove(matchId, move, [&](bool ok, const Text& e) { got = {ok, e}; })));
  EXPECT_EQ(got, std::make_pair(false, Text("not_your_turn")));

  // A move of another match reports its outcome but leaves the current match alone.
  backend_.SetFault("mp_move",
                    kvtest::Fault::Status(200, R"({"ok":true,"turn_number":9,"next_turn":"x"})"));
  // The faked reply claims turn 9 for another match id, while CurrentMatch has to stay at turn 3.
  ASSERT_TRUE(Run(mp().SubmitMove("m-other", move, [&](bool ok, const Text& e) {
    got = {ok, e};
  })));
  EXPECT_EQ(got, std::make_pair(true, Text()));
  EXPECT_EQ(mp().CurrentMatch->turn_number, 3);
  // The faked reply is still in force, so the submit succeeds although it is not the player's
  // turn. It must neither need a current match nor create one.
  mp().CurrentMatch.reset();
  ASSERT_TRUE(Run(mp().SubmitMove(matchId, move, [&](bool ok, const Text& e) { got = {ok, e}; })));
  EXPECT_EQ(got, std::make_pair(true, Text())) << "without a current match: the outcome only";
  EXPECT_FALSE(mp().CurrentMatch.has_value());
}

TEST_F(MatchTest, AFinishedMatchStopsThePollingBeforeItsEndIsRaised) {
  const std::string matchId = NewMatch();
  std::vector<std::optional<MatchInfo>> ended;
  // The handler checks the order from inside the event. If the module stopped polling after
  // raising it, the restart made here would be lost and the last check would fail.
  mp().OnMatchEnded.Subscribe([&](const std::optional<MatchInfo>& match) {
    ended.push_back(match);
    EXPECT_FALSE(mp().IsPolling()) << "stopped before the event";
    mp().StartPolling(matchId);  // a subscriber that starts again is not undone
  });
  mp().StartPolling(matchId);
  // The result is given from the sender's side: a loss posted by the opponent makes the player the
  // winner.
  EXPECT_TRUE(OtherPost(other_, "mp_end", {{"match_id", matchId}, {"result", "loss"}}).Ok());
  Advance(0.5);
  ASSERT_EQ(ended.size(), 1u);
  ASSERT_TRUE(ended[0].has_value());
  EXPECT_EQ(ended[0]->status, "finished");
  EXPECT_EQ(ended[0]->winner, Me().playerId);
  EXPECT_TRUE(mp().IsPolling());
}

TEST_F(MatchTest, AnAbandonedMatchRaisesTheOpponentsLeaving) {
  const std::string matchId = NewMatch();
  std::vector<std::string> abandoned;
  mp().OnOpponentAbandoned.Subscribe([&](const std::string& id) { abandoned.push_back(id); });
  mp().StartPolling(matchId);
  EXPECT_TRUE(OtherPost(other_, "mp_abandon", {{"match_id", matchId}}).Ok());
  Advance(0.5);
  EXPECT_EQ(abandoned, std::vector<std::string>{matchId});
  EXPECT_FALSE(mp().IsPolling());
  // Polls at 2.0 and 3.5 s would fall in this span, so a count still at 1 shows that polling has
  // really stopped.
  Advance(3.0);
  EXPECT_EQ(Polls(), 1);
}

TEST_F(MatchTest, AFailingEndSubscriberGivesThePollsWarning) {
  const std::string matchId = NewMatch();
  // The exception leaves the event and is caught by the poll's own handling, so it is logged under
  // the same prefix as an unreadable reply.
  mp().OnMatchEnded.Subscribe(
      [](const std::optional<MatchInfo>&) { throw std::runtime_error("end handler broke"); });
  mp().StartPolling(matchId);
  OtherPost(other_, "mp_end", {{"match_id", matchId}, {"result", "win"}});
  Advance(0.5);
  EXPECT_EQ(logs_.CountExact("[MP] Poll parse error: end handler broke"), 1) << logs_.Dump();
  backend_.SetFault("mp_poll", kvtest::Fault::Garbage());
  // The finished match stopped the polling even though its handler threw, so it has to be started
  // again to fetch the garbage reply.
  mp().StartPolling(matchId);
  Advance(0.5);
  EXPECT_EQ(logs_.Count("[MP] Poll parse error: "), 2);
}

// A JSON body's error text is used even with status 400. A body that is not JSON, or a refusal
// without a text, gives "Failed".
TEST_F(MatchTest, JoinReadsItsReplyWhateverTheStatus) {
  backend_.SetFault("mp_queue_join",
                    kvtest::Fault::Status(400, R"({"ok":false,"error":"queue_closed"})"));
  EXPECT_EQ(Join(), std::make_pair(Text(), Text("queue_closed")));
  backend_.SetFault("mp_queue_join", kvtest::Fault::Status(400, "<html>Bad Request</html>"));
  EXPECT_EQ(Join(), std::make_pair(Text(), Text("Failed")));
  backend_.SetFault("mp_queue_join", kvtest::Fault::Status(200, R"({"ok":false})"));
  EXPECT_EQ(Join(), std::make_pair(Text(), Text("Failed")));

  // With no reply at all, the callback still runs and gets a result whose status is "error", so a
  // caller need not handle a missing one.
  backend_.SetFault("mp_queue_status", kvtest::Fault::Drop());
  std::optional<QueueStatusResult> status;
  ASSERT_TRUE(Run(mp().PollQueueStatus(kGame, [&](const QueueStatusResult& s) { status = s; })));
  EXPECT_EQ(status->status, "error");
  EXPECT_EQ(status->waitSecs, 0);
}

TEST_F(MatchTest, EndAndAbandonStopThePollingWhateverTheOutcome) {
  const std::string matchId = NewMatch();
  mp().StartPolling(matchId);
  // The backend refuses the end, so the callback gets false, yet polling stops anyway. A caller
  // that wants to go on after a refusal has to start it again.
  backend_.SetFault("mp_end", kvtest::Fault::Refuse("not_allowed"));
  std::optional<bool> ended;
  ASSERT_TRUE(Run(mp().EndMatch(matchId, "win", [&](bool ok) { ended = ok; })));
  EXPECT_EQ(ended, false);
  EXPECT_FALSE(mp().IsPolling());

  // The refusal would otherwise answer the second EndMatch too, and the match would never get its
  // winner.
  backend_.ClearFaults();
  mp().StartPolling(matchId);
  ASSERT_TRUE(Run(mp().EndMatch(matchId, "win", [&](bool ok) { ended = ok; })));
  EXPECT_EQ(ended, true);
  EXPECT_EQ(backend_.Match(matchId)->winner, Me().playerId);

  mp().StartPolling(matchId);
  int done = 0;
  backend_.SetFault("mp_abandon", kvtest::Fault::Status(500));
  // The callback takes no outcome, so a 500 looks like success to the caller; it runs once either
  // way.
  ASSERT_TRUE(Run(mp().AbandonMatch(matchId, [&] { ++done; })));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(mp().IsPolling());
}

TEST_F(MatchTest, TheRepliesNobodyReadsAreCappedSmall) {
  const std::string matchId = NewMatch();
  int done = 0;
  // This is 65,537 bytes, one more than the cap of 65,536, so an off-by-one in the limit would
  // show here.
  backend_.SetFault("mp_queue_leave", kvtest::Fault::Huge((64u << 10) + 1));
  ASSERT_TRUE(Run(mp().LeaveQueue(kGame, [&] { ++done; })));
  // This reply never finishes by itself, so the call can complete only because the cap cuts it off
  // while it is still arriving.
  backend_.SetFault("mp_abandon", kvtest::Fault::Endless());
  ASSERT_TRUE(Run(mp().AbandonMatch(matchId, [&] { ++done; })));
  EXPECT_EQ(done, 2);
  EXPECT_EQ(logs_.Count("failed: reply too large (more than 65536 bytes)"), 2) << logs_.Dump();
}

TEST_F(MatchTest, ALateFinishOfAnEarlierMatchLeavesTheNextOnePolled) {
  const std::string first = NewMatch();
  std::vector<std::optional<MatchInfo>> ended;
  mp().OnMatchEnded.Subscribe([&](const std::optional<MatchInfo>& m) { ended.push_back(m); });
  // Only the first poll is held back; the polls of the second match are answered normally.
  backend_.SetFault("mp_poll", kvtest::Fault::Hold().Times(1));
  mp().StartPolling(first);
  Advance(0.5);
  // The poll must have reached the backend before the match ends and the next one starts, or there
  // would be no late reply to test.
  ASSERT_TRUE(AwaitHeld("mp_poll"));
  // The first match has to end before NewMatch, since joining while it is active returns that same
  // match.
  OtherPost(other_, "mp_end", {{"match_id", first}, {"result", "win"}});

  const std::string second = NewMatch();
  ASSERT_NE(second, first);
  mp().StartPolling(second);
  // The reply for the first match now arrives while the second is both current and polled. It must
  // neither stop that polling nor mark the second match finished.
  backend_.Release("mp_poll");
  Settle();

  ASSERT_EQ(ended.size(), 1u) << "the late reply's end still goes out";
  EXPECT_FALSE(ended[0].has_value()) << "but without the current match, which is another";
  EXPECT_TRUE(mp().IsPolling());
  EXPECT_EQ(mp().CurrentMatch->id, second);
  EXPECT_EQ(mp().CurrentMatch->status, "active");
  Advance(0.5);
  // Another half second brings the second match's own first poll, which shows that its schedule
  // survived the late reply.
  EXPECT_EQ(backend_.RequestsFor("mp_poll").back().Query("match_id"), second);
}

}  // namespace
}  // namespace sdktest
