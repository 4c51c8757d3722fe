#pragma once

#include "platform/core/component.h"

namespace hub {

// The device's back key (Escape on the desktop) steps back through the navigator.
class BackKeyGoesBack : public platform::Component {
 public:
  void Update() override;
};

}  // namespace hub
