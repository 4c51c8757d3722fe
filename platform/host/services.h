#pragma once

#include <functional>
#include <string>

#include "platform/ads/test_ad_network.h"
#include "platform/audio/audio_system.h"
#include "platform/billing/test_store.h"
#include "platform/core/engine.h"
#include "platform/secure/secure_store.h"

namespace platform {

// The drivers that can stand behind the ad network. There is no ad network on the desktop: the
// test network draws its own ads.
enum class AdNetworkDriver { Test };
// The drivers that can stand behind the store service. There is no app store on the desktop:
// the test store draws its own purchase panel.
enum class StoreDriver { Test };

// How a game run's services are set up: where its private data lives and which drivers stand
// behind sound, credentials, ads and purchases.
struct ServiceSettings {
  std::string dataDir;  // the private data folder (created 0700 when missing)
  std::string appVersion = "1.0.0";
  std::string applicationId = "kivanta";
  AudioDriverChoice audio = AudioDriverChoice::Automatic;
  SecureStore::Backend secureBackend = SecureStore::Backend::Auto;
  AdNetworkDriver adNetwork = AdNetworkDriver::Test;
  TestAdNetworkSettings testAds;  // its dataDir is the data folder's
  StoreDriver store = StoreDriver::Test;
  TestStoreSettings testStore;  // its dataDir is the data folder's
  // Takes the links the game opens instead of the desktop's handler (see DeviceSettings).
  std::function<void(const std::string& url)> openUrl{};
  // Where the machine's identity is read (DeviceSettings); empty: the system's.
  std::string machineIdPath{};
};

// Adds the standard services to an engine, in the order their frame steps must run: device
// facts, preferences (prefs.sqlite in the data folder), protected storage, HTTP, the ad network,
// the store, audio, tweens and the UI. The same for the window, headless runs and tests.
void InstallServices(Engine& engine, const ServiceSettings& settings);

}  // namespace platform
