// Each backend fault on the account actions, the configuration fetch and the time path's
// register, claim and status: the action's answer, one callback, the session and the data as
// they were, and the game going on.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sdk/config/config_module.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "sdk/rewards/rewards_module.h"
#include "tests/sdk/account_calls.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/test_name.h"

namespace sdktest {
namespace {

using PlovanSDK::ConfigModule;
using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerModule;
using PlovanSDK::RewardsModule;

struct Switch {
  const char* name;
  std::function<kvtest::Fault()> fault;
  bool slow;  // only the time-out ends the request: the clock must pass it
};

const Switch kSwitches[] = {
    {"slow", [] { return kvtest::Fault::Slow(std::chrono::milliseconds(8000)); }, true},
    {"status_500", [] { return kvtest::Fault::Status(500); }, false},
    {"garbage", [] { return kvtest::Fault::Garbage(); }, false},
    {"drop", [] { return kvtest::Fault::Drop(); }, false},
};

// Where a fault goes and what the caller then hears, one text per switch in kSwitches' order
// (for config: the map is kept; register: the token is kept; claim: "Network error"; status:
// a wait of 0).
struct Target {
  const char* name;
  const char* path;  // "" for the action on any path
  const char* action;
  std::array<const char*, 4> texts;
};

const Target kTargets[] = {
    // Read whatever the status: status 500's JSON refusal gives the server's text.
    {"send_otp",
     "",
     "send_otp",
     {"Unknown error", "server_error", "Unknown error", "Unknown error"}},
    {"verify_otp",
     "",
     "verify_otp",
     {"Verification failed", "server_error", "Verification failed", "Verification failed"}},
    {"recover", "", "recover", {"Network error", "Network error", "Invalid code", "Network error"}},
    {"spend",
     "",
     "spend",
     {"Network error", "Network error", "Insufficient funds", "Network error"}},
    {"fetch", "", "fetch", {"kept", "kept", "emptied", "kept"}},
    {"time_register", "/time/api.php", "register", {"kept", "kept", "kept", "kept"}},
    {"claim", "", "claim", {"Network error", "Network error", "Network error", "Network error"}},
    {"status", "", "status", {"0", "0", "0", "0"}},
};

struct FaultCase {
  std::string name;
  Switch with;
  Target on;
  std::string text;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<FaultCase> FaultCases() {
  std::vector<FaultCase> cases;
  for (const Target& target : kTargets) {
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
      cases.push_back({std::string(target.name) + " " + kSwitches[i].name, kSwitches[i], target,
                       target.texts[i]});
    }
  }
  return cases;
}

class ServiceFaultTest : public SdkTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // Runs the routine to its end; with a slow fault the clock moves while it hangs.
  bool RunToEnd(GameRun& run, platform::Routine routine) {
    return GetParam().with.slow ? run.RunToEnd(std::move(routine), 0.5, true)
                                : run.RunToEnd(std::move(routine));
  }
  template <class Done>
  bool StepUntil(GameRun& run, Done done) {
    return GetParam().with.slow ? run.StepUntil(done, 0.5, true) : run.StepUntil(done);
  }

  // What the case's action answered, as the table writes it.
  std::string Answer(GameRun& run, int& calls) {
    const std::string action = GetParam().on.name;
    if (action == "fetch") {
      calls = 1;
      EXPECT_TRUE(RunToEnd(run, ConfigModule::Instance().Init()));
      if (ConfigModule::Instance().Values().empty()) return "emptied";
      return ConfigModule::Instance().GetInt("lives", 0) == 5 ? "kept" : "changed";
    }
    if (action == "time_register") {
      calls = 1;
      const std::string token = RewardsModule::Instance().Token();
      EXPECT_TRUE(RunToEnd(run, RewardsModule::Instance().Register()));
      return RewardsModule::Instance().Token() == token ? "kept" : "changed";
    }
    if (action == "claim") {
      std::string error;
      RewardsModule::Instance().Claim("daily", [&](const RewardsModule::ClaimResult& result) {
        ++calls;
        EXPECT_FALSE(result.ok);
        error = result.error;
      });
      EXPECT_TRUE(StepUntil(run, [&] { return calls > 0; }));
      return error;
    }
    if (action == "status") {
      std::int64_t wait = -1;
      RewardsModule::Instance().GetWaitTime("daily", [&](std::int64_t seconds) {
        ++calls;
        wait = seconds;
      });
      EXPECT_TRUE(StepUntil(run, [&] { return calls > 0; }));
      return std::to_string(wait);
    }
    Outcome out;
    EXPECT_TRUE(RunToEnd(run, RunAction(action, out)));
    EXPECT_FALSE(out.ok);
    calls = out.calls;
    return out.text;
  }
};

TEST_P(ServiceFaultTest, AnswersOnceAndLeavesTheSessionAndTheData) {
  const FaultCase& c = GetParam();
  backend_.SetRemoteConfig({{"lives", 5}});
  backend_.SetServerTime(1767225600);
  GameRun& run = StartGame();
  PlayerModule& player = PlayerModule::Instance();
  PlayerDataModule& data = PlayerDataModule::Instance();
  data.Set("stars", std::int64_t{3});
  const std::string playerId = player.PlayerId();
  const std::string token = player.SessionToken();
  const std::string dataJson = data.DataJson();
  const int version = data.LocalVersion();
  const std::int64_t coins = player.Coins();
  ASSERT_FALSE(RewardsModule::Instance().Token().empty());
  ASSERT_EQ(ConfigModule::Instance().GetInt("lives", 0), 5);

  auto requests = [&] {
    return *c.on.path != '\0' ? backend_.RequestCount(c.on.path, c.on.action)
                              : backend_.RequestCount(c.on.action);
  };
  const int requestsBefore = requests();
  if (*c.on.path != '\0') {
    backend_.SetFault(c.on.path, c.on.action, c.with.fault());
  } else {
    backend_.SetFault(c.on.action, c.with.fault());
  }
  int calls = 0;
  EXPECT_EQ(Answer(run, calls), c.text) << logs_.Dump();
  run.StepFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(requests(), requestsBefore + 1);

  EXPECT_EQ(player.PlayerId(), playerId);
  EXPECT_EQ(player.SessionToken(), token);
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(data.DataJson(), dataJson);
  EXPECT_EQ(data.LocalVersion(), version);
  EXPECT_EQ(player.Coins(), coins);
  const int before = run.frames().updates;
  run.StepFrames(10);
  EXPECT_EQ(run.frames().updates, before + 10);
  backend_.ClearFaults();
  ExpectNoCredentialsInLog();
}

INSTANTIATE_TEST_SUITE_P(Faults, ServiceFaultTest, ::testing::ValuesIn(FaultCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return kvtest::TestNameOf(info.param.name);
                         });

}  // namespace
}  // namespace sdktest
