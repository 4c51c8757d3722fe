/*
 * Runs an engine whose time moves only by hand. MakeEngine builds it on the harness's own clocks
 * and data folder, either with the full set of services or with just the device and preferences
 * asked for, and Restart replaces it while those stay. Input helpers queue an event and then step
 * a frame, so that the engine handles it through its normal dispatch before the next one is
 * queued.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/device/device.h"
#include "platform/host/services.h"
#include "platform/net/http_client.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_system.h"

namespace kvtest {

Harness::Harness(HarnessOptions options)
    : data_path_(options.dataDir.empty() ? data_dir_.path() : options.dataDir),
      options_(std::move(options)) {
  platform::Log::SetStderrEnabled(!options_.quietLog);
  MakeEngine();
}

void Harness::MakeEngine() {
  const HarnessOptions& options = options_;
  platform::EngineOptions engine_options;
  engine_options.clock = &clock_;
  engine_options.wallClock = &wall_clock_;
  engine_options.randomSeed = options.randomSeed;
  engine_ = std::make_unique<platform::Engine>(engine_options);
  if (options.allServices) {
    platform::ServiceSettings settings;
    settings.dataDir = data_path_;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    settings.applicationId = "kivanta-test";
    settings.testAds = options.ads;
    settings.testStore = options.store;
    settings.openUrl = platform::KeepLinksOnly;
    settings.machineIdPath = options.machineIdPath;
    platform::InstallServices(*engine_, settings);
    // The device exists only once the services are installed, so its network state is fixed here
    // and does not depend on the machine's connection.
    if (auto* device = engine_->FindService<platform::Device>()) {
      device->SetReachabilityOverride(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    return;
  }
  if (options.device) {
    platform::DeviceSettings device;
    device.dataPath = data_path_;
    device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    device.openUrl = platform::KeepLinksOnly;
    engine_->AddService(std::make_unique<platform::Device>(device));
  }
  if (options.preferences) {
    engine_->AddService(std::make_unique<platform::PrefStore>(data_path_ + "/prefs.sqlite"));
  }
}

Harness::~Harness() {
  // The engine goes first, while the clocks it points to and the data folder still exist.
  engine_.reset();
}

void Harness::Restart(const std::function<void()>& betweenRuns) {
  engine_->SendQuit();
  // Steps the engine directly instead of through Step(), so the manual clocks stand still while it
  // finishes quitting.
  platform::PumpUntilDone(
      *engine_, [this] { engine_->Step(); }, 2.0);
  // The old engine is gone before the new one is made, so two never have the same preference file
  // open.
  engine_.reset();
  if (betweenRuns) betweenRuns();
  MakeEngine();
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
  // The small allowance absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1.0
  // and would otherwise cost a 61st frame. A dt that does not divide the time overshoots: 1.0 s in
  // steps of 0.3 takes four frames and ends at 1.2. dt must be above zero, or the loop does not
  // end.
  const double end = clock_.Now() + seconds - 1e-9;
  while (clock_.Now() < end)
    Step(dt);
}

void Harness::StepSecondsServed(double seconds, double dt, const std::function<void()>& afterFrame,
                                double stallLimitSeconds) {
  auto* client = engine_->FindService<platform::HttpClient>();
  const double end = clock_.Now() + seconds - 1e-9;
  // Measured in real time and set once, so all requests of this call share the one limit. Without
  // an HTTP client the loop never stalls.
  const auto stallLimit = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(stallLimitSeconds * 1000));
  while (clock_.Now() < end) {
    if (client != nullptr && client->InFlightCount() > 0 &&
        std::chrono::steady_clock::now() < stallLimit) {
      // A frame of zero length lets the engine take in the reply without moving either clock; the
      // short sleep keeps the wait from spinning.
      Step(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    Step(dt);
    if (afterFrame) afterFrame();
  }
}

bool Harness::Tap(std::string_view objectName) {
  platform::GameObject* object = platform::GameObject::Find(objectName);
  if (object == nullptr) return false;
  // An object without a RectTransform has no screen rectangle to tap, so it counts as not found.
  auto* rect = dynamic_cast<platform::RectTransform*>(&object->transform());
  if (rect == nullptr) return false;
  // Where the element is now, also when its screen was built in this very frame.
  platform::UiSystem::Get().LayoutNow();
  TapAt(platform::RectTransformUtility::ScreenRect(*rect).center());
  return true;
}

void Harness::PressBack() {
  PressKey(platform::KeyCode::Escape);
}

void Harness::Drag(platform::Vector2 from, platform::Vector2 to, int frames) {
  using platform::PointerEvent;
  engine_->input().QueuePointer({PointerEvent::Type::Down, 0, from});
  Step();
  for (int i = 1; i <= frames; ++i) {
    // Starts at 1 so that the last move lands on the target: five frames give 0.2, 0.4, 0.6, 0.8
    // and 1.0. With zero frames only the press and the release are sent.
    const float along = static_cast<float>(i) / static_cast<float>(frames);
    engine_->input().QueuePointer({PointerEvent::Type::Move, 0, from + (to - from) * along});
    Step();
  }
  engine_->input().QueuePointer({PointerEvent::Type::Up, 0, to});
  Step();
}

platform::Vector2 Harness::ScreenPointOf(platform::Vector3 world) const {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    ADD_FAILURE() << "No main camera to see the world through";
    return {};
  }
  const platform::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

platform::Vector2 Harness::ScreenPointOf(std::string_view objectName) const {
  const platform::GameObject* object = platform::GameObject::Find(objectName);
  if (object == nullptr) {
    ADD_FAILURE() << "No active object named " << objectName;
    return {};
  }
  return ScreenPointOf(object->transform().position());
}

void Harness::Type(std::string_view text) {
  engine_->input().QueueText(std::string(text));
  Step();
}

void Harness::PressKey(platform::KeyCode key) {
  engine_->input().QueueKeyDown(key);
  // The press gets a frame of its own, so code that looks once a frame sees the key down before it
  // goes up.
  Step();
  engine_->input().QueueKeyUp(key);
  Step();
}

void Harness::TapAt(platform::Vector2 screenPosition) {
  using platform::PointerEvent;
  engine_->input().QueuePointer({PointerEvent::Type::Down, 0, screenPosition});
  Step();
  engine_->input().QueuePointer({PointerEvent::Type::Up, 0, screenPosition});
  Step();
}

}  // namespace kvtest
