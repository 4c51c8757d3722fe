#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace PlovanSDK {

class PlayerDataDefinition;

// The SDK host: placed in the first scene, it keeps itself across scene loads (a later
// duplicate removes its own object), copies its settings into Core::Config(), starts the
// start-up sequence, runs the SDK's routines, ticks the modules every frame once the SDK is
// ready, saves periodically, and saves and flushes when the app is paused or quits.
class PlovanSDKManager : public platform::Component {
 public:
  // Designer fields; the process-wide backend origin, when set, stands in for baseUrl.
  std::string baseUrl;
  int gameId = 1;
  std::string environment = "prod";
  // Seconds of game time between auto-saves; 0 or less turns them off.
  float autoSaveInterval = 60;
  // The game preference keys that sync with the server; none by default.
  std::shared_ptr<PlayerDataDefinition> playerDataDefinition;

  // The live host, or none.
  static PlovanSDKManager* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // For a web host page (the text is ignored): when the SDK is ready, saves the player data and
  // then reloads the profile.
  void OnArcadeRefreshData(const std::string& text);

 private:
  platform::Routine AutoSave();
  platform::Routine RefreshFromHostPage();
  // Starts the pause and quit saves and the analytics flush without waiting for them.
  void StartExitSaves();

  platform::Event<>::Id ready_subscription_ = 0;
};

}  // namespace PlovanSDK
