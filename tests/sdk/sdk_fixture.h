#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/net/request_transport.h"
#include "platform/prefs/pref_store.h"
#include "platform/secure/secure_store.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "tests/backend/game_backend.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_name.h"

namespace sdktest {

using kvtest::TestNameOf;

// Real time a loopback exchange may take before a test gives up on it.
inline constexpr double kWallLimitSeconds = 10.0;

// Counts frames in which it was updated: proof that the game loop goes on.
class FrameCounter : public platform::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// Runs routines for a test, like any other component of the game would.
class RoutineRunner : public platform::Component {};

// One run of the game on a data folder that outlives it: an engine on a manual clock and a
// manual wall clock with the device, preference, protected-storage and HTTP services.
class GameRun {
 public:
  // machineIdPath: where the device's identity is read; empty for the machine's own. A path
  // that does not exist gives the data folder a device id of its own (another device).
  // transport: the engine's transport in place of the HTTP client (nothing reaches the backend).
  explicit GameRun(const std::string& dataDir, const std::string& machineIdPath = {},
                   std::unique_ptr<platform::RequestTransport> transport = nullptr);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  platform::Engine& engine() { return *engine_; }
  platform::ManualClock& clock() { return clock_; }
  platform::ManualWallClock& wallClock() { return wall_clock_; }
  platform::PrefStore& prefs() { return *prefs_; }
  platform::SecureStore& secure() { return *secure_; }
  FrameCounter& frames() { return *frames_; }
  RoutineRunner& runner() { return *runner_; }
  PlovanSDK::PlovanSDKManager* host() { return host_; }

  // The host the splash scene holds; configure runs before its Awake, as a designer's settings.
  PlovanSDK::PlovanSDKManager& AddHost(
      const std::function<void(PlovanSDK::PlovanSDKManager&)>& configure = {});

  // One frame after moving both clocks by dt.
  void Step(double dt = 1.0 / 60.0);
  void StepFrames(int frames, double dt = 1.0 / 60.0) {
    for (int i = 0; i < frames; ++i)
      Step(dt);
  }
  // Frames until done() holds or the wall limit passed. The clocks move by dt a frame, but only
  // while no request is in flight unless timeWhileInFlight: a loopback answer takes real time
  // that the manual clock must not count against time-outs. Returns whether done() held.
  bool StepUntil(const std::function<bool()>& done, double dt = 1.0 / 60.0,
                 bool timeWhileInFlight = false, double maxWallSeconds = kWallLimitSeconds);
  // Frames (dt each) until the clocks moved by the given seconds, then frames without moving
  // the clocks until nothing is in flight. The clocks stand still while a request is in flight,
  // as in StepUntil.
  void StepSeconds(double seconds, double dt = 0.25);
  // Frames without moving the clocks until nothing is in flight, and one more for the routines
  // that waited on the answers.
  bool Pump();
  // Starts the routine on the runner and steps until it ended.
  bool RunToEnd(platform::Routine routine, double dt = 0, bool timeWhileInFlight = false);

 private:
  platform::ManualClock clock_;
  platform::ManualWallClock wall_clock_;
  std::unique_ptr<platform::Engine> engine_;
  platform::PrefStore* prefs_ = nullptr;
  platform::SecureStore* secure_ = nullptr;
  FrameCounter* frames_ = nullptr;
  RoutineRunner* runner_ = nullptr;
  PlovanSDK::PlovanSDKManager* host_ = nullptr;
};

// A test against the loopback backend: the backend serves, the SDK's origin points at it, and
// the SDK facade starts fresh.
class SdkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new run on the test's data folder; the previous run ends first (as the app would quit)
  // and the facade is reset, as a new process would start. A transport stands in for the HTTP
  // client (GameRun).
  GameRun& NewRun(std::unique_ptr<platform::RequestTransport> transport = nullptr);
  // A new run whose host has started the SDK and reached ready.
  GameRun& StartGame(const std::function<void(PlovanSDK::PlovanSDKManager&)>& configure = {});
  // The same on another device: its own data folder and a device id of its own.
  GameRun& NewRunOnDevice(const std::string& dataDir);
  GameRun& StartGameOnDevice(const std::string& dataDir);
  void EndRun();

  // The stored session token and recovery code of the current run ("" when none).
  std::string StoredToken();
  std::string StoredRecoveryCode();
  // Every credential the backend or the stores ever held in this test, to look for in the log:
  // session tokens, recovery codes, one-time codes and reward tokens.
  void RememberCredentials();
  void ExpectNoCredentialsInLog();

  kvtest::TempDir data_dir_;
  kvtest::GameBackend backend_;
  kvtest::LogCapture logs_;
  std::unique_ptr<GameRun> run_;
  int ready_events_ = 0;
  std::vector<std::string> credentials_;
};

}  // namespace sdktest
