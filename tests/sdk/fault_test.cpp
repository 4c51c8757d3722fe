// Start-up with each backend fault: the warning the player module gives, the stored session
// left as it was, ready raised all the same, and the game loop going on.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/game_object.h"
#include "platform/net/http_client.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/time/time_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using PlovanSDK::Core;
using PlovanSDK::PlayerModule;

// Runs start-up against a backend that fails in a chosen way and checks that ready is still raised
// once, that no session is lost and that frames go on. The parameterized tests take each fault in
// turn and aim it at one step: the registration, the load of a stored session or the server clock.
// Two further tests use a server that hangs, to measure the time-outs in sequence and to end a
// routine during its request. A fault must be set before the host is added, because start-up sends
// its requests from then on.
struct FaultCase {
  const char* name;
  // A function, not a value, so each test makes its own fault from the shared table.
  std::function<kvtest::Fault()> fault;
  // The transport fails: the register warning is given, with this text when not empty.
  bool transportFails;
  const char* transportText;
  // Only a time-out ends the request: the manual clock must pass it.
  bool needsTimeOut;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.name;
}

// Garbage and a refusal count as transport successes, since a complete reply does arrive. The huge
// reply is (8 << 20) + 1 = 8388609 bytes, a single byte over the cap.
const FaultCase kFaults[] = {
    {"slow past the time-out", [] { return kvtest::Fault::Slow(std::chrono::milliseconds(3000)); },
     true, "Request timeout", true},
    {"status 500", [] { return kvtest::Fault::Status(500); }, true, "", false},
    {"garbage", [] { return kvtest::Fault::Garbage(); }, false, "", false},
    {"dropped connection", [] { return kvtest::Fault::Drop(); }, true, "", false},
    {"ok false", [] { return kvtest::Fault::Refuse("server_busy", "BUSY"); }, false, "", false},
    // Read only up to the default cap of 8 MiB, then aborted.
    {"endless reply", [] { return kvtest::Fault::Endless(); }, true, "reply too large", false},
    {"huge reply", [] { return kvtest::Fault::Huge((8u << 20) + 1); }, true, "reply too large",
     false},
};

class FaultTest : public SdkTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // Steps until ready; with a slow fault the clock moves while the request hangs, so its
  // time-out passes.
  bool ReachReady(GameRun& run) {
    const FaultCase& fault = GetParam();
    // At 0.1 s a step, the registration's 4 s time-out passes in about 40 steps. The other faults
    // end by themselves and run at the normal frame length.
    return run.StepUntil([] { return Core::IsReady(); }, fault.needsTimeOut ? 0.1 : 1.0 / 60.0,
                         fault.needsTimeOut);
  }

  // The game goes on: frames keep coming and components keep updating.
  void ExpectGameRunning(GameRun& run) {
    const int before = run.frames().updates;
    run.StepFrames(30);
    EXPECT_EQ(run.frames().updates, before + 30);
  }
};

TEST_P(FaultTest, FirstStartRegisterFault) {
  const FaultCase& fault = GetParam();
  backend_.SetFault("/player/api.php", "register", fault.fault());
  GameRun& run = NewRun();
  run.AddHost();
  ASSERT_TRUE(ReachReady(run)) << logs_.Dump();

  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);
  const int warnings = logs_.Count("[Player] Register failed: ");
  if (fault.transportFails) {
    ASSERT_EQ(warnings, 1) << logs_.Dump();
    for (const platform::LogMessage& line : logs_.Lines()) {
      // rfind with position 0 matches only at the start of the line, so this skips lines that do
      // not begin with the warning.
      if (line.text.rfind("[Player] Register failed: ", 0) != 0) continue;
      EXPECT_EQ(line.level, platform::LogLevel::Warning);
      const std::string transport =
          line.text.substr(std::string("[Player] Register failed: ").size());
      EXPECT_FALSE(transport.empty());
      // Rows with an empty expected text only require that some reason is given, as its wording is
      // not fixed.
      if (*fault.transportText != '\0') {
        EXPECT_EQ(transport, fault.transportText);
      }
    }
  } else {
    EXPECT_EQ(warnings, 0) << "an unreadable or refused reply ends without a log";
  }
  EXPECT_EQ(StoredToken(), "");
  EXPECT_FALSE(PlayerModule::Instance().IsSignedIn());
  // With no player the id is empty, which leaves two spaces before the bar.
  EXPECT_EQ(logs_.CountExact("[PlovanSDK] Ready \u2014 Player:  | Coins: 0 | Level: 1"), 1);
  ExpectGameRunning(run);
  ExpectNoCredentialsInLog();
}

