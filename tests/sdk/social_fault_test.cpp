// The social, match and currency modules under each backend fault, one action per module, and a
// start-up that leaves all of them silent.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "sdk/chat/chat_module.h"
#include "sdk/core/core.h"
#include "sdk/friends/friends_module.h"
#include "sdk/leaderboard/leaderboard_module.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/vorlane/vorlane_module.h"
#include "tests/sdk/social_fixture.h"

namespace sdktest {
namespace {

using namespace PlovanSDK;

// What one action's callback received, as text, or "" while it has not been called.
struct Outcome {
  // Each callback rebuilds the whole struct from out.calls + 1, so the count adds up while the
  // other two fields hold the latest call only. A second callback therefore shows as calls == 2
  // and cannot hide behind an unchanged error.
  int calls = 0;
  bool answered = false;  // the action's own success
  std::string error;
};

// One action per module, started with a callback that records its outcome.
struct ModuleAction {
  const char* action;  // the backend action it sends
  // The callback made here keeps a reference to the Outcome, which must live until the routine has
  // ended.
  std::function<platform::Routine(Outcome&)> start;
};

// Built once, on the first call, so references into the vector stay valid for the whole program.
// The order is part of the table below: entry i here is checked against errors[i] of each fault,
// so a new action needs a new text at the same place in every row.
const std::vector<ModuleAction>& Actions() {
  static const std::vector<ModuleAction> actions = {
      {"friends_list",
       [](Outcome& out) {
         return FriendsModule::Instance().GetFriends(
             [&out](const std::optional<std::vector<FriendInfo>>& list, const std::string& e) {
               out = {out.calls + 1, list.has_value(), e};
             });
       }},
      {"chat_send",
       [](Outcome& out) {
         return ChatModule::Instance().Send("100001", "hello",
                                            [&out](bool ok, const std::string& e) {
                                              out = {out.calls + 1, ok, e};
                                            });
       }},
      {"messages",
       [](Outcome& out) {
         return MessagingModule::Instance().FetchMessages(
             [&out](const std::optional<std::vector<SDKMessage>>& list, const std::string& e) {
               out = {out.calls + 1, list.has_value(), e};
             });
       }},
      {"top",
       [](Outcome& out) {
         return LeaderboardModule::Instance().GetTop(
             1, [&out](const std::optional<LeaderboardResult>& result, const std::string& e) {
               out = {out.calls + 1, result.has_value(), e};
             });
       }},
      {"mp_queue_join",
       [](Outcome& out) {
         // The first argument is ignored: joining counts as answered when no error came, whatever
         // else the callback was given. An absent error is stored as "" so that it compares like
         // the errors of the other actions.
         return MultiplayerModule::Instance().JoinQueue(
             3, [&out](const std::optional<std::string>&, const std::optional<std::string>& e) {
               out = {out.calls + 1, !e.has_value(), e.value_or("")};
             });
       }},
      {"vorlane_balance",
       [](Outcome& out) {
         // An int has no empty state, so success can only be read from the error text here.
         return VorlaneModule::Instance().GetBalance([&out](int, const std::string& e) {
           out = {out.calls + 1, e.empty(), e};
         });
       }},
  };
  return actions;
}

struct FaultCase {
  const char* name;
  std::function<kvtest::Fault()> fault;
  // The error each action's callback gets, in the order of Actions(); "*" is the transport's
  // or the reader's own text (not empty, not a fixed one); "" is success.
  std::vector<std::string> errors;
  // True when the backend keeps the request until it is released. The test then has to move the
  // clock past the time-out itself.
  bool held;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.name;
}

// Read a row by position: in "status 500" the fifth text, "server_error", belongs to
// mp_queue_join, the fifth of Actions(). The slow row expects success although its answers take
// 150 ms, because Settle steps with a dt of 0 while they are in flight and no time-out can run
// down.
const FaultCase kFaults[] = {
    {"slow",
     [] { return kvtest::Fault::Slow(std::chrono::milliseconds(150)); },
     {"", "", "", "", "", ""},
     false},
    // Held past each action's time-out.
    {"hold",
     [] { return kvtest::Fault::Hold(); },
     {"Failed", "Failed", "Request timeout", "Request timeout", "Failed", "Request timeout"},
     true},
    {"status 500",
     [] { return kvtest::Fault::Status(500); },
     {"Failed", "Failed", "*", "*", "server_error", "*"},
     false},
    {"garbage",
     [] { return kvtest::Fault::Garbage(); },
     {"Failed", "Failed", "Failed", "*", "Failed", "*"},
     false},
    {"dropped connection",
     [] { return kvtest::Fault::Drop(); },
     {"Failed", "Failed", "*", "*", "Failed", "*"},
     false},
    // Past the reply cap: the transfer is aborted and its text is empty.
    {"endless reply",
     [] { return kvtest::Fault::Endless(); },
     {"Failed", "Failed", "reply too large", "reply too large", "Failed", "reply too large"},
     false},
    {"huge reply",
     [] { return kvtest::Fault::Huge((8u << 20) + 1); },
     {"Failed", "Failed", "reply too large", "reply too large", "Failed", "reply too large"},
     false},
};

// SdkTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SocialFaultTest : public SocialTest, public ::testing::WithParamInterface<FaultCase> {};

// All six actions run one after another in the same game under the same kind of fault, so each
// later action also shows that the earlier failures left the SDK able to send and answer.
TEST_P(SocialFaultTest, EachModuleAnswersOnceAndTheGameGoesOn) {
  const FaultCase& fault = GetParam();
  const kvtest::Account page = Other("page-device-0001");
  backend_.SetVorlaneBalance("p@example.com", 5);
  kvtest::LeaderboardSeed board;
  board.id = 1;
  backend_.AddLeaderboard(board);
  GameRun& run = NewRun();
  // The page has to be in place before AddHost starts the SDK, which is why this test builds its
  // run by hand and does not call Start().
  run.engine().FindService<platform::Device>()->SetHostPage(platform::HostPage::FromAddress(
      "https://arcade.example/#pv_pid=" + page.playerId + "&pv_tok=" + page.sessionToken +
      "&pv_email=p%40example.com"));
  run.AddHost();
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); })) << logs_.Dump();

  for (std::size_t i = 0; i < Actions().size(); ++i) {
    const ModuleAction& action = Actions()[i];
    SCOPED_TRACE(action.action);
    // Set only now, after ready, and for this one action, so start-up and the other actions are
    // served normally.
    backend_.SetFault(action.action, fault.fault());
    Outcome outcome;
    platform::Coroutine routine = run.runner().StartCoroutine(action.start(outcome));
    if (fault.held) {
      // The request must have reached the backend first. Otherwise the ten seconds below could
      // pass before it was sent and no time-out would be tested.
      ASSERT_TRUE(AwaitHeld(action.action));
      Advance(10.0);  // past every time-out of these actions
      // Release also brings the held count back down. With one request still counted as held, a
      // single new one in flight would give 1 > 1, which is false, and Settle would return before
      // its answer.
      backend_.Release(action.action);
    }
    Settle();
    ASSERT_TRUE(routine.IsDone());
    // For a held request the reply is let go after the time-out has answered, so a late reply that
    // called back again would make this 2.
    EXPECT_EQ(outcome.calls, 1);
    const std::string& expected = fault.errors[i];
    if (expected == "*") {
      EXPECT_FALSE(outcome.error.empty());
      EXPECT_NE(outcome.error, "Failed");
      EXPECT_FALSE(outcome.answered);
    } else {
      EXPECT_EQ(outcome.error, expected);
      // An empty expected text stands for success, so the slow row requires answered to be true
      // and the other fixed texts require it to be false.
      EXPECT_EQ(outcome.answered, expected.empty());
    }
    // One request for each action means that a failure is not retried behind the caller's back.
    EXPECT_EQ(backend_.RequestCount(action.action), 1);
    backend_.ClearFaults();
  }
  // Exactly one update a frame: 30 frames must add 30, no matter what the failed actions left
  // behind.
  const int before = run.frames().updates;
  run.StepFrames(30);
  EXPECT_EQ(run.frames().updates, before + 30) << "the game goes on";
  ExpectNoCredentialsInLog();
}

