// The game that the store's kill tests kill: the engine on the real clocks with the game's
// services and the persistent frame (toasts, the ad layer, the store front over the test store,
// which pays every purchase at once), on the given data folder. Once the store front has
// priced the catalogue it buys remove-ads, then stops stepping at the given moment and reports
// on the given file descriptor:
//   paid       right after the order was paid, before its report reached the store front: 'p'
//   confirmed  right after the store front confirmed the order: 'c'
// It reports 'f' when the store never came up.
//
//   store_killed_game <data folder> paid|confirmed <report fd>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/frame/persistent_frame.h"
#include "platform/billing/test_store.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/host/services.h"
#include "services/store/purchase_manager.h"

namespace {

void Report(int fd, char what) {
  [[maybe_unused]] const ssize_t written = ::write(fd, &what, 1);
}

[[noreturn]] void WaitToBeKilled() {
  while (true)
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const std::string mode = argv[2];
  if (mode != "paid" && mode != "confirmed") return 2;
  const int reportFd = std::atoi(argv[3]);
  platform::Log::SetStderrEnabled(false);

  platform::Engine engine;
  platform::ServiceSettings settings;
  settings.dataDir = argv[1];
  settings.audio = platform::AudioDriverChoice::Silent;
  settings.secureBackend = platform::SecureStore::Backend::File;
  settings.applicationId = "kivanta-test";
  settings.testAds = {{}, platform::TestAdConsent::Given, false};
  platform::InstallServices(engine, settings);
  platform::TestStore& store = *platform::TestStore::Find();
  store.script().purchase = platform::TestStorePurchase::Pay;
  platform::SceneManager::Register("Boot", [](platform::Scene&) { hub::BuildPersistentFrame(); });
  if (!engine.LoadNow("Boot")) return 1;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!hub::PurchaseManager::instance || !hub::PurchaseManager::instance->_products) {
    if (std::chrono::steady_clock::now() > deadline) {
      Report(reportFd, 'f');
      return 1;
    }
    engine.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  hub::PurchaseManager::instance->BuySku("kivanta.remove_ads", {});
  if (mode == "paid") {
    // The order is on disk; its report waits for the next frame, which never comes.
    Report(reportFd, 'p');
    WaitToBeKilled();
  }
  while (store.Count(platform::StoreRequestKind::Confirm) == 0)
    engine.Step();
  Report(reportFd, 'c');
  WaitToBeKilled();
}
