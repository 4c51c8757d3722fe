#pragma once

#include "app/frame/singleton.h"

namespace ludo {

// The Ludo menu scene's controller. For now the menu offers one game: four people on this
// device.
class LD_Home : public hub::InstanceOF<LD_Home> {
 public:
  // Back to the hub.
  void Click_Back();
  // A four-seat game.
  void Click_FourPlayers();
};

}  // namespace ludo
