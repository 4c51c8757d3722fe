// The carrom menu asks for the device's reachability every frame. One uncached scan (the
// interfaces and both route tables) must stay under 0.2 ms; the connectivity monitor's frame,
// which reads the once-a-second cache, under 2 µs.
#include <benchmark/benchmark.h>

#include "bench/bench_app.h"
#include "carrom/menu/data_manager.h"
#include "carrom/online/disconnected_checker.h"
#include "carrom/scenes/carrom_scenes.h"
#include "platform/device/system_facts.h"

namespace {

void BM_ReachabilityScan(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::system_facts::ScanNetworkInterfaces());
  }
}
BENCHMARK(BM_ReachabilityScan)->Unit(benchmark::kMicrosecond);

// The monitor's step on the carrom home, reachability read from the device's cache.
void BM_ConnectivityMonitorFrame(benchmark::State& state) {
  hub::SetGameInstaller(carrom::InstallCarrom);
  {
    bench::BenchApp app("MainMenu_Carrom", 1080, 1920, false);
    carrom::DataManager* menu = carrom::DataManager::instance.Get();
    carrom::DisconnectedChecker* checker =
        menu != nullptr ? menu->disconnectedChecker.Get() : nullptr;
    if (checker == nullptr) {
      state.SkipWithError("no connectivity monitor");
    } else {
      for (auto _ : state)
        checker->Update();
    }
  }
  hub::SetGameInstaller({});
}
BENCHMARK(BM_ConnectivityMonitorFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
