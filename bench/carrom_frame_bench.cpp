#include <benchmark/benchmark.h>

#include "app/launch/app_main.h"
#include "bench/bench_app.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/camera.h"
#include "platform/physics/rigidbody.h"

namespace {

using carrom::GameManager;

// A fresh practice board, then player 1's hardest shot straight into the rosette; false when
// the striker did not go.
bool StartBreak(bench::BenchApp& app) {
  carrom::LocalStorage::getInstance().game_Mode = carrom::GAME_MODE::PRACTICE;
  app.engine().LoadNow("Game_Carrom");
  while (GameManager::instance.Get() == nullptr || !GameManager::instance->IsWaitingForShot())
    app.Step();
  carrom::StrikerController& striker = *GameManager::instance->strikerController1;
  const platform::Vector3 at =
      platform::Camera::main()->WorldToScreenPoint(striker.transform().position());
  striker.OnPointerDownInternal({at.x, at.y});
  striker.thrust = 18000;
  striker.OnPointerUpInternal();
  // The force acts at the next fixed step, which a frame shorter than it may not reach.
  app.Step();
  app.Step();
  return striker.body()->velocity().SqrMagnitude() > 0;
}

// One frame of the carrom match scene headless while the break's coins fly (its first
// second): fixed steps with the physics, updates, routines, tweens and layout; nothing drawn.
void BM_CarromFrameMidBreak(benchmark::State& state) {
  hub::SetGameInstaller(carrom::InstallCarrom);
  {
    bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
    if (!app.loaded() || !StartBreak(app)) state.SkipWithError("the break did not start");
    int frames = 0;
    for (auto _ : state) {
      if (frames == 60) {
        state.PauseTiming();
        StartBreak(app);
        frames = 0;
        state.ResumeTiming();
      }
      app.Step();
      ++frames;
    }
  }
  hub::SetGameInstaller({});
}
BENCHMARK(BM_CarromFrameMidBreak)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
