/*
 * Builds, blends and decomposes rotations stored as quaternions, taking and returning degrees
 * while the trigonometry runs in radians. AngleAxis is the building block, Euler multiplies three
 * of its results, and EulerAngles undoes that product, so the multiplication order in one fixes
 * the formulas in the other.
 */
#include "platform/core/math.h"

namespace platform {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  const Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  const Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  // The rightmost factor acts on a vector first. Reordering this product would invalidate the
  // formulas in EulerAngles.
  return qy * qx * qz;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // A quaternion and its negation are the same rotation, so flipping b selects the shorter arc.
  if (cosine < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa = 1 - t;
  float wb = t;
  // For nearly equal rotations the sine approaches zero and the division loses precision, so the
  // linear weights stay and the normalization below restores unit length.
  if (cosine < 0.9995f) {
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(angle);
    wa = std::sin((1 - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (length > 1e-6f) q = {q.x / length, q.y / length, q.z / length, q.w / length};
  return q;
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation order z, x, y.
  const float sinX = 2.0f * (w * x - y * z);
  float ex;
  float ey;
  float ez;
  // With x at about ±90 degrees, y and z turn about the same axis; z is fixed at 0 and y carries
  // the combined turn.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(kPi / 2, sinX);
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  }
  auto wrap = [](float radians) {
    float degrees = radians * kRad2Deg;
    while (degrees < 0)
      degrees += 360.0f;
    while (degrees >= 360.0f)
      degrees -= 360.0f;
    return degrees;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace platform
