#pragma once

#include "app/frame/singleton.h"
#include "platform/core/handle.h"

namespace ludo {

class Ludo_Settings;

// The game scene's controller: its menu buttons and the game's end.
class LD_InGame : public hub::InstanceOF<LD_InGame> {
 public:
  platform::Handle<Ludo_Settings> _Settings;

  // The run's speed is in force while the game shows.
  void Start() override;

  // The cute click, then the settings panel refreshed and shown.
  void Click_Settings();
  // To the Ludo menu at once: the game is dropped.
  void Click_Back();
  // The game has a winner. For now a log line names its colour; the panel is not built.
  void Click_GameOver();
};

}  // namespace ludo
