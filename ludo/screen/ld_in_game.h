#pragma once

#include "app/frame/singleton.h"

namespace ludo {

// The game scene's controller: its menu buttons and the game's end.
class LD_InGame : public hub::InstanceOF<LD_InGame> {
 public:
  // To the Ludo menu at once: the game is dropped.
  void Click_Back();
  // The game has a winner. For now a log line names its colour; the panel is not built.
  void Click_GameOver();
};

}  // namespace ludo
