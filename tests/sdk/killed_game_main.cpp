// The game that the kill test kills: the engine with the SDK on the real clocks, started against
// the given backend, one synced profile write once the SDK is ready, then frames until the
// process is killed. It reports on the given file descriptor: 'w' once the write is on disk,
// 'f' when the SDK never became ready.
//
//   sdk_killed_game <data folder> <backend origin> <report fd>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/net/http_client.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/pref_store.h"
#include "platform/secure/secure_store.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player_data/player_data_module.h"

namespace {

void Report(int fd, char what) {
  [[maybe_unused]] const ssize_t written = ::write(fd, &what, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string dataDir = argv[1];
  const int reportFd = std::atoi(argv[3]);
  platform::Log::SetStderrEnabled(false);
  PlovanSDK::SetBackendOrigin(argv[2]);

  // The services the sdk tests' runs have, on the same data folder.
  auto engine = std::make_unique<platform::Engine>();
  platform::DeviceSettings device;
  device.dataPath = dataDir;
  device.appVersion = "2.3.4";
  device.reachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  engine->AddService(std::make_unique<platform::Device>(device));
  engine->AddService(std::make_unique<platform::PrefStore>(dataDir + "/prefs.sqlite"));
  engine->AddService(std::make_unique<platform::SecureStore>(dataDir, "kivanta-test",
                                                             platform::SecureStore::Backend::File));
  engine->AddService(std::make_unique<platform::HttpClient>(*engine));
  platform::CreateGameObject("PlovanSDKManager")
      ->AddComponent<PlovanSDK::PlovanSDKManager>()
      ->autoSaveInterval = 0;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!PlovanSDK::Core::IsReady()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Report(reportFd, 'f');
      return 1;
    }
    engine->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // What the profile store's mirror does with a Sudoku win's _LevelWon.
  PlovanSDK::Core::PlayerData().Set("_LevelWon", std::int32_t{7});
  platform::PlayerPrefs::Save();
  Report(reportFd, 'w');
  while (true) {
    engine->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
