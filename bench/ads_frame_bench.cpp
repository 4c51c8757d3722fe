// Frames of the app's screens with the test ad network's banner, and a frame under its
// interstitial, headless (layout, input and the game's steps) and drawn by the software
// renderer. "budget_%" is the share of a 61-frames-a-second frame (16.4 ms) one frame takes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/frame/persistent_frame.h"
#include "app/launch/app_main.h"
#include "app/profile/tq_stats_data.h"
#include "platform/ads/test_ad_network.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/services.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/ui_system.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "sudoku/levels/difficulty.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 61;

enum class Screen { Hub, Game, UnderInterstitial };

// The app on a manual clock in a scratch data folder, on the screen asked for, with a banner.
class AdsRun {
 public:
  explicit AdsRun(Screen screen) : folder_(MakeFolder()), engine_(Options()) {
    platform::Log::SetStderrEnabled(false);
    engine_.screen().widthPixels = 1080;
    engine_.screen().heightPixels = 1920;
    engine_.screen().safeAreaPixels = {0, 0, 1080, 1920};
    platform::ServiceSettings settings;
    settings.dataDir = folder_;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    settings.testAds.consent = platform::TestAdConsent::Given;
    platform::InstallServices(engine_, settings);
    hub::InstallHub();
    hub::BuildPersistentFrame();
    hub::TQ_StatsData::SetDifficultySelected(static_cast<int>(hub::Difficulty::Easy));
    engine_.LoadNow(screen == Screen::Hub ? "MainMenu" : "Game");
    StepFor(1.0);
    if (screen == Screen::UnderInterstitial) {
      hub::TQ_AdsManager::instance->_interstitial->ShowInterstitial();
      StepFor(1.5);
    }
    ok_ = static_cast<const bool&>(hub::Ads_Wrapper::IsBannerLoaded) &&
          (screen != Screen::UnderInterstitial || engine_.covered());
  }
  ~AdsRun() {
    platform::UiSystem::Get().AttachRenderer(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool ok() const { return ok_; }
  void Step() {
    clock_.Advance(1.0 / 61);
    engine_.Step();
  }

 private:
  static std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivanta-bench-XXXXXX");
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  platform::EngineOptions Options() {
    platform::EngineOptions options;
    options.clock = &clock_;
    options.randomSeed = 1;
    return options;
  }
  void StepFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 61); ++i)
      Step();
  }

  std::string folder_;
  platform::ManualClock clock_;
  platform::Engine engine_;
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
    renderer = platform::CreateSoftwareRenderer(1080, 1920);
    if (renderer == nullptr) {
      state.SkipWithError("no software renderer");
      return;
    }
    platform::UiSystem::Get().AttachRenderer(renderer.get());
    run.Step();
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    run.Step();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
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
