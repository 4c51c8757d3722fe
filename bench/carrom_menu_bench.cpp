#include <benchmark/benchmark.h>

#include "bench/bench_app.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/core/game_object.h"

namespace {

// The app on the carrom menu scene (the persistent frame and the carrom menu over it).
struct CarromApp {
  CarromApp() { hub::SetGameInstaller(carrom::InstallCarrom); }
  ~CarromApp() { hub::SetGameInstaller({}); }
};

// The carrom menu scene with its persistent menu made from nothing: every view, bar, popup,
// panel and map drawn by code (under 200 ms is the goal).
void BM_BuildCarromMenu(benchmark::State& state) {
  CarromApp installed;
  bench::BenchApp app("MainMenu", 1080, 1920, false);
  for (auto _ : state) {
    state.PauseTiming();
    if (carrom::DataManager* menu = carrom::DataManager::instance.Get()) {
      platform::Destroy(&menu->gameObject());
      app.Step();
    }
    state.ResumeTiming();
    app.engine().LoadNow("MainMenu_Carrom");
    app.Step();
    state.PauseTiming();
    if (carrom::DataManager::instance.Get() == nullptr) state.SkipWithError("no menu was made");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCarromMenu)->Unit(benchmark::kMillisecond);

// One headless frame of the carrom home screen at rest (under 1 ms).
void BM_CarromHomeFrame(benchmark::State& state) {
  CarromApp installed;
  bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
  if (!app.loaded()) state.SkipWithError("no carrom menu");
  for (int i = 0; i < 120; ++i)
    app.Step();
  for (auto _ : state)
    app.Step();
}
BENCHMARK(BM_CarromHomeFrame)->Unit(benchmark::kMicrosecond);

// One headless frame of a practice match waiting for its first shot, under the persistent menu
// with its screens hidden (under 1 ms).
void BM_CarromMatchAtRestUnderTheMenu(benchmark::State& state) {
  CarromApp installed;
  bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
  carrom::LocalStorage::getInstance().game_Mode = carrom::GAME_MODE::PRACTICE;
  app.engine().LoadNow("Game_Carrom");
  int frames = 0;
  while ((carrom::GameManager::instance.Get() == nullptr ||
          !carrom::GameManager::instance->IsWaitingForShot()) &&
         frames++ < 600)
    app.Step();
  if (frames > 600) state.SkipWithError("the match did not get ready");
  for (int i = 0; i < 120; ++i)
    app.Step();
  for (auto _ : state)
    app.Step();
}
BENCHMARK(BM_CarromMatchAtRestUnderTheMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
