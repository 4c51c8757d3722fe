#include <benchmark/benchmark.h>

#include "bench/app_run.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"

namespace {

// The shop rebuilt over the whole catalogue (15 strikers, 12 boards, 12 puck sets), as after
// every item tap (under 0.5 ms).
void BM_SetUpShop(benchmark::State& state) {
  kvbench::AppRun run(carrom::InstallCarrom);
  run.engine().LoadNow("MainMenu_Carrom");
  run.Step();
  carrom::DataManager& menu = *carrom::DataManager::instance;
  menu.showShopView(0);
  for (int i = 0; i < 60; ++i)
    run.Step();
  for (auto _ : state)
    menu.setUpShop();
}
BENCHMARK(BM_SetUpShop)->Unit(benchmark::kMicrosecond);

// One headless frame with the shop open at rest (under 1 ms).
void BM_ShopFrame(benchmark::State& state) {
  kvbench::AppRun run(carrom::InstallCarrom);
  run.engine().LoadNow("MainMenu_Carrom");
  run.Step();
  carrom::DataManager::instance->showShopView(0);
  for (int i = 0; i < 120; ++i)
    run.Step();
  for (auto _ : state)
    run.Step();
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
