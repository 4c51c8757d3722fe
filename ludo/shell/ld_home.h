#pragma once

#include "app/frame/singleton.h"

namespace ludo {

// The Ludo menu scene's controller. For now the menu offers two games of four seats: four
// people on this device, or one person at the bottom seat against three computer seats.
class LD_Home : public hub::InstanceOF<LD_Home> {
 public:
  // Back to the hub.
  void Click_Back();
  // A four-seat game; the seats' computer flags stay as the run left them.
  void Click_FourPlayers();
  // A four-seat game with seats 1 to 3 played by the computer.
  void Click_Cpu();
};

}  // namespace ludo
