/*
 * Turns UI drawing calls into a flat list of commands that can be compared with another frame's.
 * DrawContext maps local shapes to the screen, drops the culled ones and chooses the kind of
 * command; DrawList stores it with the clip in force and the pixels it may touch. Vertices, slice
 * pieces, text runs and source keys sit in shared arrays, and a command holds only offsets and
 * counts into them. Keys describe a source by its content, so SameDrawing can match commands from
 * two lists whose offsets differ.
 */
#include "platform/ui/draw_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/ui/art/sprite.h"

namespace platform {
namespace {

// Text is placed on the pixels of its raster by the painter, up to this far from where it was
// asked for.
constexpr float kTextSnapPixels = 4;

// The four-iterator form of std::equal also compares lengths, so a shorter list never matches the
// start of a longer one.
bool SameVertices(std::span<const UiVertex> a, std::span<const UiVertex> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const UiVertex& x, const UiVertex& y) {
                      return x.position == y.position && x.color == y.color && x.uv == y.uv;
                    });
}

}  // namespace

TextureSource TextureSource::OfSprite(const SpriteArt* art, PixelSize size, float pixelsPerUnit) {
  TextureSource source;
  if (art == nullptr || size.width <= 0 || size.height <= 0) return source;
  source.kind = Kind::Sprite;
  source.art = art;
  source.size = size;
  source.pixelsPerUnit = pixelsPerUnit;
  return source;
}

// The arrays must be emptied together, since commands hold offsets into the others. Resetting the
// clip as well makes the next frame record its first clip even when it equals the last one set
// here.
void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  pieces_.clear();
  runs_.clear();
  keys_.clear();
  clip_.reset();
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  // Setting the clip already in force records nothing, so callers can repeat it freely.
  if (clip == clip_) return;
  clip_ = clip;
  DrawCommand command;
  command.type = clip.has_value() ? DrawCommand::Type::Clip : DrawCommand::Type::NoClip;
  if (clip.has_value()) command.clip = *clip;
  commands_.push_back(command);
}

DrawCommand& DrawList::Add(DrawCommand::Type type, const TextureSource& source,
                           const Rect& bounds) {
  // The reference points into commands_ and holds only until another command is added; callers
  // fill in the rest before that.
  DrawCommand& command = commands_.emplace_back();
  command.type = type;
  command.source = source;
  command.drawClip = clip_;
  // The clip is rounded outwards so that pixels it covers in part still count as touched.
  command.bounds = clip_.has_value() ? IntersectRects(bounds, RoundOutRect(*clip_)) : bounds;
  // The key's start must be taken before its length, which is however much keys_ has grown since.
  command.keyStart = AppendKey(source);
  command.keyLength = static_cast<std::uint32_t>(keys_.size() - command.keyStart);
  return command;
}

// Returns an offset instead of a view because keys_ may move as it grows. A source that is neither
// a sprite nor text adds nothing, which leaves an empty key.
std::uint32_t DrawList::AppendKey(const TextureSource& source) {
  const auto start = static_cast<std::uint32_t>(keys_.size());
  auto out = std::back_inserter(keys_);
  if (source.kind == TextureSource::Kind::Sprite && source.art != nullptr) {
    // Pixels per unit are compared in steps of 1/64: 1.5 and 1.501 both become 96 and share a key.
    fmt::format_to(out, "s|{}|{}x{}|{}", source.art->key(), source.size.width, source.size.height,
                   std::lround(source.pixelsPerUnit * 64));
  } else if (source.kind == TextureSource::Kind::Text && source.text != nullptr) {
    fmt::format_to(out, "t|{}|{}|", source.face, source.pixelSize);
    // The text goes last, so a separator inside it cannot shift the fields before it.
    keys_ += *source.text;
  }
  return start;
}

void DrawList::AddQuad(const TextureSource& source, const Rect& dest, const Rect& uv, Color color) {
  const float margin = source.kind == TextureSource::Kind::Text ? kTextSnapPixels : 0;
  DrawCommand& command = Add(DrawCommand::Type::Quad, source, RoundOutRect(dest, margin));
  command.dest = dest;
  command.uv = uv;
  command.color = color;
}

void DrawList::AddTriangles(const TextureSource& source, std::span<const UiVertex> vertices) {
  if (vertices.size() < 3) return;
  // Keeps whole triangles only: 8 vertices become 6.
  const std::size_t count = vertices.size() / 3 * 3;
  float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
  for (std::size_t i = 0; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    x1 = std::max(x1, vertices[i].position.x);
    y1 = std::max(y1, vertices[i].position.y);
  }
  DrawCommand& command =
      Add(DrawCommand::Type::Triangles, source, RoundOutRect({x0, y0, x1 - x0, y1 - y0}, 1));
  // The offset is the array's size before the insert below, so it names the first vertex about to
  // be added.
  command.firstVertex = static_cast<int>(vertices_.size());
  command.vertexCount = static_cast<int>(count);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + command.vertexCount);
}