TEST_P(FaultTest, LaterStartLoadFaultKeepsTheStoredSession) {
  const FaultCase& fault = GetParam();
  // The first run has no fault, so it registers and stores a session for the second run to load.
  StartGame();
  const std::string playerId = PlayerModule::Instance().PlayerId();
  const std::string token = StoredToken();
  ASSERT_FALSE(token.empty());
  EndRun();

  backend_.SetFault("/player/api.php", "load", fault.fault());
  GameRun& run = NewRun();
  run.AddHost();
  ASSERT_TRUE(ReachReady(run)) << logs_.Dump();

  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(backend_.RequestCount("load"), 1);
  // The one registration counted is the first run's. Registering again after a failed load would
  // give the player a new account in place of the stored one.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1)
      << "a failed load registers nothing";
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(PlayerModule::Instance().SessionToken(), token);
  EXPECT_EQ(PlayerModule::Instance().PlayerId(), playerId);
  EXPECT_TRUE(backend_.IsSessionValid(token));
  ExpectGameRunning(run);
  ExpectNoCredentialsInLog();
}

TEST_P(FaultTest, ServerClockFaultLeavesTheDeviceClock) {
  const FaultCase& fault = GetParam();
  // 1000 s after the epoch is far from any likely device time, so a server time taken over by
  // mistake would show.
  backend_.SetServerTime(1000);
  backend_.SetFault("now", fault.fault());
  GameRun& run = NewRun();
  run.AddHost();
  ASSERT_TRUE(ReachReady(run)) << logs_.Dump();
  EXPECT_EQ(ready_events_, 1);
  EXPECT_FALSE(PlovanSDK::TimeModule::Instance().IsSynced());
  EXPECT_EQ(PlovanSDK::TimeModule::Instance().ServerNow(),
            run.wallClock().UnixMilliseconds() / 1000);
  EXPECT_TRUE(backend_.IsSessionValid(StoredToken())) << "the next steps ran all the same";
  // Of the table's rows only the two oversized replies get here: the others have no fixed text or
  // end by time-out.
  if (*fault.transportText != '\0' && !fault.needsTimeOut) {
    EXPECT_EQ(logs_.Count(std::string("/time/api.php failed: ") + fault.transportText), 1)
        << logs_.Dump();
  }
}

// Adds nothing to the fixture, but gives these tests a suite of their own that does not run once
// per fault.
class SilentServerTest : public SdkTest {};

TEST_F(SilentServerTest, ReadyComesAfterEachStepsTimeOutInTurn) {
  backend_.SetGlobalFault(kvtest::Fault::Slow(std::chrono::milliseconds(30000)));
  GameRun& run = NewRun();
  run.AddHost();
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); }, 0.02, true)) << logs_.Dump();
  // The clock's 5 s, the configuration's 5 s, the registration's 4 s and the reward
  // registration's 8 s, and a frame or two per step.
  const double readyAt = run.engine().realtimeSinceStartup();
  // 5 + 5 + 4 + 8 = 22, so time-outs running side by side would end too early. The half second
  // allowed on top is 25 steps of 0.02 s.
  EXPECT_GE(readyAt, 22.0);
  EXPECT_LT(readyAt, 22.5);
  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(logs_.CountExact("[Player] Register failed: Request timeout"), 1);
  backend_.ClearFaults();
}

TEST_F(SilentServerTest, ARequestOfAnEndedRoutineIsAborted) {
  backend_.SetFault("now", kvtest::Fault::Slow(std::chrono::milliseconds(30000)));
  GameRun& run = NewRun();
  PlovanSDK::PlovanSDKManager& host = run.AddHost();
  // One step is enough to have the clock's request in flight.
  run.Step();
  auto* client = run.engine().FindService<platform::HttpClient>();
  ASSERT_EQ(client->InFlightCount(), 1u);
  platform::Destroy(&host.gameObject());
  // The destruction gets a few frames to end the routine before the client is checked.
  run.StepFrames(3);
  EXPECT_EQ(client->InFlightCount(), 0u) << "the clock's request went with its routine";
  EXPECT_EQ(PlovanSDK::PlovanSDKManager::Instance(), nullptr);
  EXPECT_FALSE(Core::IsReady());
  backend_.ClearFaults();
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // Test names may hold only letters, digits and underscores, and the
                           // case names have spaces and a hyphen.
                           return TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace sdktest
