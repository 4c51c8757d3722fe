#pragma once

// What the invite client's fuzz targets share: one engine for the whole run on a manual clock,
// with the device and the preference store in a temporary folder and no HTTP client; a fake
// transport that answers the fuzzed action with the input and every other action with a fixed
// good reply; routines run to their end; a player signed in through that transport. Header
// only: every tests/fuzz/<name>.cpp is a target of its own.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/prefs/pref_store.h"
#include "sdk/core/envelope.h"
#include "sdk/player/player_module.h"

namespace sdkfuzz {

// The player the fixed registration reply signs in.
inline constexpr const char* kMe = "42";
inline constexpr const char* kMyToken = "tok42";
inline constexpr const char* kRegisterReply =
    R"({"ok":true,"is_new":true,"session_token":"tok42","recovery_code":"RC",)"
    R"("profile":{"player_id":"42","save_version":0,"data":{}}})";

inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// Runs routines for a target, like any other component of the game would.
class Runner : public platform::Component {};

struct World {
  World() {
    char pattern[] = "/tmp/kv-fuzz-sdk-XXXXXX";
    folder = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    platform::Log::SetStderrEnabled(false);
    platform::EngineOptions options;
    options.clock = &clock;
    options.wallClock = &wallClock;
    options.randomSeed = 1;
    engine = std::make_unique<platform::Engine>(options);
    platform::DeviceSettings settings;
    settings.dataPath = folder + "/data";
    settings.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    settings.openUrl = platform::KeepLinksOnly;
    device = &engine->AddService(std::make_unique<platform::Device>(settings));
    prefs = &engine->AddService(std::make_unique<platform::PrefStore>(folder + "/prefs.sqlite"));
    runner = platform::CreateGameObject("Runner")->AddComponent<Runner>();
  }
  ~World() {
    engine.reset();
    std::error_code ignored;
    if (folder != "/tmp") std::filesystem::remove_all(folder, ignored);
  }

  platform::ManualClock clock;
  platform::ManualWallClock wallClock;
  std::string folder;
  std::unique_ptr<platform::Engine> engine;
  platform::Device* device = nullptr;
  platform::PrefStore* prefs = nullptr;
  Runner* runner = nullptr;
};

inline World& TheWorld() {
  static World world;
  return world;
}

// The action name of a request URL ("...?action=name&...").
inline std::string ActionOf(const std::string& url) {
  const std::size_t start = url.find("?action=");
  if (start == std::string::npos) return {};
  const std::size_t from = start + 8;
  return url.substr(from, url.find('&', from) - from);
}

// Answers every request at once: the fuzzed reply for the action under test, a fixed good one
// for the others.
inline void InstallTransport(const std::string& fuzzedAction, int status, std::string body) {
  PlovanSDK::SetFakeTransport([fuzzedAction, status, body](platform::WebRequest& request) {
    platform::WebRequestState& state = *request.State();
    const std::string action = ActionOf(state.url);
    const bool fuzzed = action == fuzzedAction;
    state.sent = true;
    state.done = true;
    state.responseCode = fuzzed ? status : 200;
    state.result = state.responseCode < 400 ? platform::WebRequestResult::Success
                                            : platform::WebRequestResult::ProtocolError;
    state.error = state.responseCode < 400 ? "" : "HTTP " + std::to_string(status);
    state.text = fuzzed ? body : action == "register" ? kRegisterReply : R"({"ok":true})";
    state.completionDelivered = true;
    auto callback = std::move(state.onComplete);
    state.onComplete = nullptr;
    if (callback) callback(request);
  });
}

// Runs the routine to its end; a routine that does not end within a few frames is a fault.
inline void RunToEnd(platform::Routine routine) {
  World& world = TheWorld();
  platform::Coroutine handle = world.runner->StartCoroutine(std::move(routine));
  for (int frame = 0; frame < 20 && !handle.IsDone(); ++frame) {
    world.clock.Advance(0.01);
    world.engine->Step();
  }
  Require(handle.IsDone());
}

inline void SignIn() {
  InstallTransport("", 200, "");
  RunToEnd(PlovanSDK::PlayerModule::Instance().Register());
  Require(PlovanSDK::PlayerModule::Instance().PlayerId() == kMe);
  Require(PlovanSDK::PlayerModule::Instance().SessionToken() == kMyToken);
}

}  // namespace sdkfuzz
