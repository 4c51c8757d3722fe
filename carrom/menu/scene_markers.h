#pragma once

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"

namespace carrom {

// Writes its scene into the menu's currentActiveScene when the scene starts (nothing without
// the menu object).
class ActiveSceneSetter : public platform::Component {
 public:
  SCENE_ON thisScene = SCENE_ON::HOME;

  void Start() override;
};

// On the menu scene: shows the menu's root again when the menu scene starts.
class AppController : public platform::Component {
 public:
  void Start() override;
};

}  // namespace carrom
