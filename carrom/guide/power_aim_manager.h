#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace carrom {

class GameManager;

// The aim booster: a number of shots with the full aim guide per match. Only its interface
// stands for now: it is never active and has no uses, so the referee's guide steps keep the
// plain arrow.
class PowerAimManager : public platform::Component {
 public:
  platform::Handle<GameManager> gameManager;
  // The guide is on for the coming shot.
  bool isActive = false;
  int turns = 0;

  void guideClickAction() {}
  // One use spent at the striker settle after an activation.
  void guideUsed() { isActive = false; }
  void updateTurns(int delta) { turns = turns + delta < 0 ? 0 : turns + delta; }
  void setTurns() {}
  void rewardedSucces() {}
  void getMoreTurns() {}
  void rewardedFailure() {}
};

}  // namespace carrom
