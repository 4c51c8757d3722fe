/*
 * Measures one engine frame on a manually advanced clock, once with no objects and once with a
 * thousand components that each do a trivial update.
 */
#include <benchmark/benchmark.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

class Spinner : public platform::Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

void BM_EmptySceneFrame(benchmark::State& state) {
  platform::ManualClock clock;
  platform::EngineOptions options;
  options.clock = &clock;
  platform::Engine engine(options);
  for (auto _ : state) {
    clock.Advance(1.0 / 61);
    engine.Step();
  }
}
BENCHMARK(BM_EmptySceneFrame);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  platform::ManualClock clock;
  platform::EngineOptions options;
  options.clock = &clock;
  platform::Engine engine(options);
  for (int i = 0; i < state.range(0); ++i) {
    platform::CreateGameObject("Spinner")->AddComponent<Spinner>();
  }
  // Runs one frame untimed, so work done only on the objects' first frame stays out of the result.
  engine.Step();
  for (auto _ : state) {
    clock.Advance(1.0 / 61);
    engine.Step();
  }
  // Counts one item per object per frame, so 10 iterations report 10,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
