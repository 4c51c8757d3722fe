// Frames of the app's screens with the test ad network's banner, and a frame under its
// interstitial, headless (layout, input and the game's steps) and drawn by the software
// renderer. "budget_%" is the share of a 61-frames-a-second frame (16.4 ms) one frame takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/bench_app.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/ui_system.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"

namespace {

using bench::kFrameBudgetMs;

// UnderInterstitial runs on the Game scene too, with the interstitial shown over it, so its cost
// can be set against that of Game.
enum class Screen { Hub, Game, UnderInterstitial };

// The app at 1080 x 1920 on the screen asked for, with a banner.
class AdsRun {
 public:
  // BenchApp steps one second of frames in its own constructor, so the banner has had that time to
  // come up before this body runs.
  explicit AdsRun(Screen screen)
      : app_(screen == Screen::Hub ? "MainMenu" : "Game", 1080, 1920, true) {
    // StepFor(1.5) makes 91 frames, since 1.5 x 61 = 91.5 is cut to a whole number. covered() is
    // read only after them.
    if (screen == Screen::UnderInterstitial) {
      hub::TQ_AdsManager::instance->_interstitial->ShowInterstitial();
      app_.StepFor(1.5);
    }
    // Without this check a screen that lacks its ad would still give a plausible time, but for the
    // wrong thing.
    ok_ = app_.loaded() && static_cast<const bool&>(hub::Ads_Wrapper::IsBannerLoaded) &&
          (screen != Screen::UnderInterstitial || app_.engine().covered());
  }

  bool ok() const { return ok_; }
  void Step() { app_.Step(); }

 private:
  bench::BenchApp app_;
  bool ok_ = false;
};

void Measure(benchmark::State& state, Screen screen, bool draw) {
  AdsRun run(screen);
  if (!run.ok()) {
    state.SkipWithError("the banner or the interstitial did not come up");
    return;
  }
  std::unique_ptr<platform::Renderer2D> renderer;
  if (draw) {
    // The size has to match the 1080 x 1920 screen that AdsRun sets up.
    renderer = platform::CreateSoftwareRenderer(1080, 1920);
    if (renderer == nullptr) {
      state.SkipWithError("no software renderer");
      return;
    }
    platform::UiSystem::Get().AttachRenderer(renderer.get());
    // The first frame after attaching is stepped before the clock starts, so work that only a
    // first drawing needs stays out of the result.
    run.Step();
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    run.Step();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // Guards the division when no iteration ran. As an example, 100 frames in 82 ms are 0.82 ms
  // each, and 0.82 / 16.39 gives a budget of about 5 %.
  if (state.iterations() > 0) {
    state.counters["budget_%"] =
        100.0 * spent.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
  }
}

void BM_HubFrameWithBanner(benchmark::State& state) {
  Measure(state, Screen::Hub, false);
}
void BM_GameFrameWithBanner(benchmark::State& state) {
  Measure(state, Screen::Game, false);
}
void BM_FrameUnderInterstitial(benchmark::State& state) {
  Measure(state, Screen::UnderInterstitial, false);
}
void BM_HubFrameWithBannerDrawn(benchmark::State& state) {
  Measure(state, Screen::Hub, true);
}
void BM_GameFrameWithBannerDrawn(benchmark::State& state) {
  Measure(state, Screen::Game, true);
}
void BM_FrameUnderInterstitialDrawn(benchmark::State& state) {
  Measure(state, Screen::UnderInterstitial, true);
}
BENCHMARK(BM_HubFrameWithBanner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameWithBanner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUnderInterstitial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrameWithBannerDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameWithBannerDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameUnderInterstitialDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
