#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"

// The shapes of punch, shake and jump tweens, as offsets over the progress t (0..1).
namespace platform::tween_detail {

// Punch: `swings` half-waves alternately along and against the punch, each a sine arc whose
// peak falls linearly over the swings (the first peak is the full punch, the last
// 1/swings of it); the swings against the punch are scaled by elasticity (0..1), so 0 only
// pulses outwards. Back at rest at t = 1.
int PunchSwings(int vibrato, float duration);  // vibrato per second, at least 1
Vector3 PunchOffset(Vector3 punch, float t, int swings, float elasticity);

// Shake: rest, then round(vibrato x duration) - 1 random points (at least 1), then rest again,
// joined by smooth (cosine) steps. The first point goes a random way; each later one turns
// back from the last, by a random angle of up to `randomness` degrees from straight back.
// Only the axes with a strength move. A point lies at `strength` along each axis (scaled per
// axis), faded linearly toward the end when fadeOut.
class ShakePath {
 public:
  ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
            Random& random);
  Vector3 At(float t) const;
  const std::vector<Vector3>& points() const { return points_; }

 private:
  std::vector<Vector3> points_;
};

// Jump: the height, as a share of the jump power, of `jumps` equal parabolic hops.
float JumpHeight(float t, int jumps);

}  // namespace platform::tween_detail
