#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/affine.h"
#include "platform/core/math.h"
#include "platform/ui/renderer.h"

namespace platform {

class SpriteArt;

// What a draw command's texture is made of; the painter turns it into a cached texture of the
// renderer. The pointers stay valid until the draw list is painted (the same frame step).
struct TextureSource {
  enum class Kind { None, Sprite, Text };
  Kind kind = Kind::None;
  // Sprite: the art rasterised at `size` pixels, canvas units scaled by pixelsPerUnit.
  const SpriteArt* art = nullptr;
  PixelSize size;
  float pixelsPerUnit = 1;
  // Text: one run of one face at one pixel size, white.
  const std::string* text = nullptr;
  int face = 0;
  int pixelSize = 0;

  static TextureSource None() { return {}; }
  // Art rasterised at size pixels (none for no art or an empty size).
  static TextureSource OfSprite(const SpriteArt* art, PixelSize size, float pixelsPerUnit);
};

struct DrawCommand {
  enum class Type { Quad, Triangles, Clip, NoClip };
  Type type = Type::Quad;
  TextureSource source;
  // Quad: an upright rectangle in pixels; uv is the texture region, 0..1, v = 0 at the top.
  Rect dest;
  Rect uv{0, 0, 1, 1};
  Color color;
  // Triangles: a list of vertexCount vertices (three a triangle) from firstVertex.
  int firstVertex = 0;
  int vertexCount = 0;
  // Clip: pixels.
  Rect clip;
};

// One frame's drawing, in order, in screen pixels.
class DrawList {
 public:
  void Clear();
  // Changes the clip for the commands that follow; nullopt: none. Only emits on a change.
  void SetClip(const std::optional<Rect>& clip);
  void AddQuad(const TextureSource& source, const Rect& dest, const Rect& uv, Color color);
  void AddTriangles(const TextureSource& source, std::span<const UiVertex> vertices);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  bool empty() const { return commands_.empty(); }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<UiVertex> vertices_;
  std::optional<Rect> clip_;
};

// Handed to a Graphic while it draws: maps its local space (canvas units, origin at its pivot)
// to pixels, carries the alpha of its canvas groups and the clip of its masks.
class DrawContext {
 public:
  DrawContext(DrawList& list, const Affine2D& toScreen, float pixelsPerUnit, float alpha,
              const std::optional<Rect>& clip)
      : list_(list),
        to_screen_(toScreen),
        pixels_per_unit_(pixelsPerUnit),
        alpha_(alpha),
        clip_(clip) {}

  // Pixels per canvas unit at which art and text are rasterised for this element: its canvas's
  // scale, or its own scale where an animation or a designer scaled it further.
  float pixelsPerUnit() const { return pixels_per_unit_; }
  float alpha() const { return alpha_; }
  const Affine2D& toScreen() const { return to_screen_; }

  // A local rectangle with a texture region (uv as in DrawCommand).
  void Quad(const Rect& local, const Rect& uv, Color color, const TextureSource& source);
  // Local vertices (three a triangle); uv as in UiVertex.
  void Triangles(std::span<const UiVertex> local, const TextureSource& source);

 private:
  bool Culled(const Rect& screenBounds) const;

  DrawList& list_;
  Affine2D to_screen_;
  float pixels_per_unit_;
  float alpha_;
  std::optional<Rect> clip_;
  std::vector<UiVertex> scratch_;
};

}  // namespace platform
