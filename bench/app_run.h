/*
 * Sets up the app on an engine that moves only when its owner calls Step(), so a benchmark decides
 * when each frame runs. Construction goes from the engine to its services and screen size, and
 * then to the hub. The game installer is state shared outside the object: it is set on
 * construction and cleared on destruction, so two runs must not overlap.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/launch/app_main.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/services.h"

namespace kvbench {

// The whole app headless for a frame benchmark: a manual clock, a scratch data folder, silent
// audio, a phone-sized screen, the hub with the game its installer adds, offline.
class AppRun {
 public:
  explicit AppRun(std::function<void()> gameInstaller, std::uint64_t randomSeed = 7) {
    platform::Log::SetStderrEnabled(false);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kivanta-bench-XXXXXX").string();
    // mkdtemp fills in the X's of pattern in place. If it fails, dataDir_ stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) dataDir_ = pattern;
    platform::EngineOptions options;
    options.clock = &clock_;
    options.randomSeed = randomSeed;
    engine_ = std::make_unique<platform::Engine>(options);
    platform::ServiceSettings settings;
    settings.dataDir = dataDir_;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    platform::InstallServices(*engine_, settings);
    engine_->screen().widthPixels = 1080;
    engine_->screen().heightPixels = 1920;
    hub::SetGameInstaller(std::move(gameInstaller));
    hub::InstallHub();
  }
  ~AppRun() {
    // The engine goes first, while the clock, the installer and the data folder it was set up with
    // still exist.
    engine_.reset();
    hub::SetGameInstaller({});
    std::error_code ignored;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
  }
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  platform::Engine& engine() { return *engine_; }

  void Step(double seconds = 1.0 / 60) {
    clock_.Advance(seconds);
    engine_->Step();
  }

 private:
  // Declared before engine_, which is given a pointer to it, so the clock outlives the engine.
  platform::ManualClock clock_;
  std::string dataDir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace kvbench
