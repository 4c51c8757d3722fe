// The leaderboard module against the loopback backend: public reads with no session.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/core.h"
#include "sdk/leaderboard/leaderboard_module.h"
#include "sdk/player/player_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::LeaderboardDefinition;
using PlovanSDK::LeaderboardModule;
using PlovanSDK::LeaderboardResult;

// Seeds one board on the loopback backend, reads it through the leaderboard module and checks
// three things: the exact request target, the parsed result and the error text handed to the
// callback. A test passes Into(pair) as the callback, wraps the call in Run, and reads the pair
// only once Run has returned true. Failures are staged with SetFault on the action's name, so the
// same call can be repeated against different replies.
class LeaderboardTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    Start();
    // Seeded after Start because the third row needs the running player's id. With two rows above
    // it and three below, a rank read with two neighbours each side has to leave one row out.
    kvtest::LeaderboardSeed board;
    board.id = 3;
    board.name = "All time";
    board.rows = {{"p1", "One", 1, 50},  {"p2", "Two", 2, 40},  {Me().playerId, "Me", 1, 30},
                  {"p4", "Four", 4, 20}, {"p5", "Five", 5, 10}, {"p6", "Six", 6, 5}};
    backend_.AddLeaderboard(board);
  }

  LeaderboardModule& boards() { return LeaderboardModule::Instance(); }
  // The returned callback holds a reference to the pair, so the pair must outlive the call. Both
  // halves are overwritten on each reply, which lets one pair serve several calls in a row.
  LeaderboardModule::ResultCallback Into(
      std::pair<std::optional<LeaderboardResult>, std::string>& got) {
    return [&got](const std::optional<LeaderboardResult>& result, const std::string& error) {
      got = {result, error};
    };
  }
};

TEST_F(LeaderboardTest, TheDefaultsAskForAHundredRowsFromZeroAndTwoAround) {
  std::pair<std::optional<LeaderboardResult>, std::string> top;
  ASSERT_TRUE(Run(boards().GetTop(3, Into(top))));
  ASSERT_TRUE(top.first.has_value()) << top.second;
  EXPECT_EQ(top.first->total, 6);
  ASSERT_TRUE(top.first->rows.has_value());
  EXPECT_EQ(top.first->rows->size(), 6u);
  // Index 2 is the row seeded with Me().playerId, so this fails if the module compares rows with
  // another id or reorders them.
  EXPECT_TRUE((*top.first->rows)[2].IsMe());
  EXPECT_EQ(top.first->leaderboard->name, "All time");
  const kvtest::RecordedRequest topRequest = backend_.RequestsFor("top")[0];
  EXPECT_EQ(topRequest.target, "/player/leaderboard.php?action=top&id=3&limit=100&offset=0");
  EXPECT_FALSE(topRequest.Header("Cache-Control"));

  std::pair<std::optional<LeaderboardResult>, std::string> rank;
  ASSERT_TRUE(Run(boards().GetMyRank(3, Into(rank))));
  ASSERT_TRUE(rank.first.has_value()) << rank.second;
  EXPECT_EQ(rank.first->player->rank_pos, 3);
  // Rank 3 with around=2 covers ranks 1 to 5, so five of the six seeded rows come back.
  EXPECT_EQ(rank.first->surrounding->size(), 5u);
  EXPECT_EQ(backend_.RequestsFor("rank")[0].target,
            "/player/leaderboard.php?action=rank&id=3&player_id=" + Me().playerId + "&around=2");

  std::optional<std::vector<LeaderboardDefinition>> list;
  ASSERT_TRUE(Run(boards().GetList([&](const std::optional<std::vector<LeaderboardDefinition>>& got,
                                       const std::string&) { list = got; })));
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].id, 3);
  EXPECT_EQ(backend_.RequestsFor("list")[0].target,
            "/player/leaderboard.php?action=list&game_id=1");
  // Public reads: no session travels with any of them.
  for (const kvtest::RecordedRequest& request : backend_.Requests()) {
    // The backend has also recorded the requests made by the start-up, so other paths are skipped
    // before looking for session parameters.
    if (request.path != "/player/leaderboard.php") continue;
    EXPECT_FALSE(request.Query("session_token")) << request.target;
    EXPECT_FALSE(request.Query("device_id")) << request.target;
  }
}

TEST_F(LeaderboardTest, MyRankWithoutAPlayerIdSendsNothing) {
  PlovanSDK::PlayerModule::Instance().Logout();
  // The pair starts with a result present, so finding it empty afterwards proves that the callback
  // ran and cleared it.
  std::pair<std::optional<LeaderboardResult>, std::string> rank{LeaderboardResult{}, ""};
  ASSERT_TRUE(Run(boards().GetMyRank(3, Into(rank))));
  EXPECT_FALSE(rank.first.has_value());
  EXPECT_EQ(rank.second, "Not logged in");
  // The refusal is made locally: the error comes back through the callback without a request
  // reaching the backend.
  EXPECT_EQ(backend_.RequestCount("rank"), 0);
}

TEST_F(LeaderboardTest, FailuresHandOnTheirOwnText) {
  std::pair<std::optional<LeaderboardResult>, std::string> top;
  backend_.SetFault("top", kvtest::Fault::Garbage());
  ASSERT_TRUE(Run(boards().GetTop(3, Into(top))));
  EXPECT_FALSE(top.first.has_value());
  EXPECT_NE(top.second.find("parse error"), std::string::npos) << "the reader's message";

  backend_.SetFault("top", kvtest::Fault::Refuse("board_closed"));
  ASSERT_TRUE(Run(boards().GetTop(3, Into(top))));
  EXPECT_EQ(top.second, "board_closed");
  // The body null is valid JSON but holds no record and no error text, so the module falls back to
  // its own "Failed".
  backend_.SetFault("top", kvtest::Fault::Status(200, "null"));
  ASSERT_TRUE(Run(boards().GetTop(3, Into(top))));
  EXPECT_EQ(top.second, "Failed") << "no record";
  backend_.SetFault("top", kvtest::Fault::Drop());
  ASSERT_TRUE(Run(boards().GetTop(3, Into(top))));
  // The pair still holds "Failed" from the step before, so a non-empty text alone proves nothing;
  // the next check shows that a new text replaced it.
  EXPECT_FALSE(top.second.empty());
  EXPECT_NE(top.second, "Failed") << "the transport's text";

  // The list reply carries no error text: a refusal is "Failed" whatever it says.
  backend_.SetFault("list", kvtest::Fault::Refuse("no_such_game"));
  std::string listError;
  ASSERT_TRUE(Run(boards().GetList([&](const std::optional<std::vector<LeaderboardDefinition>>&,
                                       const std::string& error) { listError = error; })));
  EXPECT_EQ(listError, "Failed");
}

}  // namespace
}  // namespace sdktest
