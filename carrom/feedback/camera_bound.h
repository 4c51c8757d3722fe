#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace carrom {

// A box in the main camera's view plane: its centre and half sizes across and up the screen, in
// world units (the board's x and z under the straight-down camera).
struct ViewBox {
  platform::Vector2 center;
  platform::Vector2 extents;
};

// Keeps the whole target box in the main camera's view on any screen shape: after the other
// frame steps it sets the orthographic size that fits the box, touching the top and bottom
// edges on wide screens and the side edges on narrow ones.
class CameraBound : public platform::Component {
 public:
  ViewBox targetBounds;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace carrom
