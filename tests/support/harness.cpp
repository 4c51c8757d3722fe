#include "tests/support/harness.h"

#include "platform/device/device.h"
#include "platform/prefs/pref_store.h"

namespace kvtest {

Harness::Harness(HarnessOptions options) {
  platform::Log::SetStderrEnabled(!options.quietLog);
  platform::EngineOptions engine_options;
  engine_options.clock = &clock_;
  engine_options.wallClock = &wall_clock_;
  engine_options.randomSeed = options.randomSeed;
  engine_ = std::make_unique<platform::Engine>(engine_options);
  if (options.device) {
    platform::DeviceSettings device;
    device.dataPath = data_dir_.path();
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine_->AddService(std::make_unique<platform::Device>(device));
  }
  if (options.preferences) {
    engine_->AddService(std::make_unique<platform::PrefStore>(data_dir_.File("prefs.sqlite")));
  }
}

Harness::~Harness() {
  engine_.reset();
}

void Harness::Step(double dt) {
  clock_.Advance(dt);
  wall_clock_.AdvanceSeconds(dt);
  engine_->Step();
}

void Harness::StepFrames(int frames, double dt) {
  for (int i = 0; i < frames; ++i)
    Step(dt);
}

void Harness::StepSeconds(double seconds, double dt) {
  const double end = clock_.Now() + seconds - 1e-9;
  while (clock_.Now() < end)
    Step(dt);
}

}  // namespace kvtest
