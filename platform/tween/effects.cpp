/*
 * Computes the offsets that punch, shake and jump tweens add to a value. Punch and jump are pure
 * functions of progress, while a shake draws its random points once in the constructor and At only
 * interpolates between them. All three give zero at both ends, so a tween leaves no offset behind.
 */
#include "platform/tween/effects.h"

#include <algorithm>
#include <cmath>

namespace platform::tween_detail {
namespace {

// Only whether a mask component is zero matters, so a strength vector can serve as the mask.
Vector3 Masked(Vector3 v, Vector3 mask) {
  return {mask.x != 0 ? v.x : 0.0f, mask.y != 0 ? v.y : 0.0f, mask.z != 0 ? v.z : 0.0f};
}

// A random direction among the axes that move.
Vector3 RandomDirection(Vector3 mask, Random& random) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    const Vector3 v = Masked(
        {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}, mask);
    const float length = v.Magnitude();
    // Dropping points outside the unit ball keeps the directions even instead of favouring the
    // cube's corners, and very short ones are dropped before the division. After 16 misses the
    // first moving axis is used.
    if (length > 0.05f && length <= 1.0f) return v / length;
  }
  if (mask.x != 0) return {1, 0, 0};
  if (mask.y != 0) return {0, 1, 0};
  return {0, 0, 1};
}

}  // namespace

int PunchSwings(int vibrato, float duration) {
  return std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
}

Vector3 PunchOffset(Vector3 punch, float t, int swings, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return {};
  swings = std::max(1, swings);
  const float scaled = t * static_cast<float>(swings);
  const int swing = std::min(swings - 1, static_cast<int>(std::floor(scaled)));
  const float u = scaled - static_cast<float>(swing);
  const float peak = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
  const float side = swing % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
  // With 4 swings and t = 0.375, scaled is 1.5: swing 1 at its middle, peak 0.75, against the
  // punch. At elasticity 1 that is -0.75 of the punch.
  return punch * (side * peak * std::sin(kPi * u));
}

ShakePath::ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                     Random& random) {
  const int segments = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  // All points start at zero and the loop fills only the inner ones, so the path begins and ends
  // at rest.
  points_.assign(static_cast<std::size_t>(segments) + 1, Vector3{});
  const Vector3 mask = strength;
  if (strength == Vector3{}) return;
  const float spread = std::clamp(randomness, 0.0f, 180.0f) * kDeg2Rad;
  Vector3 heading = RandomDirection(mask, random);
  for (int k = 1; k < segments; ++k) {
    Vector3 direction = heading;
    if (k > 1) {
      const Vector3 back = -heading;
      const float angle = random.Range(-spread, spread);
      const Vector3 other = RandomDirection(mask, random);
      // Removes the part of the random direction that lies along back, leaving a perpendicular to
      // turn toward. With a single moving axis nothing is left, side is zero and the angle only
      // shortens the step.
      Vector3 side = other - back * Vector3::Dot(other, back);
      side = side.Magnitude() > 1e-3f ? side.Normalized() : Vector3{};
      direction = back * std::cos(angle) + side * std::sin(angle);
      // The next turn needs a heading of unit length; when the direction nearly vanishes, back
      // stands in for it.
      heading = direction.Magnitude() > 1e-4f ? direction.Normalized() : back;
    }
    const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(segments) : 1.0f;
    points_[static_cast<std::size_t>(k)] = Vector3::Scale(direction, strength) * fade;
  }
}

Vector3 ShakePath::At(float t) const {
  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1 || t <= 0.0f || t >= 1.0f) return {};
  const float scaled = t * static_cast<float>(segments);
  // The min keeps k + 1 inside points_ if rounding lifts scaled to the segment count.
  const int k = std::min(segments - 1, static_cast<int>(std::floor(scaled)));
  const float u = scaled - static_cast<float>(k);
  const float smooth = 0.5f * (1.0f - std::cos(kPi * u));
  const Vector3 from = points_[static_cast<std::size_t>(k)];
  const Vector3 to = points_[static_cast<std::size_t>(k) + 1];
  return from + (to - from) * smooth;
}

float JumpHeight(float t, int jumps) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float hops = t * static_cast<float>(std::max(1, jumps));
  const float u = hops - std::floor(hops);
  // The factor 4 makes each hop peak at 1. With 2 jumps, t = 0.25 is the top of the first hop and
  // t = 0.5 its landing.
  return 4.0f * u * (1.0f - u);
}

}  // namespace platform::tween_detail
