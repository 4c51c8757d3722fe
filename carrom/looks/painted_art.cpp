/*
 * Collects coloured shapes as layers and turns them into a sprite that can be rasterized at
 * whatever size is asked for. Each Add call appends a layer, and ToSprite hands a copy of the list
 * to a PaintedArt. That object blends the layers in order into a float buffer with premultiplied
 * colour, then converts the result to straight 8-bit colour. Lengths are fractions of the
 * picture's height, so both axes scale by the image height in pixels.
 */
#include "carrom/looks/painted_art.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace carrom {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vector2;

Rect Around(Vector2 center, float reach) {
  return Rect{center.x - reach, center.y - reach, 2 * reach, 2 * reach};
}

class PaintedArt final : public platform::SpriteArt {
 public:
  PaintedArt(std::string key, std::vector<PaintedPicture::Layer> layers, float aspect)
      : platform::SpriteArt(std::move(key)), layers_(std::move(layers)), aspect_(aspect) {}

  platform::PixelSize RasterSize(Vector2 drawnPixels) const override {
    // The side is the largest height that fits the drawn area in both directions. With aspect 2
    // and 300 by 100 pixels, it is the bucket for min(150, 100) = 100, and the width is twice that
    // bucket.
    const int side = platform::RasterBucket(std::min(drawnPixels.x / aspect_, drawnPixels.y));
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * aspect_))), side};
  }
  float aspect() const override { return aspect_; }
  bool keepsAspect() const override { return aspect_ == 1; }

  void Rasterize(platform::RgbaImage& image, float) const override {
    if (image.empty()) return;
    const float side = static_cast<float>(image.height);
    // Blending in floats and rounding once at the end keeps rounding errors from building up over
    // many layers.
    std::vector<float> rgba(static_cast<std::size_t>(image.width) * image.height * 4, 0.0f);
    for (const PaintedPicture::Layer& layer : layers_)
      Paint(layer, side, image, rgba);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
      const float alpha = rgba[i + 3];
      for (int c = 0; c < 3; ++c) {
        // Undoes the premultiplication; a pixel no layer touched has alpha 0 and must not be
        // divided by. A stored red of 0.25 at alpha 0.5 becomes 0.5, written as 128.
        const float straight = alpha > 0 ? rgba[i + c] / alpha : 0;
        image.pixels[i + c] =
            static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
      }
      image.pixels[i + 3] =
          static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    }
  }

 private:
  // Premultiplied "over" of one layer, inside its box (one pixel of margin for the soft edge).
  static void Paint(const PaintedPicture::Layer& layer, float side,
                    const platform::RgbaImage& image, std::vector<float>& rgba) {
    // With side 64, a box from 0.25 to 0.75 covers pixels 16 to 47, and the margin widens that to
    // 15 to 48. Clamping to the image keeps every write inside the buffer.
    const int x0 = std::max(0, static_cast<int>(std::floor(layer.bounds.x * side)) - 1);
    const int x1 = std::min(
        image.width, static_cast<int>(std::ceil((layer.bounds.x + layer.bounds.width) * side)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(layer.bounds.y * side)) - 1);
    const int y1 =
        std::min(image.height,
                 static_cast<int>(std::ceil((layer.bounds.y + layer.bounds.height) * side)) + 1);
    for (int y = y0; y < y1; ++y) {
      // Rows are stored top first; y counts up from the bottom.
      const std::size_t row = static_cast<std::size_t>(image.height - 1 - y) * image.width;
      const float py = (static_cast<float>(y) + 0.5f) / side;
      for (int x = x0; x < x1; ++x) {
        const float px = (static_cast<float>(x) + 0.5f) / side;
        // Distance is negative inside the shape, and multiplying by side turns it into pixels. A
        // pixel centre on the edge gets coverage 0.5, and one half a pixel or more inside gets 1.
        const float coverage = std::clamp(0.5f - layer.shape.Distance({px, py}) * side, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        const float a = coverage * layer.color.a;
        float* out = &rgba[(row + static_cast<std::size_t>(x)) * 4];
        out[0] = layer.color.r * a + out[0] * (1 - a);
        out[1] = layer.color.g * a + out[1] * (1 - a);
        out[2] = layer.color.b * a + out[2] * (1 - a);
        out[3] = a + out[3] * (1 - a);
      }
    }
  }

  std::vector<PaintedPicture::Layer> layers_;
  float aspect_;
};

}  // namespace

PaintedPicture& PaintedPicture::Add(platform::Shape shape, Color color) {
  // The box ends at x = 1, so on a picture with a larger aspect a shape reaching further right
  // needs the overload that takes bounds.
  return Add(std::move(shape), color, Rect{0, 0, 1, 1});
}

PaintedPicture& PaintedPicture::Add(platform::Shape shape, Color color, Rect bounds) {
  layers_.push_back({std::move(shape), color, bounds});
  return *this;
}

PaintedPicture& PaintedPicture::Circle(Vector2 center, float radius, Color color) {
  platform::Shape shape;
  shape.Circle(center, radius);
  return Add(std::move(shape), color, Around(center, radius));
}

PaintedPicture& PaintedPicture::Ring(Vector2 center, float radius, float halfWidth, Color color) {
  platform::Shape shape;
  shape.Ring(center, radius, halfWidth);
  // The stroke reaches halfWidth beyond the radius, so the box must too, or the outer edge would
  // be cut off.
  return Add(std::move(shape), color, Around(center, radius + halfWidth));
}

PaintedPicture& PaintedPicture::Line(Vector2 from, Vector2 to, float halfWidth, Color color) {
  platform::Shape shape;
  shape.Line(from, to, halfWidth);
  // Growing the box by halfWidth on all sides gives a level or upright line a box with some
  // thickness.
  const float left = std::min(from.x, to.x) - halfWidth;
  const float bottom = std::min(from.y, to.y) - halfWidth;
  const Rect box{left, bottom, std::fabs(to.x - from.x) + 2 * halfWidth,
                 std::fabs(to.y - from.y) + 2 * halfWidth};
  return Add(std::move(shape), color, box);
}

platform::Sprite PaintedPicture::ToSprite(const std::string& key) const {
  // The art gets its own copy of the layers, so adding to this picture later does not change a
  // sprite already made.
  return platform::Sprite(std::make_shared<PaintedArt>(key, layers_, aspect_));
}

}  // namespace carrom
