/*
 * Describes the hub's icons as vector shapes in a unit square and wraps each in a sprite.
 * ShapeSprite ties a shape to its cache key through ShapeArt, which draws nothing until asked to
 * rasterize at a chosen pixel size, so one description serves every size.
 */
#include "app/hub/hub_art.h"

#include <algorithm>
#include <memory>

namespace hub {
namespace {

using Op = platform::Shape::Op;
// Line width as a fraction of the picture's side: 0.05 is 5 pixels at 100.
constexpr float kStroke = 0.05f;

class ShapeArt final : public platform::SpriteArt {
 public:
  ShapeArt(std::string key, platform::Shape shape)
      : platform::SpriteArt(std::move(key)), shape_(std::move(shape)) {}

  platform::PixelSize RasterSize(platform::Vector2 drawnPixels) const override {
    // The shorter side decides, so a 90 by 60 area asks for a square raster based on 60 and the
    // picture is not stretched.
    const int side = platform::RasterBucket(std::min(drawnPixels.x, drawnPixels.y));
    return {side, side};
  }
  float aspect() const override { return 1; }
  bool keepsAspect() const override { return true; }
  void Rasterize(platform::RgbaImage& image, float) const override {
    platform::RasterizeShape(shape_, image,
                             static_cast<float>(std::min(image.width, image.height)));
  }

 private:
  platform::Shape shape_;
};

}  // namespace

// Each drawing needs its own key: two shapes under one key would count as the same picture in the
// texture cache.
platform::Sprite ShapeSprite(const std::string& key, platform::Shape shape) {
  return platform::Sprite(std::make_shared<ShapeArt>(key, std::move(shape)));
}

platform::Sprite SudokuGridSprite() {
  platform::Shape shape;
  shape.Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.08f).Outline(kStroke);
  // The frame spans 0.14 to 0.86, a width of 0.72, so the inner lines fall at 0.38 and 0.62. They
  // run from 0.17 to 0.83, just inside the frame.
  const float third = 0.72f / 3;
  for (int i = 1; i <= 2; ++i) {
    const float p = 0.14f + third * static_cast<float>(i);
    shape.Line({p, 0.17f}, {p, 0.83f}, kStroke * 0.6f);
    shape.Line({0.17f, p}, {0.83f, p}, kStroke * 0.6f);
  }
  return ShapeSprite("hub:sudoku", shape);
}

platform::Sprite CarromBoardSprite() {
  platform::Shape shape;
  shape.Box({0.5f, 0.5f}, {0.38f, 0.38f}, 0.06f).Outline(kStroke);
  for (float x : {0.2f, 0.8f}) {
    for (float y : {0.2f, 0.8f})
      shape.Circle({x, y}, 0.07f);
  }
  shape.Ring({0.5f, 0.5f}, 0.15f, kStroke * 0.6f).Circle({0.5f, 0.5f}, 0.055f);
  return ShapeSprite("hub:carrom", shape);
}

platform::Sprite LudoDieSprite() {
  platform::Shape shape;
  shape.Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.1f);
  for (platform::Vector2 pip : {platform::Vector2{0.32f, 0.68f}, platform::Vector2{0.68f, 0.68f},
                                platform::Vector2{0.5f, 0.5f}, platform::Vector2{0.32f, 0.32f},
                                platform::Vector2{0.68f, 0.32f}}) {
    // The pips are cut out of the box, so the box must be added first; what lies behind the die
    // shows through them.
    shape.Circle(pip, 0.065f, Op::Subtract);
  }
  return ShapeSprite("hub:ludo", shape);
}

platform::Sprite ChevronDownSprite() {
  platform::Shape shape;
  // With y pointing up, the middle point at 0.37 is the lowest, which makes the chevron point
  // down.
  shape.Line({0.25f, 0.62f}, {0.5f, 0.37f}, kStroke * 1.2f)
      .Line({0.5f, 0.37f}, {0.75f, 0.62f}, kStroke * 1.2f);
  return ShapeSprite("hub:chevron_down", shape);
}

platform::Sprite ChevronRightSprite() {
  platform::Shape shape;
  shape.Line({0.38f, 0.25f}, {0.63f, 0.5f}, kStroke * 1.2f)
      .Line({0.63f, 0.5f}, {0.38f, 0.75f}, kStroke * 1.2f);
  return ShapeSprite("hub:chevron_right", shape);
}

platform::Sprite InfoSprite() {
  platform::Shape shape;
  shape.Ring({0.5f, 0.5f}, 0.4f, kStroke)
      .Circle({0.5f, 0.7f}, 0.06f)
      .Line({0.5f, 0.28f}, {0.5f, 0.52f}, kStroke * 1.1f);
  return ShapeSprite("hub:info", shape);
}

}  // namespace hub