void DrawList::AddSliced(const TextureSource& source, const Rect& dest,
                         std::span<const SlicePiece> pieces, Color color) {
  if (pieces.empty()) return;
  DrawCommand& command = Add(DrawCommand::Type::Sliced, source, RoundOutRect(dest));
  command.dest = dest;
  command.color = color;
  command.firstPiece = static_cast<int>(pieces_.size());
  command.pieceCount = static_cast<int>(pieces.size());
  pieces_.insert(pieces_.end(), pieces.begin(), pieces.end());
}

void DrawList::AddTextRuns(std::span<const TextPiece> runs, Color color) {
  if (runs.empty()) return;
  Rect outer = runs[0].dest;
  for (const TextPiece& run : runs)
    outer = UnionRects(outer, run.dest);
  DrawCommand& command =
      Add(DrawCommand::Type::TextRuns, TextureSource::None(), RoundOutRect(outer, kTextSnapPixels));
  command.dest = outer;
  command.color = color;
  command.firstPiece = static_cast<int>(runs_.size());
  command.pieceCount = static_cast<int>(runs.size());
  for (TextPiece run : runs) {
    // Run keys are appended after Add has measured the command's own key, so that one does not
    // take them in.
    run.keyStart = AppendKey(run.source);
    run.keyLength = static_cast<std::uint32_t>(keys_.size() - run.keyStart);
    runs_.push_back(run);
  }
}

// The span looks into runs_, so it is good only until runs are added or the list is cleared.
std::span<const TextPiece> DrawList::Runs(const DrawCommand& command) const {
  return {runs_.data() + command.firstPiece, static_cast<std::size_t>(command.pieceCount)};
}

std::string_view DrawList::Key(const TextPiece& run) const {
  return std::string_view(keys_).substr(run.keyStart, run.keyLength);
}

std::span<const SlicePiece> DrawList::Pieces(const DrawCommand& command) const {
  return {pieces_.data() + command.firstPiece, static_cast<std::size_t>(command.pieceCount)};
}

std::string_view DrawList::Key(const DrawCommand& command) const {
  return std::string_view(keys_).substr(command.keyStart, command.keyLength);
}

bool DrawList::SameDrawing(const DrawCommand& mine, const DrawList& other,
                           const DrawCommand& theirs) const {
  // Fields common to all kinds are checked first, with each key read from the list that owns it.
  // Offsets are left out, since equal drawings can sit at different places in the two arrays;
  // bounds need no check because they follow from what is compared.
  if (mine.type != theirs.type || !(mine.color == theirs.color) || !(mine.dest == theirs.dest) ||
      !(mine.drawClip == theirs.drawClip) || Key(mine) != other.Key(theirs)) {
    return false;
  }
  switch (mine.type) {
    case DrawCommand::Type::Quad:
      return mine.uv == theirs.uv;
    case DrawCommand::Type::Triangles:
      return SameVertices(
          {vertices_.data() + mine.firstVertex, static_cast<std::size_t>(mine.vertexCount)},
          {other.vertices_.data() + theirs.firstVertex,
           static_cast<std::size_t>(theirs.vertexCount)});
    case DrawCommand::Type::Sliced: {
      const auto a = Pieces(mine);
      const auto b = other.Pieces(theirs);
      return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    case DrawCommand::Type::TextRuns: {
      const auto a = Runs(mine);
      const auto b = other.Runs(theirs);
      return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                        [&](const TextPiece& x, const TextPiece& y) {
                          // Each run's source is compared through its key, because the command's
                          // key says nothing about the runs.
                          return x.dest == y.dest && Key(x) == other.Key(y);
                        });
    }
    case DrawCommand::Type::Clip:
    case DrawCommand::Type::NoClip:
      return mine.clip == theirs.clip;
  }
  return false;
}

bool DrawContext::Culled(const Rect& bounds) const {
  if (bounds.width <= 0 || bounds.height <= 0) return true;
  // Without a clip only empty bounds are culled; a shape beyond the screen's edge is still
  // recorded.
  if (!clip_.has_value()) return false;
  const Rect overlap = IntersectRects(bounds, *clip_);
  return overlap.width <= 0 || overlap.height <= 0;
}

