#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/art/shape.h"
#include "platform/ui/art/sprite.h"

namespace carrom {

// A picture of coloured shapes, painted in order over each other (later layers on top), drawn
// at its own colours (an Image tints it; white keeps them). Coordinates run 0..1 up and 0..aspect
// across; a square picture (aspect 1) keeps its shape in any rectangle, a wider one stretches
// over its rectangle. Each layer paints only inside the box it declares, so small details stay
// cheap on a large raster.
class PaintedPicture {
 public:
  struct Layer {
    platform::Shape shape;
    platform::Color color;
    platform::Rect bounds;  // in unit coordinates; the layer paints nothing outside it
  };

  // A layer over the whole square.
  PaintedPicture& Add(platform::Shape shape, platform::Color color);
  PaintedPicture& Add(platform::Shape shape, platform::Color color, platform::Rect bounds);
  // A filled circle, a ring and a line, with their boxes worked out.
  PaintedPicture& Circle(platform::Vector2 center, float radius, platform::Color color);
  PaintedPicture& Ring(platform::Vector2 center, float radius, float halfWidth,
                       platform::Color color);
  PaintedPicture& Line(platform::Vector2 from, platform::Vector2 to, float halfWidth,
                       platform::Color color);

  const std::vector<Layer>& layers() const { return layers_; }
  PaintedPicture& SetAspect(float aspect) {
    aspect_ = aspect;
    return *this;
  }

  // The sprite; `key` names the picture (one key, one look).
  platform::Sprite ToSprite(const std::string& key) const;

 private:
  std::vector<Layer> layers_;
  float aspect_ = 1;
};

}  // namespace carrom
