// A headless run of the app against the loopback backend with each of the backend's faults
// switched on and off mid-run: every event the game logs is counted at the backend exactly once,
// and the profile's last values are on the server and on the device.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/launch/app_main.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/engine.h"
#include "platform/net/http_client.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "tests/backend/game_backend.h"
#include "tests/support/harness.h"

namespace {

using hub::TQ_StatsData;
using kvtest::Fault;

constexpr int kRunEvent = 900;  // an id the game itself never logs
constexpr double kWallLimitSeconds = 20.0;

class FaultRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlovanSDK::Core::Reset();
    ASSERT_TRUE(backend.Start());
    PlovanSDK::SetBackendOrigin(backend.BaseUrl());
    harness = std::make_unique<kvtest::Harness>(kvtest::HarnessOptions{.allServices = true});
    hub::InstallHub();
  }
  void TearDown() override {
    harness.reset();
    PlovanSDK::Core::Reset();
    PlovanSDK::SetBackendOrigin("");
  }

  // Game time passes in frames of 0.25 s, standing still while a request is in flight.
  void Run(double seconds, const std::function<void()>& everySecond = {}) {
    double nextSecond = harness->clock().Now() + 1.0;
    harness->StepSecondsServed(seconds, 0.25, [&] {
      if (everySecond && harness->clock().Now() >= nextSecond) {
        everySecond();
        nextSecond += 1.0;
      }
    });
  }

  // One second of play: an event, and profile writes that the SDK mirrors to the server.
  void PlayOneSecond() {
    ++counter;
    PlovanSDK::Core::Analytics().Log(kRunEvent, counter, 0);
    TQ_StatsData::SetCoins(2000 + counter);
    TQ_StatsData::SetBooster_Hint(counter);
  }

  kvtest::GameBackend backend;
  std::unique_ptr<kvtest::Harness> harness;
  int counter = 0;
};

TEST_F(FaultRunTest, FaultsSwitchedOnAndOffMidRunLoseNoEventAndNoValue) {
  ASSERT_TRUE(harness->engine().LoadNow("Splash"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!PlovanSDK::Core::IsReady() && std::chrono::steady_clock::now() < deadline)
    Run(0.25);
  ASSERT_TRUE(PlovanSDK::Core::IsReady()) << harness->logs().Dump();
  const std::string playerId = PlovanSDK::PlayerModule::Instance().PlayerId();

  const std::vector<std::pair<std::string, Fault>> faults = {
      {"server error", Fault::Status(500)},
      {"an HTML error page", Fault::Status(503, "<html><body>down</body></html>")},
      {"a 200 that is not JSON", Fault::Garbage()},
      {"a refusal", Fault::Refuse("busy")},
      {"a dropped connection", Fault::Drop()},
      {"an endless reply", Fault::Endless()},
      {"a huge reply", Fault::Huge(9u << 20)},
  };
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    backend.SetGlobalFault(fault);
    Run(35.0, [this] { PlayOneSecond(); });
    backend.ClearFaults();
    Run(35.0, [this] { PlayOneSecond(); });
  }
  // The last writes and events go out with the next timers and with the quit.
  Run(40.0);
  harness->engine().SendQuit();
  ASSERT_TRUE(platform::PumpUntilDone(
      harness->engine(), [this] { harness->engine().Step(); }, kWallLimitSeconds));

  std::map<int, int> received;  // value -> times received
  for (const kvtest::ReceivedEvent& event : backend.AnalyticsEvents()) {
    if (event.e == kRunEvent) ++received[event.v];
  }
  EXPECT_EQ(received.size(), static_cast<std::size_t>(counter));
  for (int value = 1; value <= counter; ++value)
    EXPECT_EQ(received[value], 1) << "event " << value;

  const std::optional<kvtest::StoredPlayer> stored = backend.Player(playerId);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->data["_Coins"], 2000 + counter) << stored->data.dump();
  EXPECT_EQ(stored->data["_Booster_Hint"], counter);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("_Coins"), 2000 + counter);
  EXPECT_EQ(platform::PlayerPrefs::GetInt("_Booster_Hint"), counter);
  EXPECT_GT(backend.RequestCount("batch"), 20);
  EXPECT_GT(backend.RequestCount("setdata"), 7);
}

}  // namespace
