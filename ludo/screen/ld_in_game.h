#pragma once

#include "app/frame/singleton.h"
#include "platform/core/handle.h"

namespace ludo {

class Ludo_AddRemovePlayer;
class Ludo_CheersManager;
class Ludo_GameOver;
class Ludo_Settings;

// The game scene's controller: its menu buttons and the game's end.
class LD_InGame : public hub::InstanceOF<LD_InGame> {
 public:
  platform::Handle<Ludo_CheersManager> _CheersManager;
  platform::Handle<Ludo_AddRemovePlayer> _AddRemovePlayer;
  platform::Handle<Ludo_GameOver> _GameOver;
  platform::Handle<Ludo_Settings> _Settings;

  // The run's speed is in force while the game shows.
  void Start() override;

  // The seat panel.
  void Click_AddRemovePlayer();
  // The cute click, then the settings panel refreshed and shown.
  void Click_Settings();
  // To the Ludo menu at once, with no question and no overlay: the game is dropped.
  void Click_Back();
  // The game has a winner: the game-over panel.
  void Click_GameOver();
};

}  // namespace ludo
