#pragma once

#include <functional>

#include "platform/core/component.h"

namespace ludo {

// The device's back key (Escape on the desktop) in a Ludo scene runs the scene's back action.
class LudoBackKey : public platform::Component {
 public:
  std::function<void()> onBack;

  void Update() override;
};

}  // namespace ludo
