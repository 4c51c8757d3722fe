/*
 * Turns a list of keys into a curve that can be read at any time. The constructor sorts the keys,
 * and Evaluate relies on that order for its binary search; the two factories only choose tangents
 * for a pair of keys.
 */
#include "platform/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable so that keys with equal times keep the caller's order. Two inner keys at
  // time 1 make a jump: just before 1 the first one is approached, and from 1 on the second one
  // counts.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; keys_ has at least two keys here.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& right = *next;
  const Keyframe& left = *(next - 1);
  const float span = right.time - left.time;
  if (span <= 0.0f) return right.value;
  // Must come before the polynomial, where an infinite slope times a zero weight would give NaN.
  if (std::isinf(left.outTangent) || std::isinf(right.inTangent)) return left.value;
  const float s = (time - left.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights for s in 0..1; at s = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are
  // slopes per unit of time, hence the factor span.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * left.value + h10 * span * left.outTangent + h01 * right.value +
         h11 * span * right.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  const float span = timeEnd - timeStart;
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

}  // namespace platform
