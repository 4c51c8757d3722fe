#include <benchmark/benchmark.h>

#include "bench/bench_app.h"
#include "carrom/menu/data_manager.h"
#include "carrom/scenes/carrom_scenes.h"

namespace {

// The app on the carrom menu with the shop open.
struct ShopApp {
  ShopApp() : installed(), app("MainMenu_Carrom", 1080, 1920, false) {
    if (carrom::DataManager* menu = carrom::DataManager::instance.Get()) menu->showShopView(0);
    for (int i = 0; i < 120; ++i)
      app.Step();
  }
  struct Installer {
    Installer() { hub::SetGameInstaller(carrom::InstallCarrom); }
    ~Installer() { hub::SetGameInstaller({}); }
  } installed;
  bench::BenchApp app;
};

// The shop rebuilt over the whole catalogue (15 strikers, 12 boards, 12 puck sets), as after
// every item tap (under 0.5 ms).
void BM_SetUpShop(benchmark::State& state) {
  ShopApp shop;
  carrom::DataManager* menu = carrom::DataManager::instance.Get();
  if (menu == nullptr) state.SkipWithError("no carrom menu");
  for (auto _ : state)
    menu->setUpShop();
}
BENCHMARK(BM_SetUpShop)->Unit(benchmark::kMicrosecond);

// One headless frame with the shop open at rest (under 1 ms).
void BM_ShopFrame(benchmark::State& state) {
  ShopApp shop;
  for (auto _ : state)
    shop.app.Step();
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
