#include "platform/physics/sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::sweep {
namespace {

// Every case reduces to a ray meeting the region of points within a distance of a core (the
// Minkowski sum of the two shapes); the ray enters a union of convex pieces when it first
// enters one of them.

constexpr float kTiny = 1e-12f;
constexpr float kNone = std::numeric_limits<float>::infinity();

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float length2 = ab.SqrMagnitude();
  if (length2 < kTiny) return a;
  return a + ab * Clamp01(Vector3::Dot(p - a, ab) / length2);
}

// The closest points of two segments (first on p1-q1, second on p2-q2).
void ClosestOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = d1.SqrMagnitude();
  const float e = d2.SqrMagnitude();
  const float f = Vector3::Dot(d2, r);
  float s = 0;
  float t = 0;
  if (a < kTiny && e < kTiny) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a < kTiny) {
    t = Clamp01(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e < kTiny) {
      s = Clamp01(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denominator = a * e - b * b;
      s = denominator > kTiny ? Clamp01((b * f - c * e) / denominator) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

Vector3 ClampToBox(Vector3 local, Vector3 half) {
  return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
          std::clamp(local.z, -half.z, half.z)};
}

// A segment's and a box's closest points (box-local), by alternating projections, which close
// in on them for two convex sets.
void ClosestOfSegmentAndBox(Vector3 a, Vector3 b, Vector3 half, Vector3& onSegment,
                            Vector3& onBox) {
  onSegment = (a + b) * 0.5f;
  for (int i = 0; i < 16; ++i) {
    onBox = ClampToBox(onSegment, half);
    const Vector3 next = ClosestOnSegment(onBox, a, b);
    if ((next - onSegment).SqrMagnitude() < 1e-14f) {
      onSegment = next;
      break;
    }
    onSegment = next;
  }
  onBox = ClampToBox(onSegment, half);
}

// The ray o + t d (unit d, o outside) entering a ball.
float RayBall(Vector3 o, Vector3 d, Vector3 center, float radius) {
  const Vector3 oc = o - center;
  const float b = Vector3::Dot(oc, d);
  const float c = oc.SqrMagnitude() - radius * radius;
  if (c > 0 && b > 0) return kNone;
  const float discriminant = b * b - c;
  if (discriminant < 0) return kNone;
  return std::max(0.0f, -b - std::sqrt(discriminant));
}

// ... entering the points within radius of segment a-b.
float RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float radius) {
  const Vector3 ba = b - a;
  const float baba = ba.SqrMagnitude();
  float best = std::min(RayBall(o, d, a, radius), RayBall(o, d, b, radius));
  if (baba < kTiny) return best;
  const Vector3 oa = o - a;
  const float bard = Vector3::Dot(ba, d);
  const float baoa = Vector3::Dot(ba, oa);
  const float k2 = baba - bard * bard;
  if (k2 < kTiny * baba) return best;  // along the axis: only the ends meet it
  const float k1 = baba * Vector3::Dot(d, oa) - baoa * bard;
  const float k0 = baba * oa.SqrMagnitude() - baoa * baoa - radius * radius * baba;
  const float h = k1 * k1 - k2 * k0;
  if (h < 0) return best;
  const float t = (-k1 - std::sqrt(h)) / k2;
  const float along = baoa + t * bard;
  if (t >= 0 && along > 0 && along < baba) best = std::min(best, t);
  return best;
}

// ... entering the box [-half, half]; axis: the face it enters through.
float RayBox(Vector3 o, Vector3 d, Vector3 half, int* axis = nullptr) {
  float enter = -kNone;
  float leave = kNone;
  int through = -1;
  const float origin[3] = {o.x, o.y, o.z};
  const float direction[3] = {d.x, d.y, d.z};
  const float extent[3] = {half.x, half.y, half.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(direction[i]) < 1e-9f) {
      if (std::fabs(origin[i]) > extent[i]) return kNone;
      continue;
    }
    float t1 = (-extent[i] - origin[i]) / direction[i];
    float t2 = (extent[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      through = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return kNone;
  }
  if (leave < 0) return kNone;
  if (axis != nullptr) *axis = through;
  return std::max(0.0f, enter);
}

Vector3 Axis(int i) {
  return i == 0 ? Vector3{1, 0, 0} : i == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
}

float Component(Vector3 v, int i) {
  return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// The twelve edges of the box [-half, half].
void BoxEdges(Vector3 half, Vector3 (&ends)[12][2]) {
  int n = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (int su = -1; su <= 1; su += 2) {
      for (int sv = -1; sv <= 1; sv += 2) {
        Vector3 corner = Axis(u) * (su * Component(half, u)) + Axis(v) * (sv * Component(half, v));
        ends[n][0] = corner - Axis(axis) * Component(half, axis);
        ends[n][1] = corner + Axis(axis) * Component(half, axis);
        ++n;
      }
    }
  }
}

// ... entering the points within radius of the box (box-local).
float RayRoundedBox(Vector3 o, Vector3 d, Vector3 half, float radius, int* faceAxis) {
  int axis = -1;
  const float enter = RayBox(o, d, half + Vector3{radius, radius, radius}, &axis);
  if (enter == kNone) return kNone;
  if (radius <= 0) {
    *faceAxis = axis;
    return enter;
  }
  // Entering the grown box through the middle of a face is entering the rounded one there.
  const Vector3 at = o + d * enter;
  bool face = axis >= 0;
  for (int i = 0; i < 3 && face; ++i) {
    if (i != axis && std::fabs(Component(at, i)) > Component(half, i)) face = false;
  }
  if (face) {
    *faceAxis = axis;
    return enter;
  }
  // Near an edge or a corner: the box grown along one axis at a time, and the edges' capsules.
  *faceAxis = -1;
  float best = kNone;
  for (int i = 0; i < 3; ++i) {
    int slab_axis = -1;
    const float t = RayBox(o, d, half + Axis(i) * radius, &slab_axis);
    if (t < best) {
      best = t;
      *faceAxis = slab_axis == i ? i : -1;
    }
  }
  Vector3 edges[12][2];
  BoxEdges(half, edges);
  for (const auto& edge : edges) {
    const float t = RayCapsule(o, d, edge[0], edge[1], radius);
    if (t < best) {
      best = t;
      *faceAxis = -1;
    }
  }
  return best;
}

// The ray from the origin entering the points within radius of the parallelogram v0 v1 v2 v3.
float RayRoundedParallelogram(Vector3 d, const Vector3 (&v)[4], float radius) {
  float best = kNone;
  for (int i = 0; i < 4; ++i)
    best = std::min(best, RayCapsule({}, d, v[i], v[(i + 1) % 4], radius));
  const Vector3 u = v[1] - v[0];
  const Vector3 w = v[3] - v[0];
  const Vector3 cross = Vector3::Cross(u, w);
  const float cross2 = cross.SqrMagnitude();
  if (cross2 < kTiny) return best;  // flat: the edges are all of it
  const Vector3 normal = cross / std::sqrt(cross2);
  const float along = Vector3::Dot(d, normal);
  if (std::fabs(along) < 1e-9f) return best;
  const float side = along > 0 ? -1.0f : 1.0f;  // the face the ray comes at
  const float t = (Vector3::Dot(v[0], normal) + side * radius) / along;
  if (t < 0 || t >= best) return best;
  const Vector3 in_plane = d * t - normal * (side * radius) - v[0];
  const float uu = u.SqrMagnitude();
  const float uw = Vector3::Dot(u, w);
  const float ww = w.SqrMagnitude();
  const float du = Vector3::Dot(in_plane, u);
  const float dw = Vector3::Dot(in_plane, w);
  const float determinant = uu * ww - uw * uw;
  if (std::fabs(determinant) < kTiny) return best;
  const float alpha = (du * ww - dw * uw) / determinant;
  const float beta = (dw * uu - du * uw) / determinant;
  if (alpha >= 0 && alpha <= 1 && beta >= 0 && beta <= 1) best = t;
  return best;
}

// The moving segment a-b meeting the still segment e0-e1 within radius.
float SegmentsMeet(Vector3 a, Vector3 b, Vector3 d, Vector3 e0, Vector3 e1, float radius) {
  const Vector3 v[4] = {e0 - a, e1 - a, e1 - b, e0 - b};
  return RayRoundedParallelogram(d, v, radius);
}

// Whether the box-local parallelogram grown by radius can meet the ray before `before`.
bool Reachable(const Vector3 (&v)[4], float radius, Vector3 d, float before) {
  const Vector3 end = d * std::min(before, 1e6f);
  for (int i = 0; i < 3; ++i) {
    const float low =
        std::min({Component(v[0], i), Component(v[1], i), Component(v[2], i), Component(v[3], i)}) -
        radius;
    const float high =
        std::max({Component(v[0], i), Component(v[1], i), Component(v[2], i), Component(v[3], i)}) +
        radius;
    if (std::max(0.0f, Component(end, i)) < low || std::min(0.0f, Component(end, i)) > high) {
      return false;
    }
  }
  return true;
}

// A moving segment a-b (box-local) meeting the box grown by radius: its two ends (balls), and
// its body against the box's edges.
float SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 d, Vector3 half, float radius, int* faceAxis) {
  int axis_a = -1;
  int axis_b = -1;
  const float from_a = RayRoundedBox(a, d, half, radius, &axis_a);
  const float from_b = RayRoundedBox(b, d, half, radius, &axis_b);
  float best = std::min(from_a, from_b);
  *faceAxis = from_a <= from_b ? axis_a : axis_b;
  Vector3 edges[12][2];
  BoxEdges(half, edges);
  for (const auto& edge : edges) {
    const Vector3 v[4] = {edge[0] - a, edge[1] - a, edge[1] - b, edge[0] - b};
    if (!Reachable(v, radius, d, best)) continue;
    const float t = RayRoundedParallelogram(d, v, radius);
    if (t < best) {
      best = t;
      *faceAxis = -1;
    }
  }
  return best;
}

struct Nearest {
  Vector3 onMoving;
  Vector3 onTarget;
};

// The closest points of the two cores (world space), the moving one moved by offset.
Nearest ClosestCores(const Shape& moving, Vector3 offset, const Shape& target) {
  const Vector3 a = moving.a + offset;
  const Vector3 b = (moving.core == Shape::Core::Segment ? moving.b : moving.a) + offset;
  Nearest nearest;
  if (target.core == Shape::Core::Box) {
    const Quaternion back = target.rotation.Inverse();
    const Vector3 la = back * (a - target.a);
    const Vector3 lb = back * (b - target.a);
    Vector3 on_segment;
    Vector3 on_box;
    ClosestOfSegmentAndBox(la, lb, target.halfExtents, on_segment, on_box);
    nearest.onMoving = target.rotation * on_segment + target.a;
    nearest.onTarget = target.rotation * on_box + target.a;
    return nearest;
  }
  const Vector3 tb = target.core == Shape::Core::Segment ? target.b : target.a;
  ClosestOfSegments(a, b, target.a, tb, nearest.onMoving, nearest.onTarget);
  return nearest;
}

}  // namespace

