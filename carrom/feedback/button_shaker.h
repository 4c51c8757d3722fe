#pragma once

#include "platform/core/component.h"

namespace carrom {

// Pulses its object to draw the eye: every defaultTimeLeft seconds it shrinks to 0.9 in 1 s and
// grows back in 0.6 s.
class ButtonShaker : public platform::Component {
 public:
  float defaultTimeLeft = 2;
  float timeLeft = 0;

  void Start() override { timeLeft = defaultTimeLeft; }
  void Update() override;
};

}  // namespace carrom
