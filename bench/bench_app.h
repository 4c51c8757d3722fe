// The app for benchmarks: on a manual clock in a scratch data folder, with silent audio and the
// test ad network (consent given), a screen of the size asked for and one scene loaded.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/frame/persistent_frame.h"
#include "app/launch/app_main.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/services.h"
#include "platform/ui/ui_system.h"
#include "sudoku/levels/difficulty.h"

namespace bench {

constexpr double kFrameBudgetMs = 1000.0 / 61;

class BenchApp {
 public:
  // scene: a core scene ("MainMenu", "Game" at an easy puzzle); adFill: whether the network
  // has ads to show (a banner comes up).
  BenchApp(const std::string& scene, int width, int height, bool adFill)
      : folder_(MakeFolder()), engine_(Options()) {
    platform::Log::SetStderrEnabled(false);
    engine_.screen().widthPixels = width;
    engine_.screen().heightPixels = height;
    engine_.screen().safeAreaPixels = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    platform::ServiceSettings settings;
    settings.dataDir = folder_;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    settings.testAds.consent = platform::TestAdConsent::Given;
    settings.testAds.fill = adFill;
    platform::InstallServices(engine_, settings);
    hub::InstallHub();
    hub::BuildPersistentFrame();
    hub::TQ_StatsData::SetDifficultySelected(static_cast<int>(hub::Difficulty::Easy));
    loaded_ = engine_.LoadNow(scene);
    StepFor(1.0);
  }
  ~BenchApp() {
    platform::UiSystem::Get().AttachRenderer(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchApp(const BenchApp&) = delete;
  BenchApp& operator=(const BenchApp&) = delete;

  bool loaded() const { return loaded_; }
  platform::Engine& engine() { return engine_; }
  void Step() {
    clock_.Advance(1.0 / 61);
    engine_.Step();
  }
  void StepFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 61); ++i)
      Step();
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

  std::string folder_;
  platform::ManualClock clock_;
  platform::Engine engine_;
  bool loaded_ = false;
};

}  // namespace bench
