#pragma once

#include "platform/core/component.h"

namespace hub {

// The device's back key (Escape on the desktop) in a game does what the back button does, so
// leaving that way keeps the game too.
class GameBackKey : public platform::Component {
 public:
  void Update() override;
};

}  // namespace hub
