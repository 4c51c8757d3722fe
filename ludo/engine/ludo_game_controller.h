#pragma once

#include "platform/core/component.h"

namespace ludo {

// The in-game control layer (the seats' dice and buttons): hidden until the game has started.
class Ludo_GameController : public platform::Component {
 public:
  void Show();
  void Hide();
  // Every dice button's target.
  void Click_Dice();
};

}  // namespace ludo
