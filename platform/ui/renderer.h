#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// A texture made by a Renderer2D; 0 is no texture. Ids are only meaningful to the renderer
// that made them.
struct TextureId {
  std::uint32_t value = 0;
  constexpr explicit operator bool() const { return value != 0; }
  constexpr bool operator==(const TextureId&) const = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

// One corner of a textured triangle: position in pixels (origin lower-left, y up), a colour
// that multiplies the texture, and texture coordinates 0..1 with v = 0 at the texture's top row.
struct UiVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

// An RGBA image, 8 bits a channel, rows from the top of the picture down.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4, straight (not premultiplied) alpha

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
  const std::uint8_t* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * width * 4;
  }
  // The pixel at x, y counted from the lower-left corner, y up (the UI's convention).
  Color AtUi(int x, int y) const;
};

// One piece of a texture composed by Renderer2D::ComposeTexture: the source region of a texture
// (pixels, origin at its top-left) copied, scaled by the renderer's own scaling, into dest
// (pixels of the new texture, origin at its top-left).
struct TexturePiece {
  TextureId texture;
  Rect source;
  Rect dest;
};

// The 2D drawing surface the UI paints on. Every coordinate given to it follows the UI
// convention: pixels, origin at the lower-left corner of the output, y up; an implementation
// converts to its own. Textures are RGBA with straight alpha, owned by the renderer and freed
// with it.
class Renderer2D {
 public:
  Renderer2D();
  virtual ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  virtual PixelSize OutputSize() const = 0;
  // Clears the output and resets the clip.
  virtual void BeginFrame(Color clear) = 0;
  // Starts a frame over the pixels of the last one (see contentEpoch) and resets the clip.
  virtual void BeginKeptFrame() = 0;
  // Counts the times the pixels kept from the last frame were lost (a new output size, a lost
  // device): a painter that draws only what changed draws everything again when it moves.
  virtual std::uint64_t contentEpoch() const = 0;
  // Sets the pixels of rect, within the clip, to color (no blending).
  virtual void ClearRect(const Rect& rect, Color color) = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  // Draws the source region of a texture (pixels, origin at its top-left) into dest, tinted.
  // rotationDegrees turns it anticlockwise about pivot, given in dest's own pixels from its
  // lower-left corner.
  virtual void DrawTexture(TextureId texture, const Rect& source, const Rect& dest, Color tint,
                           float rotationDegrees = 0, Vector2 pivot = {}) = 0;
  // Triangles; indices may be empty (then each three vertices make one). No texture: plain
  // colours.
  virtual void DrawTriangles(TextureId texture, std::span<const UiVertex> vertices,
                             std::span<const int> indices = {}) = 0;
  virtual void SetClip(const Rect& rect) = 0;
  virtual void ClearClip() = 0;

  // rgba may be null (a transparent texture). Linear filtering when drawn at another size.
  virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba,
                                  bool linearFilter = true) = 0;
  virtual bool UpdateTexture(TextureId texture, const std::uint8_t* rgba) = 0;
  // A new texture of this size, transparent but for the pieces copied into it (no blending);
  // drawing it unscaled shows the same pixels as drawing each piece's region scaled to its
  // place. None when the renderer can't draw into textures.
  virtual TextureId ComposeTexture(PixelSize size, std::span<const TexturePiece> pieces) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual PixelSize TextureSize(TextureId texture) const = 0;

  virtual void Present() = 0;
  // The output as it is now.
  virtual bool ReadPixels(RgbaImage& image) = 0;
  virtual bool SavePng(const std::string& path) = 0;

  // Watched by the caches that keep textures of this renderer, so that a cache never frees a
  // texture of a renderer that is gone.
  std::weak_ptr<const int> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<const int> lifetime_;
};

}  // namespace platform
