// The start-up's configuration fetch and timed-rewards registration, and the rewards' claims and
// waits, against the loopback backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/config/config_module.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/rewards/rewards_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::ConfigModule;
using PlovanSDK::PlayerModule;
using RewardsModule = PlovanSDK::RewardsModule;
using ClaimResult = PlovanSDK::RewardsModule::ClaimResult;

// Starts games against the loopback backend, then checks the requests it recorded and the state
// left in the module singletons. The fixture's Claim and Wait start an asynchronous call and step
// the run until its callback has stored an answer. Faults and a settable server clock make
// failures and cooldowns repeatable. Order matters: a fault, a remote value or a server time has
// to be set before the start or the call that should meet it. The backend's request list goes on
// growing over several starts in one test, so counts and lists cover them all.
constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

class ConfigRewardsTest : public SdkTest {
 protected:
  ConfigModule& config() { return ConfigModule::Instance(); }
  RewardsModule& rewards() { return RewardsModule::Instance(); }

  std::vector<std::string> FetchTargets() {
    std::vector<std::string> targets;
    for (const kvtest::RecordedRequest& request : backend_.RequestsFor("fetch"))
      targets.push_back(request.target);
    return targets;
  }

  // Claims on the host and steps until the answer came; the results in order.
  std::vector<ClaimResult> Claim(GameRun& run, const std::string& type) {
    std::vector<ClaimResult> results;
    // The answer comes some frames later, so the callback writes into a vector that this helper
    // keeps alive while it steps. A vector rather than a single value lets the caller see a second
    // call.
    rewards().Claim(type, [&](const ClaimResult& result) { results.push_back(result); });
    EXPECT_TRUE(run.StepUntil([&] { return !results.empty(); })) << logs_.Dump();
    // A few frames more after the first answer, so that a repeated callback would land in the
    // vector and fail the callers' size checks.
    run.StepFrames(3);
    return results;
  }
  std::vector<std::int64_t> Wait(GameRun& run, const std::string& type) {
    std::vector<std::int64_t> waits;
    // Works like Claim. Callers compare the whole vector, so a callback that came twice would fail
    // there as well.
    rewards().GetWaitTime(type, [&](std::int64_t wait) { waits.push_back(wait); });
    EXPECT_TRUE(run.StepUntil([&] { return !waits.empty(); })) << logs_.Dump();
    run.StepFrames(3);
    return waits;
  }
};

TEST_F(ConfigRewardsTest, EveryStartFetchesTheConfigurationWithTheCohortOnceKnown) {
  backend_.SetRemoteConfig({{"a", 1}, {"b", 2.5}, {"c", "x"}, {"d", true}, {"e", false}});
  StartGame();
  StartGame();
  // Written between two runs, so the third start sends this cohort instead of the "control" that
  // the second one sent. The space and the plus sign test the escaping: they must arrive as %20
  // and %2B, since a bare plus in a query can be read as a space.
  PlayerPrefs::SetString(PlayerModule::COHORT_PREF, "fast track+1");
  StartGame([](PlovanSDK::PlovanSDKManager& host) { host.environment = "staging"; });

  EXPECT_EQ(FetchTargets(), (std::vector<std::string>{
                                "/config/api.php?action=fetch&game_id=1&env=prod",
                                "/config/api.php?action=fetch&game_id=1&env=prod&cohort=control",
                                "/config/api.php?action=fetch&game_id=1&env=staging&cohort="
                                "fast%20track%2B1",
                            }));
  for (const kvtest::RecordedRequest& request : backend_.RequestsFor("fetch")) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.Header("Cache-Control"), "no-cache");
  }
  EXPECT_EQ(config().GetInt("a", 0), 1);
  // The defaults in these look-ups differ from the configured values, so a key that was not stored
  // cannot pass by its default. For "e", stored as false, the default is therefore true.
  EXPECT_FLOAT_EQ(config().GetFloat("b", 0), 2.5f);
  EXPECT_EQ(config().GetString("c", ""), "x");
  EXPECT_TRUE(config().GetBool("d", false));
  EXPECT_FALSE(config().GetBool("e", true));
  EXPECT_EQ(config().GetInt("missing", 9), 9);
}

