/*
 * Describes a shape as an ordered list of parts and turns it into pixels through signed distances,
 * negative inside and positive outside. The builder methods append or alter parts and return the
 * shape for chaining. Distance merges the parts in the order they were added, and RasterizeShape
 * samples it at each pixel center, turning the result into alpha.
 */
#include "platform/ui/art/shape.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

float Dot(Vector2 a, Vector2 b) {
  return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 pa = p - a;
  const Vector2 ba = b - a;
  const float length2 = Dot(ba, ba);
  // Clamping h keeps the nearest point on the segment, which gives lines round ends. A segment of
  // zero length counts as the point a, so it draws a dot.
  const float h = length2 > 0 ? std::clamp(Dot(pa, ba) / length2, 0.0f, 1.0f) : 0.0f;
  return (pa - ba * h).Magnitude();
}

float PolygonDistance(const std::vector<Vector2>& v, Vector2 p) {
  // Fewer than three points enclose nothing, so everything counts as far outside.
  if (v.size() < 3) return std::numeric_limits<float>::max();
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1;
  // j trails i by one and starts at the last point, so the closing edge is included. Distances
  // stay squared until the end, and the 1e-12 floor avoids dividing by zero on repeated points.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vector2 e = v[j] - v[i];
    const Vector2 w = p - v[i];
    const float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
    const Vector2 b = w - e * t;
    d = std::min(d, Dot(b, b));
    // Each edge crossed on one side of p flips the sign, so an odd count means inside, whichever
    // way the points run. Using >= at one end and < at the other counts a shared corner only once.
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

}  // namespace

Shape::Part Shape::MakePart(Kind kind, Op op, Vector2 a, Vector2 b) {
  Part part;
  part.kind = kind;
  part.op = op;
  part.a = a;
  part.b = b;
  return part;
}

