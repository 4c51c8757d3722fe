#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/ui/art/icons.h"
#include "platform/ui/renderer.h"

namespace platform {

// Procedural art: rasterised on the CPU at the pixel size it is drawn, white where it is not a
// gradient, so that an Image's colour tints it. The key names the art; two arts with one key
// draw alike and share their cached textures.
class SpriteArt {
 public:
  explicit SpriteArt(std::string key) : key_(std::move(key)) {}
  virtual ~SpriteArt() = default;
  SpriteArt(const SpriteArt&) = delete;
  SpriteArt& operator=(const SpriteArt&) = delete;

  const std::string& key() const { return key_; }
  // The raster to make for a rectangle drawn at this many pixels (rounded to size buckets so
  // that the cache stays bounded).
  virtual PixelSize RasterSize(Vector2 drawnPixels) const;
  // Fills the image (already sized) with the art; pixelsPerUnit turns canvas units (radii,
  // border widths) into pixels.
  virtual void Rasterize(RgbaImage& image, float pixelsPerUnit) const = 0;
  // Corner radius in canvas units of art drawn as nine slices (corners kept, edges stretched);
  // 0 for art drawn whole.
  virtual float sliceRadius() const { return 0; }
  // Width over height of the art's own shape (0: none), used by preserveAspect.
  virtual float aspect() const { return 0; }
  // Art that never stretches: it is drawn at its aspect, centred in the rectangle.
  virtual bool keepsAspect() const { return false; }

 private:
  std::string key_;
};

// A shared handle to procedural art; an empty Sprite draws a plain rectangle.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const SpriteArt> art) : art_(std::move(art)) {}

  // A panel or button: corners of this radius (canvas units), filled or, with a border
  // width, only outlined; drawn as nine slices so the corners stay round at any size.
  static Sprite RoundedRect(float radius, float borderWidth = 0);
  static Sprite Circle();
  // A circle's outline of this thickness (canvas units).
  static Sprite Ring(float thickness);
  static Sprite Gradient(Color top, Color bottom);
  static Sprite HorizontalGradient(Color left, Color right);
  static Sprite Icon(IconKind kind);

  explicit operator bool() const { return art_ != nullptr; }
  const SpriteArt* art() const { return art_.get(); }
  const std::string& key() const;
  bool operator==(const Sprite& other) const { return key() == other.key(); }

 private:
  std::shared_ptr<const SpriteArt> art_;
};

// The raster size bucket for a drawn size in pixels: exact up to 64, then steps of about 3 %.
int RasterBucket(float pixels);

}  // namespace platform