TEST_F(ConfigRewardsTest, AFailedFetchLeavesTheMapAsItWas) {
  backend_.SetRemoteConfig({{"lives", 5}});
  GameRun& run = StartGame();
  ASSERT_EQ(config().GetInt("lives", 0), 5);
  // A server error, a dropped connection, and a 404 whose body is a well-formed configuration. The
  // last one shows that the status decides: its "lives" of 1 must not replace the stored 5.
  for (const kvtest::Fault& fault :
       {kvtest::Fault::Status(500), kvtest::Fault::Drop(),
        kvtest::Fault::Status(404, R"({"ok":true,"config":{"lives":1}})")}) {
    backend_.SetFault("fetch", fault);
    ASSERT_TRUE(run.RunToEnd(config().Init()));
    EXPECT_EQ(config().GetInt("lives", 0), 5);
  }
  // A transfer that succeeded refills the map, even with nothing in it.
  backend_.SetFault("fetch", kvtest::Fault::Garbage());
  ASSERT_TRUE(run.RunToEnd(config().Init()));
  EXPECT_TRUE(config().Values().empty());

  // A first start whose fetch fails starts empty: every look-up its default.
  backend_.ClearFaults();
  backend_.SetFault("fetch", kvtest::Fault::Status(503));
  StartGame();
  EXPECT_TRUE(config().Values().empty());
  // The backend is still set up with "lives" at 5, so an answer of 3 can only be the default.
  EXPECT_EQ(config().GetInt("lives", 3), 3);
}

TEST_F(ConfigRewardsTest, EveryStartRegistersForARewardTokenWithTheSession) {
  StartGame();
  const PlayerModule& player = PlayerModule::Instance();
  // Counted by path as well as action, because the player API has a "register" action of its own.
  ASSERT_EQ(backend_.RequestCount("/time/api.php", "register"), 1);
  const kvtest::RecordedRequest request = backend_.RequestsFor("register").back();
  EXPECT_EQ(request.path, "/time/api.php");
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_FALSE(request.Header("Cache-Control").has_value());
  const auto body = platform::json::Parse(request.body);
  ASSERT_TRUE(body.has_value()) << request.body;
  std::vector<std::string> fields;
  for (const auto& [name, value] : body->items())
    fields.push_back(name);
  // Comparing the names as a list checks their order too, and that no further member is sent.
  EXPECT_EQ(fields,
            (std::vector<std::string>{"player_id", "game_id", "device_id", "session_token"}));
  EXPECT_EQ((*body)["player_id"], player.PlayerId());
  EXPECT_EQ((*body)["game_id"], 1);
  EXPECT_EQ((*body)["device_id"], platform::Device::Current().deviceUniqueIdentifier());
  EXPECT_EQ((*body)["session_token"], player.SessionToken());
  EXPECT_EQ(request.replyStatus, 200);
  EXPECT_FALSE(rewards().Token().empty());
  EXPECT_TRUE(logs_.Has("[PlovanSDK] \u2713 Rewards ready"));

  // The token lives in memory only: the next start registers again.
  StartGame();
  // The count runs over both starts: one registration from the first, one from the second.
  EXPECT_EQ(backend_.RequestCount("/time/api.php", "register"), 2);
  EXPECT_FALSE(rewards().Token().empty());
  ExpectNoCredentialsInLog();
}

TEST_F(ConfigRewardsTest, WithoutASessionTheRegisterBodyHasNoToken) {
  // Only the player's registration is dropped. The one for rewards has the same action name but
  // another path, so it still gets through.
  backend_.SetFault("/player/api.php", "register", kvtest::Fault::Drop());
  StartGame();
  const auto body = platform::json::Parse(backend_.RequestsFor("register").back().body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["player_id"], "");
  // Without a session the member is left out altogether, while player_id stays in the body as an
  // empty text.
  EXPECT_FALSE(body->contains("session_token"));
  EXPECT_FALSE(rewards().Token().empty()) << "a token all the same";
}