Shape& Shape::Circle(Vector2 center, float radius, Op op) {
  Part part = MakePart(Kind::Circle, op, center, {});
  part.radius = radius;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Box(Vector2 center, Vector2 half, float cornerRadius, float angleDegrees, Op op) {
  Part part = MakePart(Kind::Box, op, center, half);
  // A corner cannot be rounder than the box allows: half sizes 0.12 and 0.03 with radius 0.05 get
  // 0.03. Rounding a box does not enlarge it.
  part.radius = std::min({cornerRadius, half.x, half.y});
  part.angle = angleDegrees * kDeg2Rad;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Polygon(std::vector<Vector2> points, float rounding, Op op) {
  Part part = MakePart(Kind::Polygon, op, {}, {});
  part.points = std::move(points);
  // Unlike a box's corner radius, this is added around the polygon, which grows by that much on
  // every side.
  part.radius = rounding;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Line(Vector2 from, Vector2 to, float halfWidth, Op op) {
  Part part = MakePart(Kind::Line, op, from, to);
  part.width = halfWidth;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Ring(Vector2 center, float radius, float halfWidth, Op op) {
  Part part = MakePart(Kind::Ring, op, center, {});
  part.radius = radius;
  part.width = halfWidth;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float halfWidth,
                  Op op) {
  Part part = MakePart(Kind::Arc, op, center, {});
  part.radius = radius;
  part.width = halfWidth;
  float from = fromDegrees * kDeg2Rad;
  float to = toDegrees * kDeg2Rad;
  // Makes the range run anticlockwise from from: 270 to 90 becomes 270 to 450 and passes through
  // 0.
  while (to < from)
    to += kTwoPi;
  part.from = from;
  part.to = to;
  parts_.push_back(std::move(part));
  return *this;
}

Shape& Shape::Outline(float halfWidth) {
  // Reaches only the parts added so far; later ones keep their own setting.
  for (Part& part : parts_)
    part.outline = halfWidth;
  return *this;
}

Shape& Shape::MirrorX(float axis) {
  auto mirror = [axis](Vector2 p) { return Vector2{2 * axis - p.x, p.y}; };
  for (Part& part : parts_) {
    switch (part.kind) {
      case Kind::Box:
        // Only the center moves. For a box, b holds the half sizes, which a mirror leaves alone,
        // while the tilt changes sign.
        part.a = mirror(part.a);
        part.angle = -part.angle;
        break;
      case Kind::Line:
        part.a = mirror(part.a);
        part.b = mirror(part.b);
        break;
      case Kind::Polygon:
        for (Vector2& point : part.points)
          point = mirror(point);
        break;
      case Kind::Arc: {
        part.a = mirror(part.a);
        // Angle t mirrors to pi - t; the range keeps running anticlockwise.
        const float from = kPi - part.to;
        const float to = kPi - part.from;
        part.from = from;
        part.to = to;
        break;
      }
      default:
        part.a = mirror(part.a);
        break;
    }
  }
  return *this;
}

float Shape::PartDistance(const Part& part, Vector2 p) {
  float d = 0;
  switch (part.kind) {
    case Kind::Circle:
      d = (p - part.a).Magnitude() - part.radius;
      break;
    case Kind::Box: {
      Vector2 local = p - part.a;
      if (part.angle != 0) {
        // Turns the point back by the box's angle, so the rest can treat the box as upright.
        const float c = std::cos(-part.angle);
        const float s = std::sin(-part.angle);
        local = {local.x * c - local.y * s, local.x * s + local.y * c};
      }
      // Measures from the box shrunk by its radius, then takes the radius off again. With half
      // sizes 0.30 and 0.15, radius 0.05 and a point 0.40 to the right, q is (0.15, -0.10) and d
      // is 0.15 - 0.05 = 0.10.
      const Vector2 q{std::fabs(local.x) - part.b.x + part.radius,
                      std::fabs(local.y) - part.b.y + part.radius};
      const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      d = outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - part.radius;
      break;
    }
    case Kind::Polygon:
      d = PolygonDistance(part.points, p) - part.radius;
      break;
    case Kind::Line:
      d = SegmentDistance(p, part.a, part.b) - part.width;
      break;
    case Kind::Ring:
      d = std::fabs((p - part.a).Magnitude() - part.radius) - part.width;
      break;
    case Kind::Arc: {
      const Vector2 local = p - part.a;
      float angle = std::atan2(local.y, local.x);
      // atan2 gives -pi to pi, so the angle is shifted by whole turns into the one that starts at
      // part.from; otherwise a range such as 90 to 270 degrees would miss its lower half.
      while (angle < part.from)
        angle += kTwoPi;
      while (angle >= part.from + kTwoPi)
        angle -= kTwoPi;
      if (angle <= part.to) {
        d = std::fabs(local.Magnitude() - part.radius) - part.width;
      } else {
        const Vector2 start =
            part.a + Vector2{std::cos(part.from), std::sin(part.from)} * part.radius;
        const Vector2 end = part.a + Vector2{std::cos(part.to), std::sin(part.to)} * part.radius;
        // Beyond the sweep the nearer end counts, which gives the arc round caps.
        d = std::min((p - start).Magnitude(), (p - end).Magnitude()) - part.width;
      }
      break;
    }
  }
  // Keeps a band twice outline wide, measured inwards from the edge. With 0.05, d = -0.05 stays
  // -0.05, but d = -0.15 becomes 0.05, so the middle is hollow. A negative outline means filled.
  if (part.outline >= 0) d = std::fabs(d + part.outline) - part.outline;
  return d;
}

float Shape::Distance(Vector2 p) const {
  float d = std::numeric_limits<float>::max();
  for (const Part& part : parts_) {
    const float pd = PartDistance(part, p);
    // Add keeps the nearer part; Subtract keeps only what lies outside the cut. A later Add can
    // fill a cut again.
    d = part.op == Op::Add ? std::min(d, pd) : std::max(d, -pd);
  }
  return d;
}

void RasterizeShape(const Shape& shape, RgbaImage& image, float unitsToPixels,
                    Vector2 offsetPixels) {
  if (image.empty() || unitsToPixels <= 0) return;
  for (int row = 0; row < image.height; ++row) {
    std::uint8_t* out = image.Row(row);
    // Rows run downwards but shapes have y up: in an image 64 high, row 0 samples y 63.5 before
    // the offset.
    const float py = static_cast<float>(image.height - row) - 0.5f - offsetPixels.y;
    for (int x = 0; x < image.width; ++x) {
      const float px = static_cast<float>(x) + 0.5f - offsetPixels.x;
      const float d = shape.Distance({px / unitsToPixels, py / unitsToPixels}) * unitsToPixels;
      // Fades over one pixel across the edge: a center right on it gets 0.5, and one half a pixel
      // inside gets 1.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      // The color is white even where alpha is 0, so blending between neighboring pixels brings in
      // no dark fringe.
      out[0] = 255;
      out[1] = 255;
      out[2] = 255;
      out[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
      out += 4;
    }
  }
}

}  // namespace platform
