/*
 * Ties the SDK to one scene object. Awake claims the single host slot and fills the configuration,
 * Start then hooks the ready event and initializes Core, and work on the modules waits until Core
 * is ready. Other modules reach the host through Instance() to run their routines.
 */
#include "sdk/host/plovan_sdk_manager.h"

#include "platform/core/sole_instance.h"
#include "platform/core/time.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/chat/chat_module.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/core/device_facts.h"
#include "sdk/messaging/messaging_module.h"
#include "sdk/multiplayer/multiplayer_module.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"

namespace PlovanSDK {

namespace {
platform::SoleInstance<PlovanSDKManager>& LiveHost() {
  static platform::SoleInstance<PlovanSDKManager> host;
  return host;
}
}  // namespace

PlovanSDKManager* PlovanSDKManager::Instance() {
  return LiveHost().Get();
}

void PlovanSDKManager::Awake() {
  // A duplicate stops here, so its fields cannot overwrite the live host's settings.
  if (!LiveHost().Claim(this)) return;

  SDKConfig& config = Core::Config();
  // The endpoint methods of SDKConfig append paths that begin with "/", so a slash left at the end
  // would give "//player/api.php".
  config.BaseUrl = WithoutTrailingSlashes(BackendOrigin().empty() ? baseUrl : BackendOrigin());
  config.Env = environment;
  config.GameId = gameId;
  config.GameVersion = device_facts::AppVersion();
}

void PlovanSDKManager::Start() {
  if (playerDataDefinition != nullptr) {
    // Captured weakly, so the subscription does not keep the definition alive; once it is gone,
    // the sync is skipped.
    std::weak_ptr<PlayerDataDefinition> definition = playerDataDefinition;
    ready_subscription_ = Core::OnReady().Subscribe([definition] {
      if (auto live = definition.lock()) live->SyncFromServer();
    });
  }
  // Comes after the subscription above, so a ready event raised during the start-up is not missed.
  Core::Initialize(*this);
  if (autoSaveInterval > 0) StartCoroutine(AutoSave());
}

void PlovanSDKManager::Update() {
  if (!Core::IsReady()) return;
  const float deltaTime = platform::Time::unscaledDeltaTime();
  PlayerDataModule::Instance().Tick(deltaTime);
  MessagingModule::Instance().Tick(deltaTime);
  MultiplayerModule::Instance().Tick(deltaTime);
  ChatModule::Instance().Tick(deltaTime);
}

platform::Routine PlovanSDKManager::AutoSave() {
  while (true) {
    // The interval is read anew in each round: a changed value counts from the next wait, but
    // setting it to 0 later does not end the loop.
    co_await platform::WaitForSeconds(autoSaveInterval);
    // A round before the SDK is ready is skipped and not made up for; the next try comes a full
    // interval later.
    if (!Core::IsReady()) continue;
    // Each save runs as a routine of its own, so a failing one cannot end the loop.
    co_await StartCoroutine(PlayerModule::Instance().Save());
    co_await StartCoroutine(PlayerDataModule::Instance().SaveNow());
  }
}

void PlovanSDKManager::StartExitSaves() {
  if (!Core::IsReady()) return;
  StartCoroutine(PlayerModule::Instance().Save());
  StartCoroutine(PlayerDataModule::Instance().SaveNow());
  AnalyticsModule::Instance().FlushNow();
}

void PlovanSDKManager::OnApplicationPause(bool paused) {
  if (paused) StartExitSaves();
}

void PlovanSDKManager::OnApplicationQuit() {
  StartExitSaves();
}

void PlovanSDKManager::OnDestroy() {
  if (!LiveHost().Release(this)) return;
  // The value 0 stands for no subscription, as when no definition was set.
  if (ready_subscription_ != 0) Core::OnReady().Unsubscribe(ready_subscription_);
  ready_subscription_ = 0;
}

void PlovanSDKManager::OnArcadeRefreshData(const std::string& /*text*/) {
  if (Core::IsReady()) StartCoroutine(RefreshFromHostPage());
}

platform::Routine PlovanSDKManager::RefreshFromHostPage() {
  co_await PlayerDataModule::Instance().SaveNow();
  co_await PlayerModule::Instance().LoadProfile();
}

}  // namespace PlovanSDK