TEST_F(ConfigRewardsTest, AClaimWithoutATokenRegistersFirstThenGrantsThenIsTooSoon) {
  backend_.SetServerTime(kNewYear2026);
  // Fails once only: the start-up's registration uses up the fault, and the one made by the claim
  // succeeds.
  backend_.SetFault("/time/api.php", "register", kvtest::Fault::Status(500).Times(1));
  GameRun& run = StartGame();
  ASSERT_TRUE(rewards().Token().empty());

  const std::vector<ClaimResult> granted = Claim(run, "daily");
  ASSERT_EQ(granted.size(), 1u);
  EXPECT_TRUE(granted[0].ok);
  EXPECT_TRUE(granted[0].Granted());
  EXPECT_EQ(granted[0].streak, 1);
  EXPECT_EQ(granted[0].claim_count, 1);
  EXPECT_EQ(granted[0].wait_seconds, 86400);
  EXPECT_EQ(granted[0].next_claim, "2026-01-02T00:00:00Z");
  std::vector<std::string> order;
  for (const kvtest::RecordedRequest& request : backend_.Requests()) {
    // The path check leaves out the player's own "register". The "now" requests are skipped
    // because their place in the sequence is not what is tested here.
    if (request.path == "/time/api.php" && request.action != "now") order.push_back(request.action);
  }
  // The first "register" is the failed one from the start-up, the second comes from the claim,
  // which waits for its token before it goes out.
  EXPECT_EQ(order, (std::vector<std::string>{"register", "register", "claim"}));
  const auto claimBody = platform::json::Parse(backend_.RequestsFor("claim").back().body);
  ASSERT_TRUE(claimBody.has_value());
  EXPECT_EQ((*claimBody)["token"], rewards().Token());
  EXPECT_EQ((*claimBody)["reward_type"], "daily");

  // One hour into the day's wait: 86400 - 3600 leaves 82800 seconds, which is 23 hours and is
  // shown below as "23h 0m".
  backend_.SetServerTime(kNewYear2026 + 3600);
  const std::vector<ClaimResult> early = Claim(run, "daily");
  ASSERT_EQ(early.size(), 1u);
  EXPECT_TRUE(early[0].TooSoon());
  EXPECT_FALSE(early[0].Granted());
  EXPECT_EQ(early[0].wait_seconds, 86400 - 3600);
  EXPECT_EQ(backend_.RequestCount("/time/api.php", "register"), 2) << "the token is held now";

  EXPECT_EQ(Wait(run, "daily"), (std::vector<std::int64_t>{86400 - 3600}));
  // A type that was never claimed and a type the backend does not know both answer 0, so a wait of
  // 0 does not prove that the type exists.
  EXPECT_EQ(Wait(run, "weekly"), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(Wait(run, "no_such_type"), (std::vector<std::int64_t>{0}));
  EXPECT_EQ(RewardsModule::FormatCountdown(Wait(run, "daily")[0]), "23h 0m");
  ExpectNoCredentialsInLog();
}

TEST_F(ConfigRewardsTest, AClaimGoesOutWithAnEmptyTokenWhenRegistrationFails) {
  // Set without a limit on its uses, so the start-up's registration and the claim's own attempt
  // are both refused. The claim is sent regardless, and its error is the one for the claim, not
  // the "busy" of the registration.
  backend_.SetFault("/time/api.php", "register", kvtest::Fault::Refuse("busy"));
  GameRun& run = StartGame();
  const std::vector<ClaimResult> results = Claim(run, "daily");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].error, "invalid_token") << "the server's refusal as it came";
  const auto body = platform::json::Parse(backend_.RequestsFor("claim").back().body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["token"], "");
}

TEST_F(ConfigRewardsTest, OfflineAClaimCallsBackOnceWithNetworkError) {
  GameRun& run = StartGame();
  // Set after the start-up, so that only what follows it runs into the dropped connections.
  backend_.SetGlobalFault(kvtest::Fault::Drop());
  const std::vector<ClaimResult> results = Claim(run, "daily");
  run.StepFrames(10);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_EQ(results[0].error, "Network error");
  EXPECT_EQ(results[0].result, "");
  // A wait that could not be fetched also answers 0, the same as a reward that is ready.
  EXPECT_EQ(Wait(run, "daily"), (std::vector<std::int64_t>{0}));
  backend_.ClearFaults();
}

TEST_F(ConfigRewardsTest, WithoutAHostClaimsAndWaitsNeverCallBack) {
  // A run without AddHost: the modules exist, but there is no host for their requests to run on.
  GameRun& run = NewRun();
  int calls = 0;
  rewards().Claim("daily", [&](const ClaimResult&) { ++calls; });
  rewards().GetWaitTime("daily", [&](std::int64_t) { ++calls; });
  run.StepFrames(10);
  // Lets anything still in flight finish, so the zero counts below cannot come from looking too
  // early.
  run.Pump();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(backend_.RequestCount("claim"), 0);
  EXPECT_EQ(backend_.RequestCount("status"), 0);
}

}  // namespace
}  // namespace sdktest
