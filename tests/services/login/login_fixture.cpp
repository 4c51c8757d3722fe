/*
 * Runs the whole game in the test process against a loopback backend and drives it by taps, typing
 * and steps of the harness. SetUp starts the backend, but a test has to call Launch itself, which
 * boots from the splash to an idle hub. OpenPopup, SendCode and EnterCode build on each other in
 * that order, and SignIn chains them. Two clocks are in play: game time moves in harness steps,
 * while the backend answers in real time, so RunUntil watches both.
 */
#include "tests/services/login/login_fixture.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/startup/yv_init_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/headless/snapshot.h"
#include "platform/net/http_client.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"

namespace hub::logintest {
namespace {

// Real time a test may wait on the loopback backend in one call.
constexpr double kWallLimitSeconds = 20.0;

// Static state outlives a harness, so without this a second launch in the same process would begin
// with the data of the first.
void ResetProcessState() {
  TQ_StatsData::ResetSessionState();
  YV_InitManager::ResetRunState();
  PlovanSDK::Core::Reset();
}

}  // namespace

PlovanSDK::PlayerModule& Player() {
  return PlovanSDK::Core::Player();
}

void LoginTest::SetUp() {
  ASSERT_TRUE(backend.Start());
  PlovanSDK::SetBackendOrigin(backend.BaseUrl());
}

void LoginTest::TearDown() {
  // The harness goes first, so its game is gone when the static state is reset.
  harness_.reset();
  ResetProcessState();
  PlovanSDK::SetBackendOrigin("");
}

// May be called again within a test: the old harness is destroyed before the new one is built. An
// empty folder means the fixture's own data folder.
void LoginTest::Launch(const std::string& folder, const std::string& machineIdPath) {
  harness_.reset();
  ResetProcessState();
  harness_ = std::make_unique<kvtest::Harness>(
      kvtest::HarnessOptions{.allServices = true,
                             .dataDir = folder.empty() ? dataDir.path() : folder,
                             .machineIdPath = machineIdPath});
  StartGame();
}

void LoginTest::Relaunch() {
  harness_->Restart(ResetProcessState);
  StartGame();
}

void LoginTest::StartGame() {
  platform::Screen& screen = harness_->engine().screen();
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  screen.safeAreaPixels = {0, 0, 1080, 1920};
  // A later run: the splash moves on to the hub rather than to a starter puzzle.
  if (!platform::PlayerPrefs::HasKey("SUDOKU_FIRST_RUN")) {
    // Skipped when the key is stored already, so a relaunch on kept data does not overwrite it.
    YV_InitManager::WriteFirstRunSettings();
    platform::PlayerPrefs::SetInt("SUDOKU_FIRST_RUN", 1);
    platform::PlayerPrefs::SetInt("SUDOKU_APP_VERSION", 1);
  }
  hub::InstallHub();
  ASSERT_TRUE(harness_->engine().LoadNow("Splash"));
  const bool ready = RunUntil([] {
    const platform::Scene* scene = platform::SceneManager::GetActiveScene();
    // The conditions are tested left to right: the null check guards name(), and the scene manager
    // is asked last, once MainMenu is active.
    return PlovanSDK::Core::IsReady() && scene != nullptr && scene->name() == "MainMenu" &&
           !YV_SceneManager::instance->IsBusy();
  });
  ASSERT_TRUE(ready) << harness_->logs().Dump();
  Run(0.5);
}

void LoginTest::Run(double seconds) {
  harness_->StepSecondsServed(seconds, 0.25, {}, kWallLimitSeconds);
}

// Returns true as soon as done holds, without a step if it holds at the start. With maxSeconds 5
// the quarter-second steps allow about 20 before it gives up. While a request is in flight and
// timeWhileInFlight is off, steps have zero length and a real millisecond passes between them, so
// game-time limits do not run out on a slow answer; the wall limit then ends the wait.
bool LoginTest::RunUntil(const std::function<bool()>& done, double maxSeconds,
                         bool timeWhileInFlight) {
  auto* client = harness_->engine().FindService<platform::HttpClient>();
  const auto wallLimit = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(kWallLimitSeconds * 1000));
  const double end = harness_->clock().Now() + maxSeconds;
  while (!done()) {
    if (harness_->clock().Now() >= end || std::chrono::steady_clock::now() > wallLimit) {
      return false;
    }
    if (!timeWhileInFlight && client != nullptr && client->InFlightCount() > 0) {
      harness_->Step(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    harness_->Step(0.25);
  }
  return true;
}

void LoginTest::Settle() {
  auto* client = harness_->engine().FindService<platform::HttpClient>();
  RunUntil([client] { return client == nullptr || client->InFlightCount() == 0; });
  // Two more frames for what the last answer set off; a request begun in them is not waited for.
  harness_->Step();
  harness_->Step();
}

void LoginTest::Tap(const std::string& name) {
  // Checked first for a clearer message. A failed ASSERT leaves just this helper, and the calling
  // test runs on.
  ASSERT_TRUE(Shown(name)) << "no active element named " << name;
  ASSERT_TRUE(harness_->Tap(name));
}

void LoginTest::Type(const std::string& text) {
  harness_->Type(text);
}

void LoginTest::Enter() {
  harness_->PressKey(platform::KeyCode::Return);
}

bool LoginTest::Shown(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  // An active element under a hidden parent counts as hidden.
  return element != nullptr && element->activeInHierarchy();
}

std::string LoginTest::TextOf(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  // Text instead of a failure, so the caller's comparison prints which element was missing.
  if (element == nullptr) return "<" + name + " not found>";
  const platform::Text* text = element->GetComponentInChildren<platform::Text>(true);
  return text != nullptr ? text->text() : "<" + name + " has no label>";
}

std::string LoginTest::FieldText(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  const auto* field = element != nullptr ? element->GetComponent<platform::InputField>() : nullptr;
  return field != nullptr ? field->text() : "<" + name + " is no field>";
}

bool LoginTest::Focused(const std::string& name) {
  const platform::GameObject* element = platform::GameObject::Find(name);
  const auto* field = element != nullptr ? element->GetComponent<platform::InputField>() : nullptr;
  return field != nullptr && field->isFocused();
}

void LoginTest::OpenPopup() {
  if (!Shown("MePanel")) Tap("MeTab");
  ASSERT_TRUE(Shown("MePanel"));
  Tap("EmailButton");
  ASSERT_TRUE(Shown("LoginPopup"));
}

void LoginTest::SendCode(const std::string& email) {
  ASSERT_TRUE(Focused("EmailInput"));
  Type(email);
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); })) << harness_->logs().Dump();
  ASSERT_EQ(TextOf("Status"), TQ_Popup_Login::kCodeSentText + email) << harness_->logs().Dump();
}