Rect DrawContext::PixelRect(const Rect& local) const {
  const Rect bounds = to_screen_.Bounds(local);
  // Edges on whole pixels: neighbouring slices meet without seams and text lands on the
  // pixel grid.
  float x0 = std::round(bounds.x);
  float x1 = std::round(bounds.xMax());
  float y0 = std::round(bounds.y);
  float y1 = std::round(bounds.yMax());
  // A sliver keeps at least one pixel: edges at 10.1 and 10.4 both round to 10, and the far one is
  // then set to 11.
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawContext::Quad(const Rect& local, const Rect& uv, Color color,
                       const TextureSource& source) {
  if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
  const Rect bounds = to_screen_.Bounds(local);
  // The test uses the exact bounds, before rounding to pixels can widen them.
  if (Culled(bounds)) return;
  if (to_screen_.IsUprightScale()) {
    list_.AddQuad(source, PixelRect(local), uv, color);
    return;
  }
  // Turned or mirrored: two triangles carry the texture exactly.
  const Vector2 corners[4] = {{local.x, local.y},
                              {local.xMax(), local.y},
                              {local.xMax(), local.yMax()},
                              {local.x, local.yMax()}};
  // Local y runs up while v runs down, so the two lower corners take uv.yMax().
  const Vector2 uvs[4] = {
      {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  const int order[6] = {0, 1, 2, 0, 2, 3};
  UiVertex vertices[6];
  for (int i = 0; i < 6; ++i) {
    vertices[i] = {to_screen_.Apply(corners[order[i]]), color, uvs[order[i]]};
  }
  list_.AddTriangles(source, vertices);
}

void DrawContext::Sliced(std::span<const Rect> local, std::span<const Rect> uv, Color color,
                         const TextureSource& source) {
  const std::size_t count = std::min(local.size(), uv.size());
  if (count == 0 || color.a <= 0) return;
  auto one_by_one = [&] {
    for (std::size_t i = 0; i < count; ++i)
      Quad(local[i], uv[i], color, source);
  };
  // A packed command needs upright pixel rectangles and a texture; otherwise each piece goes
  // through Quad, which handles turned transforms and does its own culling.
  if (!to_screen_.IsUprightScale() || source.kind == TextureSource::Kind::None) {
    one_by_one();
    return;
  }
  Rect outer;
  Rect culling;
  pieces_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (local[i].width <= 0 || local[i].height <= 0) continue;
    const Rect pixels = PixelRect(local[i]);
    for (const SlicePiece& earlier : pieces_) {
      // Pieces stretched to a pixel each may overlap; drawn one by one they blend twice, as
      // they always have.
      const Rect overlap = IntersectRects(earlier.dest, pixels);
      if (overlap.width > 0 && overlap.height > 0) {
        // Nothing has been recorded yet at this point, so falling back to single quads cannot draw
        // a piece twice over.
        one_by_one();
        return;
      }
    }
    outer = pieces_.empty() ? pixels : UnionRects(outer, pixels);
    // Culling gathers the unrounded bounds, the same measure Quad tests, while outer gathers the
    // pixels that will be drawn.
    culling = pieces_.empty() ? to_screen_.Bounds(local[i])
                              : UnionRects(culling, to_screen_.Bounds(local[i]));
    // Kept in screen pixels until the outer rectangle is known.
    pieces_.push_back({pixels, uv[i]});
  }
  if (pieces_.empty() || Culled(culling)) return;
  for (SlicePiece& piece : pieces_) {
    // Pieces become relative to the outer rectangle's upper-left corner with y down: in an outer
    // rectangle from y 100 to 150, a piece from 130 to 150 gets y 0.
    piece.dest = {piece.dest.x - outer.x, outer.yMax() - piece.dest.yMax(), piece.dest.width,
                  piece.dest.height};
  }
  list_.AddSliced(source, outer, pieces_, color);
}

void DrawContext::TextRuns(std::span<const Rect> local, std::span<const TextureSource> sources,
                           Color color) {
  const std::size_t count = std::min(local.size(), sources.size());
  if (count == 0 || color.a <= 0) return;
  // A single run gains nothing from grouping, and turned text needs the triangles that Quad makes.
  if (count == 1 || !to_screen_.IsUprightScale()) {
    for (std::size_t i = 0; i < count; ++i)
      Quad(local[i], {0, 0, 1, 1}, color, sources[i]);
    return;
  }
  runs_.clear();
  bool shown = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (local[i].width <= 0 || local[i].height <= 0) continue;
    // One visible run keeps the whole block, including runs outside the clip; the block is dropped
    // only when none shows.
    shown = shown || !Culled(to_screen_.Bounds(local[i]));
    runs_.push_back({PixelRect(local[i]), sources[i]});
  }
  if (shown) list_.AddTextRuns(runs_, color);
}

void DrawContext::Triangles(std::span<const UiVertex> local, const TextureSource& source) {
  if (local.size() < 3) return;
  scratch_.clear();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const UiVertex& vertex : local) {
    // Only the position changes; colour and uv are copied as they are.
    UiVertex screen = vertex;
    screen.position = to_screen_.Apply(vertex.position);
    x0 = std::min(x0, screen.position.x);
    y0 = std::min(y0, screen.position.y);
    x1 = std::max(x1, screen.position.x);
    y1 = std::max(y1, screen.position.y);
    scratch_.push_back(screen);
  }
  // Culling goes by the box around all the vertices, so a shape whose box merely overlaps the clip
  // is kept. Vertices beyond the last whole triangle widen this box, though AddTriangles leaves
  // them out.
  if (Culled({x0, y0, x1 - x0, y1 - y0})) return;
  list_.AddTriangles(source, scratch_);
}

}  // namespace platform
