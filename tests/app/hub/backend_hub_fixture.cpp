/*
 * Runs the app against a backend the fixture owns. Set-up starts the backend and points the SDK at
 * it before the app boots, and StartApp then goes through the splash until the hub is up. Waiting
 * rests on StepUntil, which runs frames until a condition holds or a limit in real time is
 * reached.
 */
#include "tests/app/hub/backend_hub_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/launch/app_main.h"
#include "app/launch/command_line.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/startup/yv_init_manager.h"
#include "platform/net/http_client.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"

namespace hub::hubtest {

void BackendHubTest::SetUp() {
  ASSERT_TRUE(backend.Start());
  PlovanSDK::SetBackendOrigin(backend.BaseUrl());
  HubTest::SetUp();
}

void BackendHubTest::TearDown() {
  HubTest::TearDown();
  // The origin is set outside the fixture object, so it would otherwise carry over into the next
  // test.
  PlovanSDK::SetBackendOrigin("");
}

void BackendHubTest::StartApp(const std::vector<std::string>& arguments) {
  platform::PlayerPrefs::SetInt(YV_InitManager::FIRST_RUN_KEY, 1);
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  ASSERT_EQ(parsed.error, "");
  TakeLaunchLink(parsed.options);
  ASSERT_TRUE(harness.engine().LoadNow("Splash"));
  ASSERT_TRUE(StepUntil([this] {
    return PlovanSDK::Core::IsReady() && ActiveScene() == "MainMenu" &&
           !YV_SceneManager::instance->IsBusy();
  })) << harness.logs().Dump();
  Settle();
}

bool BackendHubTest::StepUntil(const std::function<bool()>& done) {
  // Measured in real time, because the app's own clock may be standing still in the loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The condition is asked before the first frame, so one that already holds runs no frame at all.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    auto* client = harness.engine().FindService<platform::HttpClient>();
    const bool inFlight = client != nullptr && client->InFlightCount() > 0;
    harness.Step(inFlight ? 0.0 : 1.0 / 60.0);
    if (inFlight) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool BackendHubTest::AllAnswered() {
  return StepUntil([this] {
    return harness.engine().FindService<platform::HttpClient>()->InFlightCount() == 0;
  });
}

}  // namespace hub::hubtest
