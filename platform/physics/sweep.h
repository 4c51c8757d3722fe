#pragma once

#include <optional>

#include "platform/core/math.h"

namespace platform::sweep {

// A convex shape as the casts see it: a core (a point, a segment or a box) grown by a radius. A
// sphere is a point core, a capsule a segment core, a box a box core with radius 0.
struct Shape {
  enum class Core { Point, Segment, Box };
  Core core = Core::Point;
  Vector3 a;            // the point, or the segment's first end, or the box's centre
  Vector3 b;            // the segment's second end
  Quaternion rotation;  // the box's
  Vector3 halfExtents;  // the box's
  float radius = 0;

  static Shape Sphere(Vector3 center, float radius);
  // A sphere when the two ends meet.
  static Shape Capsule(Vector3 end1, Vector3 end2, float radius);
  static Shape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
};

struct Hit {
  float distance = 0;  // how far the moving shape travelled; 0 when it overlapped at the start
  Vector3 normal;      // of the target's surface, facing the moving shape
  Vector3 point;       // on the target's surface
};

// The first touch of `moving` travelling along the unit `direction` up to maxDistance with the
// still `target`: exact for every pair of cores but box with box (which casts never move).
std::optional<Hit> Cast(const Shape& moving, Vector3 direction, float maxDistance,
                        const Shape& target);

}  // namespace platform::sweep
