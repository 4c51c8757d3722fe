/*
 * Creates one named game object per client and adds its component. The clients' code does not call
 * one another, so nothing depends on this order.
 */
#include "services/standalone/standalone_clients.h"

#include "platform/core/game_object.h"
#include "services/standalone/plovan_analytics.h"
#include "services/standalone/remote_config.h"
#include "services/standalone/time_manager.h"

namespace hub {

void AddStandaloneClients() {
  platform::CreateGameObject("RemoteConfig")->AddComponent<RemoteConfig>();
  platform::CreateGameObject("TimeManager")->AddComponent<TimeManager>();
  platform::CreateGameObject("PlovanAnalytics")->AddComponent<PlovanAnalytics>();
}

}  // namespace hub