// Takes the code from the backend, so SendCode must have run for this address. Idle is not yet
// success: SignIn checks that by the logout button.
void LoginTest::EnterCode(const std::string& email) {
  const std::optional<std::string> code = backend.LastOtpFor(email);
  ASSERT_TRUE(code.has_value()) << email;
  ASSERT_TRUE(Focused("CodeInput"));
  Type(*code);
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); })) << harness_->logs().Dump();
}

void LoginTest::SignIn(const std::string& email) {
  OpenPopup();
  SendCode(email);
  EnterCode(email);
  ASSERT_TRUE(Shown("LogoutButton")) << TextOf("Status");
}

std::string LoginTest::CloseLabel() {
  const platform::Button* close = Popup().btnClose.Get();
  const platform::Text* label =
      close != nullptr ? close->GetComponentInChildren<platform::Text>(true) : nullptr;
  return label != nullptr ? label->text() : "<no close label>";
}

void LoginTest::Snapshot(const std::string& name) {
  const std::filesystem::path folder = KV_LOGIN_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  EXPECT_TRUE(platform::RenderSnapshotPng(harness_->engine(), path, 1080, 1920)) << path;
}

TQ_Popup_Login& LoginTest::Popup() {
  // Also while it is closed.
  auto* popup = platform::FindObjectOfType<TQ_Popup_Login>(true);
  // Throws because ASSERT needs a void function. The popup goes with its scene, so fetch the
  // reference again after a scene change.
  if (popup == nullptr) throw std::runtime_error("no sign-in popup");
  return *popup;
}

}  // namespace hub::logintest
