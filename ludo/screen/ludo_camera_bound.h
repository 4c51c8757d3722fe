#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ludo {

// A box on the board, in board units.
struct BoardBox {
  platform::Vector2 center;
  platform::Vector2 extents;  // half the width and half the height
};

// Keeps the board whole on any screen. After every frame it works out the orthographic size a
// camera over the board would need to show the whole target box (half the visible height, in
// board units) in the view it has, its parent's area (the screen, or what the banner leaves of
// it), and gives the board root the place and scale that size means: the box's centre at the
// view's, view height / (2 x size) pixels per board unit. A view without area keeps the last
// size.
class Ludo_CameraBound : public platform::Component {
 public:
  BoardBox targetBounds;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;

  float orthographicSize() const { return size_; }
  float pixelsPerUnit() const { return pixels_per_unit_; }

 private:
  float size_ = 0;
  float pixels_per_unit_ = 0;
};

}  // namespace ludo
