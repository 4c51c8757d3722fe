#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/renderer.h"

namespace platform {

// A flat shape made of a few geometric primitives, measured by signed distance so that its
// edges come out anti-aliased at any pixel size. Coordinates are free units (icons use the unit
// square, y up); Rasterize maps them onto the pixels.
class Shape {
 public:
  enum class Op { Add, Subtract };

  // Filled primitives.
  Shape& Circle(Vector2 center, float radius, Op op = Op::Add);
  // A box with rounded corners, turned by angleDegrees about its centre.
  Shape& Box(Vector2 center, Vector2 half, float cornerRadius = 0, float angleDegrees = 0,
             Op op = Op::Add);
  Shape& Polygon(std::vector<Vector2> points, float rounding = 0, Op op = Op::Add);
  // Strokes of the given half width, with round ends.
  Shape& Line(Vector2 from, Vector2 to, float halfWidth, Op op = Op::Add);
  Shape& Ring(Vector2 center, float radius, float halfWidth, Op op = Op::Add);
  // Anticlockwise from fromDegrees to toDegrees (0 points right, 90 up).
  Shape& Arc(Vector2 center, float radius, float fromDegrees, float toDegrees, float halfWidth,
             Op op = Op::Add);
  // Turns every primitive into its outline of the given half width.
  Shape& Outline(float halfWidth);

  // Mirrors the shape about the vertical line x = axis.
  Shape& MirrorX(float axis);

  // Signed distance at p: negative inside.
  float Distance(Vector2 p) const;

  bool empty() const { return parts_.empty(); }

 private:
  enum class Kind { Circle, Box, Polygon, Line, Ring, Arc };
  struct Part {
    Kind kind = Kind::Circle;
    Op op = Op::Add;
    Vector2 a, b;            // centre / from, half / to
    float radius = 0;        // circle, ring, arc radius; box corner radius; polygon rounding
    float width = 0;         // stroke half width
    float angle = 0;         // box angle (radians)
    float from = 0, to = 0;  // arc angles (radians), to > from
    std::vector<Vector2> points;
    float outline = -1;  // >= 0: only the outline of this half width
  };
  static Part MakePart(Kind kind, Op op, Vector2 a, Vector2 b);
  static float PartDistance(const Part& part, Vector2 p);
  std::vector<Part> parts_;
};

// Fills image (already sized) with white of the shape's coverage. unitsToPixels maps shape
// units to pixels, origin at the image's lower-left corner; offset is added in pixels.
void RasterizeShape(const Shape& shape, RgbaImage& image, float unitsToPixels,
                    Vector2 offsetPixels = {});

}  // namespace platform
