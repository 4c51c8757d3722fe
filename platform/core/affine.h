#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace platform {

// A 2D affine map: p -> (a x + c y + tx, b x + d y + ty). UI elements use it from their local
// space (origin at the pivot) to screen pixels; an orthographic camera's view of a plane in the
// world is one too, so world-space canvases share the map.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2D Rotation(float degrees) {
    const float r = degrees * kDeg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this after other: (this * other)(p) = this(other(p)).
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
  Affine2D Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float id = 1.0f / det;
    const float ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
    return {ia, ib, ic, idd, -(ia * tx + ic * ty), -(ib * tx + idd * ty)};
  }

  // No rotation, skew or mirroring: a rectangle stays an upright rectangle.
  bool IsUprightScale() const {
    return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f && a > 0 && d > 0;
  }
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }

  // The upright bounding box of a local rectangle.
  Rect Bounds(const Rect& local) const {
    const Vector2 p0 = Apply({local.x, local.y});
    const Vector2 p1 = Apply({local.xMax(), local.y});
    const Vector2 p2 = Apply({local.x, local.yMax()});
    const Vector2 p3 = Apply({local.xMax(), local.yMax()});
    const float x0 = std::min({p0.x, p1.x, p2.x, p3.x});
    const float x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    const float y0 = std::min({p0.y, p1.y, p2.y, p3.y});
    const float y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The overlap of two rectangles (empty: zero size).
inline Rect IntersectRects(const Rect& first, const Rect& second) {
  const float x0 = std::max(first.x, second.x);
  const float y0 = std::max(first.y, second.y);
  const float x1 = std::min(first.xMax(), second.xMax());
  const float y1 = std::min(first.yMax(), second.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The smallest rectangle holding both.
inline Rect UnionRects(const Rect& first, const Rect& second) {
  const float x0 = std::min(first.x, second.x);
  const float y0 = std::min(first.y, second.y);
  const float x1 = std::max(first.xMax(), second.xMax());
  const float y1 = std::max(first.yMax(), second.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels a rectangle touches, grown by margin pixels each way.
inline Rect RoundOutRect(const Rect& rect, float margin = 0) {
  const float x0 = std::floor(rect.x) - margin;
  const float y0 = std::floor(rect.y) - margin;
  return {x0, y0, std::ceil(rect.xMax()) + margin - x0, std::ceil(rect.yMax()) + margin - y0};
}

}  // namespace platform
