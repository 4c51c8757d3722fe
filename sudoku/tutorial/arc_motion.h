#pragma once

#include "platform/core/math.h"

namespace hub {

// The hand pointer's path: a quadratic Bezier from start to end whose control point is the
// midpoint raised by kArcRaise along the up axis; t runs from 0 (start) to 1 (end).
inline constexpr float kArcRaise = 120;

platform::Vector2 ArcControlPoint(platform::Vector2 start, platform::Vector2 end);
platform::Vector2 ArcPoint(platform::Vector2 start, platform::Vector2 end, float t);

}  // namespace hub
