#pragma once

#include "app/frame/singleton.h"

namespace hub {

// Frame pacing: 61 frames a second without vertical sync, a screen that never dims, and the
// engine time scale held at TIME_SCALE (a lasting change of game speed writes TIME_SCALE).
class FrameRateManager : public InstanceOF<FrameRateManager> {
 public:
  float TIME_SCALE = 1.0f;

  void Start() override;
  void Update() override;
};

}  // namespace hub
