/*
 * Builds an engine's standard services from one settings struct. The device service is added first
 * because the data folder path it reports is handed to preferences, secure storage and the test
 * drivers for ads and purchases.
 */
#include "platform/host/services.h"

#include "platform/device/device.h"
#include "platform/net/http_client.h"
#include "platform/prefs/pref_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/ui_system.h"

namespace platform {

void InstallServices(Engine& engine, const ServiceSettings& settings) {
  DeviceSettings device;
  device.dataPath = settings.dataDir;
  device.appVersion = settings.appVersion;
  device.openUrl = settings.openUrl;
  // An empty path leaves the default that DeviceSettings came with.
  if (!settings.machineIdPath.empty()) device.machineIdPath = settings.machineIdPath;
  Device& facts = engine.AddService(std::make_unique<Device>(device));
  const std::string data_dir = facts.persistentDataPath();
  engine.AddService(std::make_unique<PrefStore>(data_dir + "/prefs.sqlite"));
  engine.AddService(
      std::make_unique<SecureStore>(data_dir, settings.applicationId, settings.secureBackend));
  engine.AddService(std::make_unique<HttpClient>(engine));
  switch (settings.adNetwork) {
    case AdNetworkDriver::Test: {
      // Works on a copy, since the settings are const and the folder must be the one the device
      // reported; a dataDir the caller put in testAds is overwritten.
      TestAdNetworkSettings ads = settings.testAds;
      ads.dataDir = data_dir;
      // Registered under the interface type, so the choice of driver stays inside this switch.
      engine.AddService<AdNetwork>(std::make_unique<TestAdNetwork>(engine, ads));
      break;
    }
  }
  switch (settings.store) {
    case StoreDriver::Test: {
      TestStoreSettings store = settings.testStore;
      store.dataDir = data_dir;
      engine.AddService<StoreService>(std::make_unique<TestStore>(engine, store));
      break;
    }
  }
  AudioOptions audio;
  audio.driver = settings.audio;
  engine.AddService(std::make_unique<AudioSystem>(engine, audio));
  engine.AddService(std::make_unique<TweenManager>(engine));
  UiSystem::Get();  // added on first use; a canvas may have asked for it already
}

}  // namespace platform
