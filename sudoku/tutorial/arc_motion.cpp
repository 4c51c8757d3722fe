/*
 * Evaluates the hand's curved path by repeated linear interpolation.
 */
#include "sudoku/tutorial/arc_motion.h"

#include <algorithm>

namespace hub {
namespace {

platform::Vector2 Lerp(platform::Vector2 from, platform::Vector2 to, float t) {
  return from + (to - from) * t;
}

}  // namespace

platform::Vector2 ArcControlPoint(platform::Vector2 start, platform::Vector2 end) {
  return (start + end) * 0.5f + platform::Vector2{0, kArcRaise};
}

platform::Vector2 ArcPoint(platform::Vector2 start, platform::Vector2 end, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const platform::Vector2 control = ArcControlPoint(start, end);
  // Halfway, the ends weigh a quarter each and the control point a half, so the path passes 60
  // above the midpoint, not 120.
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

}  // namespace hub
