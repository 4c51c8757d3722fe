#pragma once

#include "platform/core/component.h"

namespace hub {

// A decoration that keeps turning: every frame, for each set flag, its object turns about its
// own X, Y or Z axis by speed x frame time degrees (game time), positive for the Forward flags
// and negative for the Reverse ones, in the order X, Y, Z forward then X, Y, Z reverse, so that
// several flags add up. The games' spinners are this component under their own names. (The 2D
// renderer draws turns about Z only.)
class AxisRotator : public platform::Component {
 public:
  float speed = 0;  // degrees a second
  bool ForwardX = false;
  bool ForwardY = false;
  bool ForwardZ = false;
  bool ReverseX = false;
  bool ReverseY = false;
  bool ReverseZ = false;

  void Update() override;
};

}  // namespace hub
