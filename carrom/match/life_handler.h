#pragma once

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
}

namespace carrom {

// One player's three lives: a time-out costs one, the third icon going first.
class LifeHandler : public platform::Component {
 public:
  platform::Handle<platform::GameObject> life1;
  platform::Handle<platform::GameObject> life2;
  platform::Handle<platform::GameObject> life3;
  LIFE_REASON reason1 = LIFE_REASON::None;
  LIFE_REASON reason2 = LIFE_REASON::None;
  LIFE_REASON reason3 = LIFE_REASON::None;
  TURN whichPlayer = TURN::NONE;  // not read
  int lifeLeft = 3;

  void reduceLife(LIFE_REASON reason);
  // All three back (no caller).
  void resetLife();
};

}  // namespace carrom
