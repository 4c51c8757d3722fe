/*
 * Computes blink, bob and spring motion by plain arithmetic. The one value that lives on between
 * calls is the spring's velocity, which the caller owns and must pass back unchanged.
 */
#include "carrom/shop/widget_motion.h"

#include <algorithm>
#include <cmath>

namespace carrom::widgets {

float BlinkAlpha(double seconds) {
  // The fraction of 2t, so 0 s gives phase 0 and alpha 0.5, and 0.25 s gives phase 0.5 and alpha
  // 1.
  const double phase = 2.0 * seconds - std::floor(2.0 * seconds);
  return static_cast<float>(1.0 - std::fabs(std::clamp(phase, 0.0, 1.0) - 0.5));
}

float BobScale(double seconds) {
  return static_cast<float>(1.0 + std::sin(10.0 * seconds) / 20.0);
}

float BobAngle(double seconds) {
  return static_cast<float>(10.0 * std::sin(5.0 * seconds));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // The spring's exact decay, approximated closely enough for a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    // Gives 0, because output already equals target.
    velocity = (output - target) / deltaTime;
  }
  return output;
}

}  // namespace carrom::widgets
