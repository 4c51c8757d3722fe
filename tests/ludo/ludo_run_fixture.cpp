/*
 * Runs the whole app against a test backend, from the splash to the main menu, so that a test can
 * follow events until the backend receives them. Time passes through Run, which the waiting
 * helpers call in small steps. SetUp starts the backend and sets its origin before the harness
 * exists, and TearDown takes the harness down before clearing the shared state.
 */
#include "tests/ludo/ludo_run_fixture.h"

#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/startup/yv_init_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/scenes/ludo_scenes.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"

namespace ludo::ludotest {

void LudoRunTest::SetUp() {
  Ludo_LocalStorage::ResetForTests();
  PlovanSDK::Core::Reset();
  ASSERT_TRUE(backend.Start());
  PlovanSDK::SetBackendOrigin(backend.BaseUrl());
  // Made here and not as a plain member, because the backend's address is known only once it has
  // started.
  harness = std::make_unique<kvtest::Harness>(kvtest::HarnessOptions{.allServices = true});
  platform::Screen& screen = harness->engine().screen();
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  screen.safeAreaPixels = {0, 0, 1080, 1920};
  hub::SetGameInstaller(InstallLudo);
  hub::InstallHub();
  // A player who has been here before: the splash opens the hub, not the first Starter game.
  hub::YV_InitManager::ResetRunState();
  platform::PlayerPrefs::SetInt(hub::YV_InitManager::FIRST_RUN_KEY, 1);
  hub::YV_InitManager::WriteFirstRunSettings();
  ASSERT_TRUE(harness->engine().LoadNow("Splash"));
  // Waits for both the SDK and the menu, as either can be ready first.
  ASSERT_TRUE(
      RunUntil([this] { return PlovanSDK::Core::IsReady() && ActiveScene() == "MainMenu"; }, 30))
      << harness->logs().Dump();
  Settle();
}

void LudoRunTest::TearDown() {
  // Goes first, while the installer, stores and SDK core that the running app uses are still in
  // place.
  harness.reset();
  hub::SetGameInstaller({});
  hub::TQ_StatsData::ResetSessionState();
  Ludo_LocalStorage::ResetForTests();
  PlovanSDK::Core::Reset();
  PlovanSDK::SetBackendOrigin("");
}

void LudoRunTest::Run(double seconds, double dt) {
  harness->StepSecondsServed(seconds, dt);
}

bool LudoRunTest::RunUntil(const std::function<bool()>& done, double seconds, double dt) {
  const double end = harness->clock().Now() + seconds;
  while (harness->clock().Now() < end) {
    if (done()) return true;
    // Advances exactly one step per test of the condition, so the wait overshoots its deadline by
    // less than one step.
    Run(dt, dt);
  }
  return done();
}

void LudoRunTest::Settle() {
  // One frame at 30 per second lets a requested scene change begin; without it the manager could
  // still look idle.
  Run(1.0 / 30);
  ASSERT_TRUE(RunUntil([] { return !hub::YV_SceneManager::instance->IsBusy(); }));
  Run(1.0 / 30);
}

std::string LudoRunTest::ActiveScene() const {
  const platform::Scene* scene = platform::SceneManager::GetActiveScene();
  return scene == nullptr ? std::string() : scene->name();
}

void LudoRunTest::Tap(const std::string& name) {
  ASSERT_TRUE(harness->Tap(name)) << name << " is not shown";
  Settle();
}

void LudoRunTest::PressEscape() {
  harness->engine().input().QueueKeyDown(platform::KeyCode::Escape);
  Run(1.0 / 30);
  harness->engine().input().QueueKeyUp(platform::KeyCode::Escape);
  Settle();
}

// Gives the total the backend has received since it started, not since the last call, so compare
// two results to count new events.
int LudoRunTest::Received(int eventId) {
  // Every queued event goes out, one batch at a time.
  PlovanSDK::AnalyticsModule& analytics = PlovanSDK::AnalyticsModule::Instance();
  // Each flush is followed by half a second for the batch to arrive. Twenty rounds, at most ten
  // seconds, bound the wait if the queue does not empty.
  for (int attempt = 0; attempt < 20 && !analytics.Queue().empty(); ++attempt) {
    analytics.FlushNow();
    Run(0.5, 0.25);
  }
  int count = 0;
  for (const kvtest::ReceivedEvent& event : backend.AnalyticsEvents())
    count += event.e == eventId ? 1 : 0;
  return count;
}

}  // namespace ludo::ludotest
