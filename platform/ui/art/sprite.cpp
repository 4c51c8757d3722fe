/*
 * Turns each kind of sprite into pixels on the CPU. The Sprite factories wrap a SpriteArt subclass
 * in a shared pointer; its constructor composes the key from the art's parameters, and Sprite
 * equality compares those keys. Drawing takes two steps: RasterSize picks bucketed dimensions for
 * the drawn rectangle, then Rasterize fills an image already sized to them. The arts do not change
 * after construction, so one instance can be rasterised again at another size.
 */
#include "platform/ui/art/sprite.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/enum_name.h"
#include "platform/ui/art/shape.h"

namespace platform {
namespace {

constexpr int kMaxRaster = 4096;

// Three decimals are finer than the step of an 8-bit channel (about 0.004), so visibly different
// gradients get different keys.
std::string ColorKey(Color color) {
  return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", color.r, color.g, color.b, color.a);
}

// Rasterises a unit-square shape stretched over the whole image; distances are measured in
// pixels of the image's shorter side, close enough for the mild stretch of an ellipse.
void RasterizeStretched(const Shape& shape, RgbaImage& image) {
  if (image.empty()) return;
  const float width = static_cast<float>(image.width);
  const float height = static_cast<float>(image.height);
  const float scale = std::min(width, height);
  for (int row = 0; row < image.height; ++row) {
    std::uint8_t* out = image.Row(row);
    // Row 0 is the top while shape y points up, hence the flip; the half samples pixel centres.
    // With height 4, row 0 gives 3.5 / 4 = 0.875.
    const float y = (static_cast<float>(image.height - row) - 0.5f) / height;
    for (int x = 0; x < image.width; ++x) {
      const Vector2 unit{(static_cast<float>(x) + 0.5f) / width, y};
      const float d = shape.Distance(unit) * scale;
      // An edge through the pixel's centre gives half coverage, fading over half a pixel each way:
      // d = -0.25 gives 0.75, an alpha of 191.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      out[0] = out[1] = out[2] = 255;
      out[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
      out += 4;
    }
  }
}

// Works in pixels rather than on the unit square, so corners stay circular when the image is not
// square.
class RoundedRectArt final : public SpriteArt {
 public:
  RoundedRectArt(float radius, float border)
      : SpriteArt(fmt::format("rounded-rect:{:.2f}:{:.2f}", radius, border)),
        radius_(std::max(0.0f, radius)),
        border_(std::max(0.0f, border)) {}

  float sliceRadius() const override { return radius_; }

  // A 40 x 20 image limits the radius to (20 - 2) / 2 = 9. One pixel across, the limit turns
  // negative and the outer max makes it 0.
  void Rasterize(RgbaImage& image, float pixelsPerUnit) const override {
    if (image.empty()) return;
    const float width = static_cast<float>(image.width);
    const float height = static_cast<float>(image.height);
    // Keeps at least two flat pixels in the middle, which the nine slices stretch.
    const float radius =
        std::max(0.0f, std::min(radius_ * pixelsPerUnit, (std::min(width, height) - 2) / 2));
    Shape shape;
    shape.Box({width / 2, height / 2}, {width / 2, height / 2}, radius);
    if (border_ > 0) shape.Outline(std::max(0.5f, border_ * pixelsPerUnit / 2));
    RasterizeShape(shape, image, 1.0f);
  }

 private:
  float radius_;
  float border_;
};

// Disc and ring in one class: a thickness above zero selects the ring.
class CircleArt final : public SpriteArt {
 public:
  explicit CircleArt(float thickness)
      : SpriteArt(thickness > 0 ? fmt::format("ring:{:.2f}", thickness) : std::string("circle")),
        thickness_(thickness) {}

  float aspect() const override { return 1; }

  void Rasterize(RgbaImage& image, float pixelsPerUnit) const override {
    Shape shape;
    if (thickness_ > 0) {
      // The floor of 1 prevents a division by zero on an image without pixels.
      const float side = static_cast<float>(std::max(1, std::min(image.width, image.height)));
      // Thickness 4 at scale 1 on a side of 40 gives half = 0.05, so the band runs from 0.40 to
      // 0.50 and its outer edge meets the square. At the cap of 0.25 the hole closes.
      const float half = std::min(0.25f, thickness_ * pixelsPerUnit / side / 2);
      shape.Ring({0.5f, 0.5f}, 0.5f - half, half);
    } else {
      shape.Circle({0.5f, 0.5f}, 0.5f);
    }
    RasterizeStretched(shape, image);
  }

 private:
  float thickness_;
};

class GradientArt final : public SpriteArt {
 public:
  GradientArt(Color from, Color to, bool vertical)
      : SpriteArt(
            fmt::format("gradient:{}:{}:{}", vertical ? "v" : "h", ColorKey(from), ColorKey(to))),
        from_(from),
        to_(to),
        vertical_(vertical) {}

  // The minimum of 2 leaves room for both end colours, even when the bucket is 0.
  PixelSize RasterSize(Vector2 drawnPixels) const override {
    // A gradient changes along one axis only: a strip stretched across is enough.
    if (vertical_) return {1, std::clamp(RasterBucket(drawnPixels.y), 2, 256)};
    return {std::clamp(RasterBucket(drawnPixels.x), 2, 256), 1};
  }

  void Rasterize(RgbaImage& image, float) const override {
    for (int row = 0; row < image.height; ++row) {
      std::uint8_t* out = image.Row(row);
      for (int x = 0; x < image.width; ++x) {
        // Vertical: `from` is the top colour (row 0); horizontal: `from` is the left colour.
        const float t = vertical_ ? (image.height > 1 ? row / float(image.height - 1) : 0.0f)
                                  : (image.width > 1 ? x / float(image.width - 1) : 0.0f);
        const Color c = Color::Lerp(from_, to_, t);
        // Channels must lie in 0..1, since a larger value would wrap when narrowed to a byte.
        out[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
        out[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
        out[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
        out[3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
        out += 4;
      }
    }
  }

 private:
  Color from_, to_;
  bool vertical_;
};

class IconArt final : public SpriteArt {
 public:
  explicit IconArt(IconKind kind) : SpriteArt("icon:" + EnumName(kind)), shape_(IconShape(kind)) {}

  // Square on the shorter side: 80 x 48 drawn pixels give a 48 x 48 raster.
  PixelSize RasterSize(Vector2 drawnPixels) const override {
    const int side = RasterBucket(std::min(drawnPixels.x, drawnPixels.y));
    return {side, side};
  }
  float aspect() const override { return 1; }
  bool keepsAspect() const override { return true; }

  void Rasterize(RgbaImage& image, float) const override {
    RasterizeShape(shape_, image, static_cast<float>(std::min(image.width, image.height)));
  }

 private:
  Shape shape_;
};

// key() returns a reference, so the string for a sprite without art has to outlive the call.
const std::string& EmptyKey() {
  static const std::string empty;
  return empty;
}

}  // namespace

int RasterBucket(float pixels) {
  // Written as a negation so that NaN also gives 0.
  if (!(pixels > 0)) return 0;
  // The small subtraction absorbs float noise: 48.0005 stays 48 instead of becoming 49.
  const int n = std::min(kMaxRaster, static_cast<int>(std::ceil(pixels - 1e-3f)));
  if (n <= 64) return std::max(1, n);
  int step = 2;
  // The step doubles at each power of two from 128: 2 below 128, 4 below 256, 8 below 512. For 300
  // the step is 8, and rounding up gives 304.
  for (int bound = 128; bound <= n; bound *= 2)
    step *= 2;
  return std::min(kMaxRaster, (n + step - 1) / step * step);
}

PixelSize SpriteArt::RasterSize(Vector2 drawnPixels) const {
  return {RasterBucket(drawnPixels.x), RasterBucket(drawnPixels.y)};
}

Sprite Sprite::RoundedRect(float radius, float borderWidth) {
  return Sprite(std::make_shared<RoundedRectArt>(radius, borderWidth));
}
Sprite Sprite::Circle() {
  return Sprite(std::make_shared<CircleArt>(0.0f));
}
Sprite Sprite::Ring(float thickness) {
  // The floor keeps a zero or negative thickness from selecting the filled circle.
  return Sprite(std::make_shared<CircleArt>(std::max(0.01f, thickness)));
}
Sprite Sprite::Gradient(Color top, Color bottom) {
  return Sprite(std::make_shared<GradientArt>(top, bottom, true));
}
Sprite Sprite::HorizontalGradient(Color left, Color right) {
  return Sprite(std::make_shared<GradientArt>(left, right, false));
}
Sprite Sprite::Icon(IconKind kind) {
  return Sprite(std::make_shared<IconArt>(kind));
}

const std::string& Sprite::key() const {
  return art_ != nullptr ? art_->key() : EmptyKey();
}

}  // namespace platform
