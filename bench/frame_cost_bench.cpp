// What a frame of the hub and of the Sudoku game costs drawn by the software renderer, at the
// window's default size (540 x 960) and at 1080 x 1920: with nothing changing (nothing is
// drawn), with one tween running on a button (only around it is drawn again), and with the
// whole screen changing (everything drawn again, every frame). "budget_%" is the share of a
// 61-frames-a-second frame (16.4 ms); "drawn_%" the share of frames that drew anything.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_app.h"
#include "platform/core/game_object.h"
#include "platform/sdl/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/damage.h"
#include "platform/ui/ui_system.h"

namespace {

using bench::kFrameBudgetMs;

enum class Change { Nothing, OneTween, WholeScreen };

struct Scene {
  const char* name;
  const char* button;  // the button the tween runs on
};
constexpr Scene kHub{"MainMenu", "PlayButton"};
constexpr Scene kGame{"Game", "Digit5"};

void Measure(benchmark::State& state, const Scene& scene, Change change) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  bench::BenchApp app(scene.name, width, height, false);
  std::unique_ptr<platform::Renderer2D> renderer = platform::CreateSoftwareRenderer(width, height);
  if (!app.loaded() || renderer == nullptr) {
    state.SkipWithError("the scene or the software renderer did not come up");
    return;
  }
  platform::UiSystem& ui = platform::UiSystem::Get();
  ui.AttachRenderer(renderer.get());
  if (change == Change::OneTween) {
    platform::GameObject* button = platform::GameObject::Find(scene.button);
    if (button == nullptr) {
      state.SkipWithError("no button for the tween");
      return;
    }
    platform::DOScale(button->transform(), 1.1f, 0.6f).SetLoops(-1, platform::LoopType::Yoyo);
  }
  // Textures made and the scene settled before the clock starts.
  app.StepFor(1.0);
  int drawn = 0;
  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (change == Change::WholeScreen) ui.RedrawAll();
    app.Step();
    const platform::Damage* damage = ui.lastDamage(*renderer);
    if (damage != nullptr && !damage->none()) ++drawn;
    ++frames;
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  if (frames > 0) {
    state.counters["budget_%"] = 100.0 * spent.count() / frames / kFrameBudgetMs;
    state.counters["drawn_%"] = 100.0 * drawn / frames;
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(Measure, HubNothingChanging, kHub, Change::Nothing)->Apply(Sizes);
BENCHMARK_CAPTURE(Measure, HubOneTween, kHub, Change::OneTween)->Apply(Sizes);
BENCHMARK_CAPTURE(Measure, HubWholeScreen, kHub, Change::WholeScreen)->Apply(Sizes);
BENCHMARK_CAPTURE(Measure, GameNothingChanging, kGame, Change::Nothing)->Apply(Sizes);
BENCHMARK_CAPTURE(Measure, GameOneTween, kGame, Change::OneTween)->Apply(Sizes);
BENCHMARK_CAPTURE(Measure, GameWholeScreen, kGame, Change::WholeScreen)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
