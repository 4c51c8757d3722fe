// The error reporter's log handler, which every log line of the app passes: the lines it drops
// (info and warning) and the body of one report with a trace at the 4,000-character cut.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "sdk/core/core.h"
#include "sdk/crash/crash_module.h"

namespace {

// An engine with the device facts a report reads, as the game runs.
struct Game {
  Game() {
    platform::EngineOptions options;
    options.clock = &clock;
    engine = std::make_unique<platform::Engine>(options);
    platform::DeviceSettings settings;
    settings.dataPath = "/tmp/kv-crash-log-bench";
    engine->AddService(std::make_unique<platform::Device>(settings));
  }
  ~Game() { PlovanSDK::Core::Reset(); }
  platform::ManualClock clock;
  std::unique_ptr<platform::Engine> engine;
};

void BM_DroppedLine(benchmark::State& state) {
  Game game;
  PlovanSDK::CrashModule& crash = PlovanSDK::Core::Crash();
  const auto level = static_cast<platform::LogLevel>(state.range(0));
  const std::string line = "[PlayerData] Saved 14 keys (version 7) after 0.25 s";
  for (auto _ : state) {
    crash.OnLogMessage(line, "", level);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DroppedLine)
    ->Arg(static_cast<int>(platform::LogLevel::Info))
    ->Arg(static_cast<int>(platform::LogLevel::Warning));

void BM_ReportBodyAtTheTraceCut(benchmark::State& state) {
  Game game;
  PlovanSDK::CrashModule& crash = PlovanSDK::Core::Crash();
  PlovanSDK::CrashModule::CrashExtra extra = crash.BuildExtra();
  extra.log_type = "Exception";
  std::string trace;
  while (trace.size() < 4100)
    trace += "  at Board.Place(Cell \"r4c7\")\n\tat Game.Update() \xE2\x80\x94 frame 1234\n";
  for (auto _ : state) {
    std::string body =
        PlovanSDK::CrashModule::ReportBody("routine of Board: index out of range", trace, extra);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_ReportBodyAtTheTraceCut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
