#pragma once

#include "platform/core/component.h"

namespace ludo {

// The turn clock. It stands still for now: a turn never times out, and the countdown rings are
// not drawn.
class Ludo_PlayerManager : public platform::Component {
 public:
  static constexpr float TIME_FOR_TURN = 15;

  // At every hand-over and at the game start.
  void resetClock() {}
  // When a move starts and at game over.
  void pauseClock() {}
  void unpauseClock() {}
};

}  // namespace ludo
