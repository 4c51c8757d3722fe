// The app started as `kivanta --standalone-clients` starts it, headless against the loopback
// backend: the splash places the three clients beside the SDK, they reach the backend within
// 30 s, and a second start on the same data folder uses the stored reward token.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/launch/app_main.h"
#include "app/scenes/hub_scenes.h"
#include "platform/core/engine.h"
#include "platform/net/http_client.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "services/standalone/plovan_analytics.h"
#include "services/standalone/remote_config.h"
#include "services/standalone/time_manager.h"
#include "tests/backend/game_backend.h"
#include "tests/services/standalone/standalone_fixture.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace standalonetest {
namespace {

class StandaloneSplashTest : public ::testing::Test {
 protected:
  // The backend is started first because its address is passed on in the next step. If the start
  // fails, the assertion ends SetUp and the test body does not run.
  void SetUp() override {
    ASSERT_TRUE(backend_.Start());
    PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
    hub::SetStandaloneClientsOnSplash(true);
  }
  void TearDown() override {
    // The app quits while the backend's address and the splash setting still stand, so its last
    // frames run under the conditions it was started with.
    EndRun();
    hub::SetStandaloneClientsOnSplash(false);
    PlovanSDK::SetBackendOrigin("");
  }

  // A start of the app on the test's data folder, as a new process.
  kvtest::Harness& StartApp() {
    // The previous app has to be gone before the SDK and client statics are cleared. The data
    // folder is the only thing handed on to the next harness, so a token used after the second
    // start must come from there.
    EndRun();
    PlovanSDK::Core::Reset();
    ResetClients();
    harness_ = std::make_unique<kvtest::Harness>(
        kvtest::HarnessOptions{.allServices = true, .dataDir = data_dir_.path()});
    hub::InstallHub();
    // An EXPECT, because a function that returns a reference cannot hold an ASSERT.
    EXPECT_TRUE(harness_->engine().LoadNow("Splash"));
    return *harness_;
  }
  void EndRun() {
    // Null before the first start and after an earlier EndRun, so this may be called at any time.
    if (harness_ == nullptr) return;
    harness_->engine().SendQuit();
    platform::PumpUntilDone(
        harness_->engine(), [this] { harness_->engine().Step(); }, 2.0);
    harness_.reset();
    PlovanSDK::Core::Reset();
  }

  void Run(double seconds) { harness_->StepSecondsServed(seconds); }

  // The standalone client's register: player_id and game_id alone (the SDK's names its device).
  std::vector<kvtest::RecordedRequest> StandaloneRegisters() const {
    std::vector<kvtest::RecordedRequest> found;
    for (const kvtest::RecordedRequest& request : backend_.RequestsFor("register")) {
      if (request.path == kTimePath && request.body.find("device_id") == std::string::npos) {
        found.push_back(request);
      }
    }
    return found;
  }
  int Count(const std::string& path, const std::string& action) const {
    return backend_.RequestCount(path, action);
  }

  // Members are destroyed in reverse order: the harness goes first, then the backend and the
  // folder that it works with.
  kvtest::TempDir data_dir_;
  kvtest::GameBackend backend_;
  std::unique_ptr<kvtest::Harness> harness_;
};

TEST_F(StandaloneSplashTest, TheSplashPlacesTheClientsAndASecondStartUsesTheStoredToken) {
  kvtest::Harness& first = StartApp();
  ASSERT_NE(hub::RemoteConfig::Instance(), nullptr);
  ASSERT_NE(hub::TimeManager::Instance(), nullptr);
  ASSERT_NE(hub::PlovanAnalytics::Instance(), nullptr);
  Run(30.0);

  // Lower bounds, because Count goes by path and action alone and does not tell who sent a
  // request.
  EXPECT_GE(Count(kConfigPath, "fetch"), 1);
  EXPECT_GE(Count(kTimePath, "now"), 1);
  ASSERT_EQ(StandaloneRegisters().size(), 1u);
  EXPECT_EQ(Count(kTimePath, "status"), 1);
  bool launchWithoutPlayer = false;
  for (const kvtest::ReceivedEvent& event : backend_.AnalyticsEvents()) {
    // An event without "p" is what sets the standalone launch apart; the test below expects "p" in
    // each event when the standalone clients are off.
    if (event.e == 1 && event.v == 1 && event.v2 == 0 &&
        event.json.find("\"p\"") == std::string::npos) {
      launchWithoutPlayer = true;
    }
  }
  EXPECT_TRUE(launchWithoutPlayer) << "the standalone AppLaunch reached the backend";
  EXPECT_TRUE(hub::RemoteConfig::IsReady());
  EXPECT_TRUE(hub::TimeManager::IsReady());
  EXPECT_TRUE(first.logs().Has("[RemoteConfig] Loaded 0 keys (env=prod)")) << first.logs().Dump();
  EXPECT_TRUE(first.logs().Has("[TimeManager] Ready. Server time: "));
  EXPECT_NE(hub::RemoteConfig::Instance(), nullptr) << "kept across the scene loads";
  EXPECT_NE(hub::TimeManager::Instance(), nullptr);
  EXPECT_NE(hub::PlovanAnalytics::Instance(), nullptr);

  const std::string reply = StandaloneRegisters()[0].replyBody;
  // The token is taken from the backend's reply, so the checks below do not rely on what the
  // client says it stored.
  const std::string token = nlohmann::json::parse(reply).value("token", "");
  ASSERT_FALSE(token.empty()) << reply;
  // The lines are copied now, because the next StartApp destroys the harness that first refers to.
  std::vector<std::string> lines;
  for (const platform::LogMessage& line : first.logs().Lines())
    lines.push_back(line.text);

  kvtest::Harness& second = StartApp();
  Run(30.0);
  // The backend outlives both starts and its counts add up: still 1 register, but 2 status
  // requests, the later one with the token issued to the first start.
  EXPECT_EQ(StandaloneRegisters().size(), 1u) << "no register at the second start";
  ASSERT_EQ(Count(kTimePath, "status"), 2);
  EXPECT_EQ(backend_.RequestsFor("status").back().body, R"({"token":")" + token + R"("})");
  EXPECT_TRUE(second.logs().Has("[TimeManager] Ready. Server time: "));
  for (const platform::LogMessage& line : second.logs().Lines())
    lines.push_back(line.text);
  for (const std::string& line : lines)
    EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(StandaloneSplashTest, WithoutTheSettingTheSplashHoldsNoStandaloneClient) {
  // SetUp switched the setting on. It has to be off before StartApp, which loads the splash.
  hub::SetStandaloneClientsOnSplash(false);
  StartApp();
  Run(12.0);
  EXPECT_EQ(hub::RemoteConfig::Instance(), nullptr);
  EXPECT_EQ(hub::TimeManager::Instance(), nullptr);
  EXPECT_EQ(hub::PlovanAnalytics::Instance(), nullptr);
  EXPECT_TRUE(StandaloneRegisters().empty());
  for (const kvtest::ReceivedEvent& event : backend_.AnalyticsEvents())
    EXPECT_NE(event.json.find("\"p\""), std::string::npos) << "only the SDK's events";
}

}  // namespace
}  // namespace standalonetest
