#include "platform/ui/draw_list.h"

#include <cmath>

namespace platform {

TextureSource TextureSource::OfSprite(const SpriteArt* art, PixelSize size, float pixelsPerUnit) {
  TextureSource source;
  if (art == nullptr || size.width <= 0 || size.height <= 0) return source;
  source.kind = Kind::Sprite;
  source.art = art;
  source.size = size;
  source.pixelsPerUnit = pixelsPerUnit;
  return source;
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  clip_.reset();
}

void DrawList::SetClip(const std::optional<Rect>& clip) {
  if (clip == clip_) return;
  clip_ = clip;
  DrawCommand command;
  command.type = clip.has_value() ? DrawCommand::Type::Clip : DrawCommand::Type::NoClip;
  if (clip.has_value()) command.clip = *clip;
  commands_.push_back(command);
}

void DrawList::AddQuad(const TextureSource& source, const Rect& dest, const Rect& uv, Color color) {
  DrawCommand command;
  command.type = DrawCommand::Type::Quad;
  command.source = source;
  command.dest = dest;
  command.uv = uv;
  command.color = color;
  commands_.push_back(command);
}

void DrawList::AddTriangles(const TextureSource& source, std::span<const UiVertex> vertices) {
  if (vertices.size() < 3) return;
  DrawCommand command;
  command.type = DrawCommand::Type::Triangles;
  command.source = source;
  command.firstVertex = static_cast<int>(vertices_.size());
  command.vertexCount = static_cast<int>(vertices.size() / 3 * 3);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + command.vertexCount);
  commands_.push_back(command);
}

bool DrawContext::Culled(const Rect& bounds) const {
  if (bounds.width <= 0 || bounds.height <= 0) return true;
  if (!clip_.has_value()) return false;
  const Rect overlap = IntersectRects(bounds, *clip_);
  return overlap.width <= 0 || overlap.height <= 0;
}

void DrawContext::Quad(const Rect& local, const Rect& uv, Color color,
                       const TextureSource& source) {
  if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
  const Rect bounds = to_screen_.Bounds(local);
  if (Culled(bounds)) return;
  if (to_screen_.IsUprightScale()) {
    // Edges on whole pixels: neighbouring slices meet without seams and text lands on the
    // pixel grid.
    float x0 = std::round(bounds.x);
    float x1 = std::round(bounds.xMax());
    float y0 = std::round(bounds.y);
    float y1 = std::round(bounds.yMax());
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    list_.AddQuad(source, {x0, y0, x1 - x0, y1 - y0}, uv, color);
    return;
  }
  // Turned or mirrored: two triangles carry the texture exactly.
  const Vector2 corners[4] = {{local.x, local.y},
                              {local.xMax(), local.y},
                              {local.xMax(), local.yMax()},
                              {local.x, local.yMax()}};
  const Vector2 uvs[4] = {
      {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}, {uv.x, uv.y}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  UiVertex vertices[6];
  for (int i = 0; i < 6; ++i) {
    vertices[i] = {to_screen_.Apply(corners[order[i]]), color, uvs[order[i]]};
  }
  list_.AddTriangles(source, vertices);
}

void DrawContext::Triangles(std::span<const UiVertex> local, const TextureSource& source) {
  if (local.size() < 3) return;
  scratch_.clear();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const UiVertex& vertex : local) {
    UiVertex screen = vertex;
    screen.position = to_screen_.Apply(vertex.position);
    x0 = std::min(x0, screen.position.x);
    y0 = std::min(y0, screen.position.y);
    x1 = std::max(x1, screen.position.x);
    y1 = std::max(y1, screen.position.y);
    scratch_.push_back(screen);
  }
  if (Culled({x0, y0, x1 - x0, y1 - y0})) return;
  list_.AddTriangles(source, scratch_);
}

}  // namespace platform
