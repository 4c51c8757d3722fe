#pragma once

#include "app/frame/singleton.h"
#include "platform/core/handle.h"

namespace ludo {

class Ludo_GameMenu;
class Ludo_Settings;
class Ludo_GameOver;

// The Ludo menu scene's controller: a game on this device (Local) or against the computer,
// each through the pre-game panel, and Back, the one way out of Ludo, to the hub.
class LD_Home : public hub::InstanceOF<LD_Home> {
 public:
  platform::Handle<Ludo_GameMenu> _GameMenu;
  platform::Handle<Ludo_Settings> _Settings;
  platform::Handle<Ludo_GameOver> _GameOver;  // the menu scene has none

  // The backdrop shown, the overlay off, the music as the preference says, the run's speed.
  void Start() override;

  void Click_Local();
  void Click_Cpu();
  // To the hub: normal speed, the backdrop hidden, the music stopped.
  void Click_Back();
};

}  // namespace ludo
