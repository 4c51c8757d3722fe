#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "services/login/tq_popup_login.h"
#include "tests/backend/game_backend.h"
#include "tests/support/harness.h"
#include "tests/support/temp_dir.h"

namespace PlovanSDK {
class PlayerModule;
}

namespace hub::logintest {

// The address the tests sign in with.
inline constexpr const char* kAnn = "ann@example.com";

// The SDK's player of the current run.
PlovanSDK::PlayerModule& Player();

// The game as a player runs it against the loopback backend: the splash, the SDK's start-up,
// the hub on a phone-sized screen (a later run, so no starter puzzle opens), and the sign-in
// popup reached from the me page by taps and typing.
class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A run of the game on the data folder (the test's own unless given) until the SDK is ready
  // and the hub shows. machineIdPath: as HarnessOptions has it (another device).
  void Launch(const std::string& dataDir = {}, const std::string& machineIdPath = {});
  // The next run on the same data folder, after this one quit as the app does.
  void Relaunch();
  kvtest::Harness& harness() { return *harness_; }

  // Frames of 0.25 s until the game time passed, the clocks standing still while a request is in
  // flight (a loopback answer takes real time that no time-out may count).
  void Run(double seconds);
  // The same until done() holds, for at most maxSeconds of game time; timeWhileInFlight: the
  // clocks move on while a request is in flight (one the backend holds, say).
  bool RunUntil(const std::function<bool()>& done, double maxSeconds = 30,
                bool timeWhileInFlight = false);
  // The sign-in popup's close button label, also while the popup is closed.
  std::string CloseLabel();
  // Frames until every request in flight was answered.
  void Settle();

  void Tap(const std::string& name);
  void Type(const std::string& text);
  void Enter();
  static bool Shown(const std::string& name);
  static std::string TextOf(const std::string& name);
  static std::string FieldText(const std::string& name);
  static bool Focused(const std::string& name);

  // The me page, then its e-mail button: the popup opens.
  void OpenPopup();
  // The address typed and sent (the popup open), until the code step shows.
  void SendCode(const std::string& email);
  // The code the backend mailed to the address, typed and sent, until the request ended.
  void EnterCode(const std::string& email);
  // The whole sign-in from the hub: popup, address, code, the signed-in view.
  void SignIn(const std::string& email);
  TQ_Popup_Login& Popup();
  // A picture of the screen under the build's snapshot folder, for a reviewer to look at.
  void Snapshot(const std::string& name);
  int Requests(const std::string& action) const { return backend.RequestCount(action); }

  kvtest::GameBackend backend;
  kvtest::TempDir dataDir;

 private:
  std::unique_ptr<kvtest::Harness> harness_;
  void StartGame();
};

}  // namespace hub::logintest
