/*
 * Runs the SDK inside an engine against a loopback backend, with clocks that move when a test
 * steps them. GameRun is one launch of the game: its constructor builds the engine and its
 * services, AddHost starts the SDK, the stepping methods drive the frames, and the destructor
 * plays the quit. SdkTest owns the backend, the data directory and the current run, so a new run
 * on the same directory acts as a restart. The SDK's state outlives a run, which is why
 * Core::Reset has to come between two of them.
 */
#include "tests/sdk/sdk_fixture.h"

#include <chrono>
#include <thread>

#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/net/http_client.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/rewards/rewards_module.h"

namespace sdktest {

GameRun::GameRun(const std::string& dataDir, const std::string& machineIdPath,
                 std::unique_ptr<platform::RequestTransport> transport) {
  platform::EngineOptions options;
  // The engine gets pointers to the run's own clocks, so they must outlive it, and time stands
  // still until Step moves them.
  options.clock = &clock_;
  options.wallClock = &wall_clock_;
  options.randomSeed = 4242;
  engine_ = std::make_unique<platform::Engine>(options);
  platform::DeviceSettings device;
  device.dataPath = dataDir;
  device.appVersion = "2.3.4";
  device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  device.openUrl = platform::KeepLinksOnly;
  if (!machineIdPath.empty()) device.machineIdPath = machineIdPath;
  engine_->AddService(std::make_unique<platform::Device>(device));
  prefs_ = &engine_->AddService(std::make_unique<platform::PrefStore>(dataDir + "/prefs.sqlite"));
  secure_ = &engine_->AddService(std::make_unique<platform::SecureStore>(
      dataDir, "kivanta-test", platform::SecureStore::Backend::File));
  // A transport passed in takes the HttpClient's place. With no client to find, StepUntil and
  // StepSeconds move the clocks without holding them for requests.
  if (transport != nullptr) {
    engine_->AddService<platform::RequestTransport>(std::move(transport));
  } else {
    engine_->AddService(std::make_unique<platform::HttpClient>(*engine_));
  }
  frames_ = platform::CreateGameObject("Frames")->AddComponent<FrameCounter>();
  runner_ = platform::CreateGameObject("Runner")->AddComponent<RoutineRunner>();
}

GameRun::~GameRun() {
  // As the app's main loop does on quit: tell everyone, then let the quit saves go out for at
  // most 2 s of real time.
  engine_->SendQuit();
  // Steps the engine directly and not through GameRun::Step, so the manual clocks stand still
  // while the saves go out.
  platform::PumpUntilDone(
      *engine_, [this] { engine_->Step(); }, 2.0);
  engine_.reset();
}

PlovanSDK::PlovanSDKManager& GameRun::AddHost(
    const std::function<void(PlovanSDK::PlovanSDKManager&)>& configure) {
  platform::GameObject* object = platform::CreateGameObject("PlovanSDKManager");
  // Switched off while the component is added, so that configure can set the host's fields before
  // the host starts up on activation.
  object->SetActive(false);
  auto* host = object->AddComponent<PlovanSDK::PlovanSDKManager>();
  if (configure) configure(*host);
  object->SetActive(true);
  if (host_ == nullptr) host_ = host;
  return *host;
}

void GameRun::Step(double dt) {
  clock_.Advance(dt);
  wall_clock_.AdvanceSeconds(dt);
  engine_->Step();
}

// Checks done before the first frame, so a condition that already holds costs no step. While a
// request is under way the frames run with 0 s unless timeWhileInFlight is set. The limit is real
// time, so a condition that does not come true returns false instead of hanging the test.
bool GameRun::StepUntil(const std::function<bool()>& done, double dt, bool timeWhileInFlight,
                        double maxWallSeconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(maxWallSeconds * 1000));
  auto* client = engine_->FindService<platform::HttpClient>();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    const bool inFlight = client != nullptr && client->InFlightCount() > 0;
    Step(inFlight && !timeWhileInFlight ? 0.0 : dt);
    if (inFlight) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void GameRun::StepSeconds(double seconds, double dt) {
  // The small margin absorbs rounding. From 0, ten steps of 0.1 add up to 0.9999999999999999, and
  // without the margin a wait of 1 s would take an eleventh step.
  const double end = clock_.Now() + seconds - 1e-9;
  auto* client = engine_->FindService<platform::HttpClient>();
  // A loopback answer takes real time; a busy machine must not turn it into a time-out on the
  // manual clock. A request that hangs longer than the wall limit lets the clocks move again.
  const auto stallLimit = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int>(kWallLimitSeconds * 1000));
  while (clock_.Now() < end) {
    const bool inFlight = client != nullptr && client->InFlightCount() > 0;
    if (inFlight && std::chrono::steady_clock::now() < stallLimit) {
      Step(0.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    Step(dt);
  }
  Pump();
}

bool GameRun::Pump() {
  const bool finished = platform::PumpUntilDone(
      *engine_, [this] { engine_->Step(); }, kWallLimitSeconds);
  // The routines that waited on the answers see them in the next frame.
  engine_->Step();
  return finished;
}

bool GameRun::RunToEnd(platform::Routine routine, double dt, bool timeWhileInFlight) {
  platform::Coroutine handle = runner_->StartCoroutine(std::move(routine));
  return StepUntil([&] { return handle.IsDone(); }, dt, timeWhileInFlight);
}

void SdkTest::SetUp() {
  platform::Log::SetStderrEnabled(false);
  PlovanSDK::Core::Reset();
  ASSERT_TRUE(backend_.Start());
  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
}

void SdkTest::TearDown() {
  // The run ends while the backend is still listening, so its quit saves can get an answer and its
  // credentials can be collected.
  EndRun();
  PlovanSDK::Core::Reset();
  PlovanSDK::SetBackendOrigin("");
  backend_.Stop();
}

void SdkTest::EndRun() {
  if (run_ == nullptr) return;
  // Must come before the reset: the secure store that holds the token and the recovery code goes
  // with the run.
  RememberCredentials();
  run_.reset();
}

GameRun& SdkTest::NewRun(std::unique_ptr<platform::RequestTransport> transport) {
  EndRun();
  PlovanSDK::Core::Reset();
  run_ = std::make_unique<GameRun>(data_dir_.path(), std::string(), std::move(transport));
  ready_events_ = 0;
  // Subscribed after Core::Reset and before a host is added, so the count starts at 0 and takes in
  // the first ready.
  PlovanSDK::Core::OnReady().Subscribe([this] { ++ready_events_; });
  return *run_;
}

GameRun& SdkTest::StartGame(const std::function<void(PlovanSDK::PlovanSDKManager&)>& configure) {
  GameRun& run = NewRun();
  run.AddHost(configure);
  EXPECT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }))
      << "the SDK did not reach ready\n"
      << logs_.Dump();
  return run;
}

