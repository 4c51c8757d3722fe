#include <benchmark/benchmark.h>

#include "app/launch/app_main.h"
#include "bench/bench_app.h"
#include "carrom/devtools/level_generator.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/tutorial/striker_controller_basic.h"
#include "carrom/tutorial/tutorial_manager.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

namespace {

// The level generator's start-up batch: 996 levels drawn, mirrored, written as lines and
// appended to its file in the data folder.
void BM_GeneratorStartUpBatch(benchmark::State& state) {
  hub::SetGameInstaller(carrom::InstallCarrom);
  {
    bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
    auto* generator =
        platform::CreateGameObject("BenchGenerator")->AddComponent<carrom::LevelGenerator>();
    for (auto _ : state) {
      generator->generateTavikLevels();
      benchmark::DoNotOptimize(generator->lastSavedLines);
    }
  }
  hub::SetGameInstaller({});
}
BENCHMARK(BM_GeneratorStartUpBatch)->Unit(benchmark::kMillisecond);

// The tutorial's striker shot into the rosette at its hardest, past its first task.
bool Shoot(bench::BenchApp& app) {
  app.engine().LoadNow("Tutorial_Carrom");
  app.Step();
  auto* tutorial =
      platform::GameObject::Find("TutorialManager")->GetComponent<carrom::TutorialManager>();
  tutorial->task1 = true;
  auto* striker = platform::GameObject::Find("Striker1Controller")
                      ->GetComponent<carrom::StrikerControllerBasic>();
  striker->PressAt({540, 400});
  striker->thrust = 18000;
  striker->Release();
  app.Step();
  app.Step();
  return striker->body()->velocity().SqrMagnitude() > 0;
}

// One headless frame of the tutorial while its shot rolls (its first second).
void BM_TutorialFrameWithAShotRolling(benchmark::State& state) {
  hub::SetGameInstaller(carrom::InstallCarrom);
  {
    bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
    if (!app.loaded() || !Shoot(app)) state.SkipWithError("the shot did not go");
    int frames = 0;
    for (auto _ : state) {
      if (frames == 60) {
        state.PauseTiming();
        Shoot(app);
        frames = 0;
        state.ResumeTiming();
      }
      app.Step();
      ++frames;
    }
  }
  hub::SetGameInstaller({});
}
BENCHMARK(BM_TutorialFrameWithAShotRolling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
