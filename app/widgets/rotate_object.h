#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace hub {

// Spins its object endlessly about z, one turn every `time` seconds (a loading mark).
class RotateObject : public platform::Component {
 public:
  platform::Vector3 rot{0, 0, 1};  // kept for designer data; the spin is always about z
  float time = 2;                  // seconds per turn
  bool isRight = false;            // clockwise

  // Each enable starts the spin afresh from an upright object.
  void OnEnable() override;
};

}  // namespace hub