// Gives the run a directory and a machine id path of its own, so two directories can stand for two
// devices on the same backend.
GameRun& SdkTest::NewRunOnDevice(const std::string& dataDir) {
  EndRun();
  PlovanSDK::Core::Reset();
  run_ = std::make_unique<GameRun>(dataDir, dataDir + "/no-machine-id");
  ready_events_ = 0;
  PlovanSDK::Core::OnReady().Subscribe([this] { ++ready_events_; });
  return *run_;
}

GameRun& SdkTest::StartGameOnDevice(const std::string& dataDir) {
  GameRun& run = NewRunOnDevice(dataDir);
  run.AddHost();
  EXPECT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }))
      << "the SDK did not reach ready\n"
      << logs_.Dump();
  return run;
}

std::string SdkTest::StoredToken() {
  return run_->secure().Get(PlovanSDK::PlayerModule::TOKEN_PREF).value_or("");
}

std::string SdkTest::StoredRecoveryCode() {
  return run_->secure().Get(PlovanSDK::PlayerModule::RECOVERY_PREF).value_or("");
}

void SdkTest::RememberCredentials() {
  auto remember = [this](const std::string& value) {
    // An empty value must stay out: find("") succeeds on any text, so every log line would then
    // count as a leak.
    if (!value.empty()) credentials_.push_back(value);
  };
  if (run_ != nullptr) {
    remember(StoredToken());
    remember(StoredRecoveryCode());
    remember(PlovanSDK::PlayerModule::Instance().SessionToken());
    remember(PlovanSDK::PlayerModule::Instance().RecoveryCode());
    remember(PlovanSDK::RewardsModule::Instance().Token());
  }
  for (const kvtest::StoredPlayer& player : backend_.Players())
    remember(player.recoveryCode);
  // What went back and forth: session and reward tokens, one-time and recovery codes.
  auto rememberFields = [&remember](const std::string& text) {
    // With false as the last argument, a text that is not JSON gives a discarded value instead of
    // throwing, and the next line skips it.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return;
    for (const char* field : {"session_token", "token", "otp", "recovery_code"}) {
      if (auto found = object.find(field); found != object.end() && found->is_string()) {
        remember(found->get<std::string>());
      }
    }
  };
  for (const kvtest::RecordedRequest& request : backend_.Requests()) {
    rememberFields(request.body);
    rememberFields(request.replyBody);
  }
}

void SdkTest::ExpectNoCredentialsInLog() {
  RememberCredentials();
  for (const platform::LogMessage& line : logs_.Lines()) {
    for (const std::string& secret : credentials_) {
      EXPECT_EQ(line.text.find(secret), std::string::npos)
          << "a credential reached the log: " << line.text;
      EXPECT_EQ(line.stackTrace.find(secret), std::string::npos);
    }
  }
}

}  // namespace sdktest
