/*
 * Draws a sprite, or a flat colour when there is none, into a rectangle as quads or triangles
 * handed to the DrawContext. Populate picks the path: partial fills first, then a flat quad, then
 * nine slices for art with a corner radius, then one aspect-fitted quad. Fills along an axis crop
 * the quad and its texture coordinates together, while radial ones build a polygon from ray exits
 * and corners and cut it into a fan. Local y runs up and texture v runs down, so each path that
 * cuts the texture flips the vertical. Textures are asked for at the size in pixels they cover,
 * through pixelsPerUnit.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr Rect kFullUv{0, 0, 1, 1};

// Where a ray from center at `degrees` leaves the rectangle.
Vector2 RayExit(const Rect& rect, Vector2 center, float degrees) {
  // t becomes the nearest of the edges the ray heads for. From the centre of a 100 by 50 rectangle
  // at 0 degrees, only the right edge counts and t is 50. The epsilon skips an axis the ray barely
  // moves along, which would otherwise divide by almost zero.
  const float radians = degrees * kDeg2Rad;
  const Vector2 direction{std::cos(radians), std::sin(radians)};
  constexpr float kEpsilon = 1e-6f;
  float t = 1e30f;
  if (direction.x > kEpsilon) t = std::min(t, (rect.xMax() - center.x) / direction.x);
  if (direction.x < -kEpsilon) t = std::min(t, (rect.x - center.x) / direction.x);
  if (direction.y > kEpsilon) t = std::min(t, (rect.yMax() - center.y) / direction.y);
  if (direction.y < -kEpsilon) t = std::min(t, (rect.y - center.y) / direction.y);
  if (t > 1e29f) t = 0;
  // A centre lying on the edge the ray points out of gives t = 0, so the exit is the centre
  // itself.
  return center + direction * std::max(0.0f, t);
}

// fmod keeps the sign of its input, so -90 stays -90 there and needs the added turn to become 270.
float Wrap360(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  return degrees < 0 ? degrees + 360.0f : degrees;
}

// The part of rect swept from startDegrees by sweepDegrees (negative: clockwise) about center,
// as a fan of triangles.
std::vector<Vector2> SweepPolygon(const Rect& rect, Vector2 center, float startDegrees,
                                  float sweepDegrees) {
  std::vector<Vector2> polygon;
  const float span = std::fabs(sweepDegrees);
  // An empty result means there is nothing to draw; callers must check for it.
  if (span <= 1e-4f) return polygon;
  const float direction = sweepDegrees < 0 ? -1.0f : 1.0f;
  polygon.push_back(center);
  polygon.push_back(RayExit(rect, center, startDegrees));
  struct Corner {
    float along;
    Vector2 point;
  };
  std::vector<Corner> corners;
  const Vector2 points[4] = {
      {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
  for (const Vector2& point : points) {
    const Vector2 offset = point - center;
    // A corner that is the centre itself, as in a 90 degree fill, has no angle and is already the
    // first point.
    if (offset.SqrMagnitude() < 1e-8f) continue;
    const float angle = std::atan2(offset.y, offset.x) * kRad2Deg;
    // Measured in the direction of the sweep, so one comparison serves both ways round. In a
    // square swept from 90 by -90 about its middle, the top right corner at 45 gives (45 - 90) *
    // -1 = 45, inside the span of 90, and goes between the top and right edge points.
    const float along = Wrap360((angle - startDegrees) * direction);
    // Corners at either end of the sweep are left out, since the ray exits already supply those
    // points.
    if (along > 1e-3f && along < span - 1e-3f) corners.push_back({along, point});
  }
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.along < b.along; });
  for (const Corner& corner : corners)
    polygon.push_back(corner.point);
  polygon.push_back(RayExit(rect, center, startDegrees + sweepDegrees));
  return polygon;
}

}  // namespace

// Largest centred rectangle with the art's proportions: 200 by 100 with aspect 1 becomes 100 by
// 100, moved in by 50 on the left. The rectangle comes back unchanged unless the image or the art
// asks for the aspect to be kept.
Rect Image::AspectRect(const Rect& rect) const {
  const SpriteArt* art = sprite_.art();
  if (art == nullptr) return rect;
  const float aspect = art->aspect();
  if (aspect <= 0 || (!preserve_aspect_ && !art->keepsAspect())) return rect;
  if (rect.width <= 0 || rect.height <= 0) return rect;
  float width = rect.width;
  float height = rect.height;
  if (width / height > aspect) {
    width = height * aspect;
  } else {
    height = width / aspect;
  }
  const Vector2 center = rect.center();
  return {center.x - width / 2, center.y - height / 2, width, height};
}

void Image::Populate(DrawContext& context, const Rect& rect) {
  const Color color = DrawColor(this->color(), context);
  if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const SpriteArt* art = sprite_.art();
  // Tested before the art, so a partial fill also works on a flat colour, and art with a corner
  // radius is then drawn whole instead of sliced.
  if (type_ == Type::Filled) {
    DrawFilled(context, rect, color);
    return;
  }
  if (art == nullptr) {
    context.Quad(rect, kFullUv, color, TextureSource::None());
    return;
  }
  if (art->sliceRadius() > 0) {
    DrawSliced(context, rect, color);
    return;
  }
  const Rect drawn = AspectRect(rect);
  const float ppu = context.pixelsPerUnit();
  const PixelSize size = art->RasterSize(drawn.size() * ppu);
  context.Quad(drawn, kFullUv, color, TextureSource::OfSprite(art, size, ppu));
}

// Needs art: Populate has dealt with a null one before calling.
void Image::DrawSliced(DrawContext& context, const Rect& rect, Color color) {
  const SpriteArt* art = sprite_.art();
  const float ppu = context.pixelsPerUnit();
  // Held to half of each side so that opposite corners cannot overlap.
  const float radius = std::min({art->sliceRadius(), rect.width / 2, rect.height / 2});
  // Rounded up to whole pixels; the small subtraction keeps float error from turning 12.0001 into
  // 13. Radius 8 at 1.5 pixels a unit gives 12, and a texture 26 pixels wide.
  const int corner = static_cast<int>(std::ceil(radius * ppu - 1e-3f));
  if (corner <= 0) {
    context.Quad(rect, kFullUv, color, TextureSource::None());
    return;
  }
  // A square of the four corners around two flat pixels, which the middle slices stretch.
  const int side = 2 * corner + 2;
  const TextureSource source = TextureSource::OfSprite(art, {side, side}, ppu);
  const float size = static_cast<float>(side);
  // The whole-pixel corner turned back into units, so a corner texel covers one screen pixel.
  // Rounding up may have passed half a side, hence the second limit.
  const float c = std::min({static_cast<float>(corner) / ppu, rect.width / 2, rect.height / 2});
  const float xs[4] = {rect.x, rect.x + c, rect.xMax() - c, rect.xMax()};
  const float ys[4] = {rect.y, rect.y + c, rect.yMax() - c, rect.yMax()};
  // Texture coordinates of the corners, and of the middle of the flat pixels for the
  // stretched slices; index 0 is the left (u) or top (v) slice.
  const float first[3] = {0, (corner + 0.5f) / size, (corner + 2.0f) / size};
  // With corner 12 and size 26 the middle slice runs from 12.5 / 26 to 13.5 / 26, the centres of
  // the two flat pixels, so filtering while it stretches does not mix in the curved corners.
  const float last[3] = {corner / size, (corner + 1.5f) / size, 1};
  Rect locals[9];
  Rect uvs[9];
  int count = 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect local{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // A rectangle just two corners wide or high has no middle slices; count then stays below 9.
      if (local.width <= 1e-4f || local.height <= 1e-4f) continue;
      // Rows count up the screen, v down the texture.
      const int v = 2 - row;
      locals[count] = local;
      uvs[count] = {first[column], first[v], last[column] - first[column], last[v] - first[v]};
      ++count;
    }
  }
  context.Sliced(std::span<const Rect>(locals, count), std::span<const Rect>(uvs, count), color,
                 source);
}

void Image::DrawFilled(DrawContext& context, const Rect& full, Color color) {
  if (fill_amount_ <= 0) return;
  const Rect rect = AspectRect(full);
  const SpriteArt* art = sprite_.art();
  const float ppu = context.pixelsPerUnit();
  const TextureSource source =
      art != nullptr ? TextureSource::OfSprite(art, art->RasterSize(rect.size() * ppu), ppu)
                     : TextureSource::None();
  const float amount = fill_amount_;
  if (fill_method_ == FillMethod::Horizontal || fill_method_ == FillMethod::Vertical) {
    Rect part = rect;
    Rect uv = kFullUv;
    if (fill_method_ == FillMethod::Horizontal) {
      part.width = rect.width * amount;
      // The texture is cut by the same fraction as the quad, so the picture is uncovered, not
      // squeezed. A quarter of 200 units from the right draws the last 50 with u from 0.75 to 1.
      uv.width = amount;
      if (fill_origin_ == static_cast<int>(OriginHorizontal::Right)) {
        part.x = rect.xMax() - part.width;
        uv.x = 1 - amount;
      }
    } else {
      part.height = rect.height * amount;
      uv.height = amount;
      if (fill_origin_ == static_cast<int>(OriginVertical::Top)) {
        part.y = rect.yMax() - part.height;
      } else {
        // Filling from the bottom shows the end of the texture, as v runs down: a quarter uses v
        // from 0.75 to 1. From the top, v starts at 0.
        uv.y = 1 - amount;
      }
    }
    context.Quad(part, uv, color, source);
    return;
  }

  Vector2 center = rect.center();
  float start = 0;
  float range = 360;
  // The origin indexes tables of four below, so it must stay within 0 to 3.
  const int origin = std::clamp(fill_origin_, 0, 3);
  if (fill_method_ == FillMethod::Radial360) {
    static constexpr float kStarts[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
    start = kStarts[origin];
  } else {
    // The sweep runs between two edges from a corner (90) or an edge's middle (180); clockwise
    // starts from its anticlockwise end.
    float low = 0;
    if (fill_method_ == FillMethod::Radial90) {
      range = 90;
      static constexpr float kLows[4] = {0, -90, 180, 90};  // BL, TL, TR, BR
      const Vector2 corners[4] = {{rect.x, rect.y},
                                  {rect.x, rect.yMax()},
                                  {rect.xMax(), rect.yMax()},
                                  {rect.xMax(), rect.y}};
      center = corners[origin];
      // The lower angle of the quarter turn that faces into the rectangle: from the top left
      // corner that is -90 to 0.
      low = kLows[origin];
    } else {
      range = 180;
      static constexpr float kLows[4] = {0, -90, 180, 90};  // Bottom, Left, Top, Right
      const Vector2 middles[4] = {{rect.center().x, rect.y},
                                  {rect.x, rect.center().y},
                                  {rect.center().x, rect.yMax()},
                                  {rect.xMax(), rect.center().y}};
      center = middles[origin];
      low = kLows[origin];
    }
    start = fill_clockwise_ ? low + range : low;
  }
  // Half of a clockwise 90 degree fill from the bottom left starts at 90, along the left edge, and
  // sweeps by -45.
  const float sweep = range * amount * (fill_clockwise_ ? -1.0f : 1.0f);
  const std::vector<Vector2> polygon = SweepPolygon(rect, center, start, sweep);
  if (polygon.size() < 3) return;
  std::vector<UiVertex> triangles;
  triangles.reserve((polygon.size() - 2) * 3);
  auto vertex = [&](Vector2 p) {
    // Texture coordinates come from the place in the whole rectangle, so the art stays still while
    // the sweep grows.
    const Vector2 uv{rect.width > 0 ? (p.x - rect.x) / rect.width : 0,
                     rect.height > 0 ? 1 - (p.y - rect.y) / rect.height : 0};
    return UiVertex{p, color, uv};
  };
  // Each triangle shares the sweep's centre, so n points make n - 2 triangles, as reserved above.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    triangles.push_back(vertex(polygon[0]));
    triangles.push_back(vertex(polygon[i]));
    triangles.push_back(vertex(polygon[i + 1]));
  }
  context.Triangles(triangles, source);
}

}  // namespace platform
