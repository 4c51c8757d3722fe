#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/test_ad_network.h"
#include "platform/billing/test_store.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace kvtest {

struct HarnessOptions {
  std::uint64_t randomSeed = 12345;
  bool quietLog = true;     // keep stderr for failures
  bool preferences = true;  // a preference store in the data folder
  bool device = true;       // device facts, with the data folder as the private folder
  // Every service the game has (device, preferences, protected storage in a file, HTTP, the
  // test ad network, silent audio, tweens, UI), as the game installs them; then the two flags
  // above are not used.
  bool allServices = false;
  // A data folder that outlives the harness, for a later run on the same data; empty: a
  // temporary one of the harness's own.
  std::string dataDir{};
  // Where the device's identity is read with allServices; empty: the machine's own. A path that
  // does not exist gives the data folder a device id of its own (another device).
  std::string machineIdPath{};
  // The ad network's settings with allServices: consent given and no fill, so that no ad shows
  // unless a test scripts one (TestAdNetwork::Find()->script()).
  platform::TestAdNetworkSettings ads{
      .dataDir = {}, .consent = platform::TestAdConsent::Given, .fill = false};
  // The test store's settings with allServices (its data folder is the harness's).
  platform::TestStoreSettings store{};
};

// An engine on a manual clock and a manual wall clock, with a temporary data folder. Time moves
// only when the test steps it.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  // Ends this run as the app quits (the quit hooks, and at most 2 s of real time for the quit
  // saves in flight), then starts the next one on the same data folder, clocks and options, as
  // the next process would. betweenRuns runs while no engine exists: the place to reset what
  // a new process would start without.
  void Restart(const std::function<void()>& betweenRuns = {});

  platform::Engine& engine() { return *engine_; }
  platform::ManualClock& clock() { return clock_; }
  platform::ManualWallClock& wallClock() { return wall_clock_; }
  const std::string& dataDir() const { return data_path_; }
  LogCapture& logs() { return logs_; }

  // One frame after moving both clocks by dt seconds.
  void Step(double dt = 1.0 / 60.0);
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Frames of dt until at least `seconds` have passed.
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);
  // The same against a backend: the clocks stand still while a request is in flight, since a
  // loopback answer takes real time that the manual clock must not count against its time-out
  // (for at most stallLimitSeconds of real time a call; then they move again). afterFrame runs
  // after each frame that moved them.
  void StepSecondsServed(double seconds, double dt = 0.25,
                         const std::function<void()>& afterFrame = {},
                         double stallLimitSeconds = 20.0);

  // A press and release at the centre of the named active UI object, through the real pointer
  // dispatch (two frames). False when there is no such object.
  bool Tap(std::string_view objectName);
  void TapAt(platform::Vector2 screenPosition);
  // Typing: the text reaches the focused field in the next frame, as a keyboard gives it.
  void Type(std::string_view text);
  // A key pressed in one frame and let go in the next.
  void PressKey(platform::KeyCode key);
  // The back key (Escape) pressed and released, a frame each.
  void PressBack();

  // A press at `from`, `frames` moves on the way to `to` (the last one there) and the release
  // at `to`, one frame each, through the real pointer dispatch.
  void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 5);

  // Where a world point, or a named active object, is on screen through the main camera; a
  // test failure (and the origin) when there is no main camera or no such object.
  platform::Vector2 ScreenPointOf(platform::Vector3 world) const;
  platform::Vector2 ScreenPointOf(std::string_view objectName) const;

 private:
  platform::ManualClock clock_;
  platform::ManualWallClock wall_clock_;
  void MakeEngine();

  TempDir data_dir_;
  std::string data_path_;
  HarnessOptions options_;
  LogCapture logs_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace kvtest
