#include <benchmark/benchmark.h>

#include "bench/app_run.h"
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
bool StartBreak(kvbench::AppRun& run) {
  carrom::LocalStorage::getInstance().game_Mode = carrom::GAME_MODE::PRACTICE;
  run.engine().LoadNow("Game_Carrom");
  while (GameManager::instance.Get() == nullptr || !GameManager::instance->IsWaitingForShot())
    run.Step();
  carrom::StrikerController& striker = *GameManager::instance->strikerController1;
  const platform::Vector3 at =
      platform::Camera::main()->WorldToScreenPoint(striker.transform().position());
  striker.OnPointerDownInternal({at.x, at.y});
  striker.thrust = 18000;
  striker.OnPointerUpInternal();
  run.Step();
  return striker.body()->velocity().SqrMagnitude() > 0;
}

// One frame of the carrom match scene headless while the break's coins fly (its first
// second): fixed steps with the physics, updates, routines, tweens and layout; nothing drawn.
void BM_CarromFrameMidBreak(benchmark::State& state) {
  kvbench::AppRun run(carrom::InstallCarrom);
  if (!StartBreak(run)) state.SkipWithError("the break did not start");
  int frames = 0;
  for (auto _ : state) {
    if (frames == 60) {
      state.PauseTiming();
      StartBreak(run);
      frames = 0;
      state.ResumeTiming();
    }
    run.Step();
    ++frames;
  }
}
BENCHMARK(BM_CarromFrameMidBreak)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