Shape Shape::Sphere(Vector3 center, float radius) {
  Shape shape;
  shape.a = center;
  shape.b = center;
  shape.radius = radius;
  return shape;
}

Shape Shape::Capsule(Vector3 end1, Vector3 end2, float radius) {
  Shape shape = Sphere(end1, radius);
  if ((end2 - end1).SqrMagnitude() > kTiny) {
    shape.core = Core::Segment;
    shape.b = end2;
  }
  return shape;
}

Shape Shape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  Shape shape;
  shape.core = Core::Box;
  shape.a = center;
  shape.rotation = rotation;
  shape.halfExtents = halfExtents;
  return shape;
}

std::optional<Hit> Cast(const Shape& moving, Vector3 direction, float maxDistance,
                        const Shape& target) {
  if (moving.core == Shape::Core::Box) return std::nullopt;
  const float reach = moving.radius + target.radius;
  const Nearest start = ClosestCores(moving, {}, target);
  const Vector3 gap = start.onMoving - start.onTarget;
  if (gap.SqrMagnitude() <= reach * reach) {
    Hit overlap;
    overlap.normal = gap.SqrMagnitude() > kTiny ? gap.Normalized() : -direction;
    overlap.point = start.onTarget;
    return overlap;
  }
  const bool segment = moving.core == Shape::Core::Segment;
  float t = kNone;
  Vector3 face_normal = -direction;  // for a touch at zero distance (a ray on a box)
  switch (target.core) {
    case Shape::Core::Point:
      // A moving segment meets a point as the point, moving back, meets the segment.
      t = segment ? RayCapsule(target.a, -direction, moving.a, moving.b, reach)
                  : RayBall(moving.a, direction, target.a, reach);
      break;
    case Shape::Core::Segment:
      t = segment ? SegmentsMeet(moving.a, moving.b, direction, target.a, target.b, reach)
                  : RayCapsule(moving.a, direction, target.a, target.b, reach);
      break;
    case Shape::Core::Box: {
      const Quaternion back = target.rotation.Inverse();
      const Vector3 local_direction = back * direction;
      const Vector3 a = back * (moving.a - target.a);
      int axis = -1;
      t = segment ? SegmentMeetsBox(a, back * (moving.b - target.a), local_direction,
                                    target.halfExtents, reach, &axis)
                  : RayRoundedBox(a, local_direction, target.halfExtents, reach, &axis);
      if (axis >= 0) {
        const Vector3 local_at = a + local_direction * t;
        face_normal =
            target.rotation * (Axis(axis) * (Component(local_at, axis) < 0 ? -1.0f : 1.0f));
      }
      break;
    }
  }
  if (!(t <= maxDistance)) return std::nullopt;
  const Nearest touch = ClosestCores(moving, direction * t, target);
  const Vector3 between = touch.onMoving - touch.onTarget;
  Hit hit;
  hit.distance = t;
  hit.normal = between.SqrMagnitude() > 1e-10f ? between.Normalized() : face_normal;
  hit.point = touch.onTarget + hit.normal * target.radius;
  return hit;
}

}  // namespace platform::sweep