INSTANTIATE_TEST_SUITE_P(Faults, SocialFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // Parameter names may hold only letters, digits and underscores, and
                           // names such as "status 500" contain spaces.
                           return TestNameOf(info.param.name);
                         });

// A fixture without a parameter, since TEST_F tests cannot join the parameterized suite above.
class SocialStartupTest : public SocialTest {};

TEST_F(SocialStartupTest, TwoMinutesOfPlaySendNoneOfTheseActions) {
  GameRun& run = Start();
  const double startedAt = run.clock().Now();
  // 120 s at 1/60 s a frame is about 7200 frames, so code that runs once a frame gets its normal
  // number of chances to send something.
  Advance(120.0, 1.0 / 60.0);
  // The tolerance covers the rounding of thousands of added frame times and the small slack with
  // which Advance stops.
  EXPECT_GE(run.clock().Now() - startedAt, 120.0 - 1e-6);
  const std::map<std::string, int> counts = backend_.RequestCounts();
  for (const char* action : {"friend_request",
                             "friend_accept",
                             "friend_decline",
                             "friend_remove",
                             "friends_list",
                             "friends_pending",
                             "player_search",
                             "chat_send",
                             "chat_history",
                             "chat_unread",
                             "chat_poll",
                             "messages",
                             "mp_queue_join",
                             "mp_queue_status",
                             "mp_queue_leave",
                             "mp_get",
                             "mp_active",
                             "mp_move",
                             "mp_poll",
                             "mp_end",
                             "mp_abandon",
                             "vorlane_balance",
                             "vorlane_exchange",
                             "list",
                             "top",
                             "rank"}) {
    EXPECT_EQ(counts.count(action), 0u) << action;
  }
  // The flags also catch a poll loop that is running but has not sent its first request, which the
  // counts above would miss.
  EXPECT_FALSE(ChatModule::Instance().IsPolling());
  EXPECT_FALSE(MessagingModule::Instance().IsPolling());
  EXPECT_FALSE(MultiplayerModule::Instance().IsPolling());
}

}  // namespace
}  // namespace sdktest
