#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// One region of a sliced command's texture: uv as in DrawCommand, dest in pixels from the
// top-left corner of the command's dest, y down.
struct SlicePiece {
  Rect dest;
  Rect uv;
  bool operator==(const SlicePiece&) const = default;
};

// One run of a text command: a run of one face at one pixel size (a TextureSource of kind
// Text), asked for at dest (upright, whole pixels); its key as DrawList::Key names textures.
struct TextPiece {
  Rect dest;
  TextureSource source;
  std::uint32_t keyStart = 0;
  std::uint32_t keyLength = 0;
};

struct DrawCommand {
  enum class Type { Quad, Triangles, Sliced, TextRuns, Clip, NoClip };
  Type type = Type::Quad;
  TextureSource source;
  // Quad: an upright rectangle in pixels; uv is the texture region, 0..1, v = 0 at the top.
  // Sliced: the upright rectangle that the pieces tile, in pixels.
  Rect dest;
  Rect uv{0, 0, 1, 1};
  Color color;
  // Triangles: a list of vertexCount vertices (three a triangle) from firstVertex.
  int firstVertex = 0;
  int vertexCount = 0;
  // Sliced: pieceCount slice pieces from firstPiece; TextRuns: pieceCount text pieces.
  int firstPiece = 0;
  int pieceCount = 0;
  // Clip: pixels.
  Rect clip;
  // Drawing commands: the clip they are drawn with, and the whole pixels they may touch
  // (within that clip; empty when they touch none).
  std::optional<Rect> drawClip;
  Rect bounds;
  // Names the texture (see DrawList::Key); empty for plain colour.
  std::uint32_t keyStart = 0;
  std::uint32_t keyLength = 0;
};

// One frame's drawing, in order, in screen pixels.
class DrawList {
 public:
  void Clear();
  // Changes the clip for the commands that follow; nullopt: none. Only emits on a change.
  void SetClip(const std::optional<Rect>& clip);
  void AddQuad(const TextureSource& source, const Rect& dest, const Rect& uv, Color color);
  void AddTriangles(const TextureSource& source, std::span<const UiVertex> vertices);
  // Pieces of one texture that tile dest without overlapping, drawn as one.
  void AddSliced(const TextureSource& source, const Rect& dest, std::span<const SlicePiece> pieces,
                 Color color);
  // The runs of one label in one colour, drawn as one.
  void AddTextRuns(std::span<const TextPiece> runs, Color color);

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  std::span<const SlicePiece> Pieces(const DrawCommand& command) const;
  std::span<const TextPiece> Runs(const DrawCommand& command) const;
  // The name of a command's texture: the same name is the same pixels, in any frame.
  std::string_view Key(const DrawCommand& command) const;
  std::string_view Key(const TextPiece& run) const;
  bool empty() const { return commands_.empty(); }

  // Whether two drawing commands (of this list and of other) put the same pixels in the same
  // places, whatever lies under them.
  bool SameDrawing(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const;

 private:
  DrawCommand& Add(DrawCommand::Type type, const TextureSource& source, const Rect& bounds);
  // Appends the texture's name to the keys; returns where it starts.
  std::uint32_t AppendKey(const TextureSource& source);

  std::vector<DrawCommand> commands_;
  std::vector<UiVertex> vertices_;
  std::vector<SlicePiece> pieces_;
  std::vector<TextPiece> runs_;
  std::string keys_;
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
  // Local rectangles that tile a larger one, each with its region of one texture (a panel's
  // nine slices): drawn as one texture where they land on whole pixels side by side.
  void Sliced(std::span<const Rect> local, std::span<const Rect> uv, Color color,
              const TextureSource& source);
  // Local vertices (three a triangle); uv as in UiVertex.
  void Triangles(std::span<const UiVertex> local, const TextureSource& source);
  // The runs of a label (text sources) in one colour, each a local rectangle: drawn as one
  // texture where they stand upright.
  void TextRuns(std::span<const Rect> local, std::span<const TextureSource> sources, Color color);

 private:
  bool Culled(const Rect& screenBounds) const;
  // The whole pixels an upright local rectangle covers (at least one each way).
  Rect PixelRect(const Rect& local) const;

  DrawList& list_;
  Affine2D to_screen_;
  float pixels_per_unit_;
  float alpha_;
  std::optional<Rect> clip_;
  std::vector<UiVertex> scratch_;
  std::vector<SlicePiece> pieces_;
  std::vector<TextPiece> runs_;
};

}  // namespace platform
