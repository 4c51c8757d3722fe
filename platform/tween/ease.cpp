/*
 * Maps linear progress to eased progress for each member of Ease. Evaluate clamps t once and picks
 * a formula, so the helpers can count on t in 0..1. The two extra parameters change meaning by
 * family: overshoot for Back, amplitude and period for Elastic, number of flashes and their power
 * for Flash. Nothing is kept between calls.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kTwoPi = 2.0f * kPi;
constexpr float kHalfPi = 0.5f * kPi;

// Four parabolas of the same steepness, which meet at height 1, where the ball hits the end value.
// Since 2.75 squared is 7.5625, the first arc reaches exactly 1 at t = 1/2.75; the later ones dip
// to 0.75, 0.9375 and 0.984375, and the last is back at 1 when t = 1.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

// The phase shift that makes an elastic wave of amplitude a pass through the end value.
float ElasticShift(float& amplitude, float period) {
  // Amplitude is a reference because the caller's wave must use the raised value too. Below 1 the
  // asin would have no result; at exactly 1 it is a quarter turn, so both branches agree on period
  // / 4.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
  // The ends are returned outright, since at t = 0 the wave still has a size of 2^-10 and would
  // not start at exactly 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (period == 0.0f) period = 0.3f;
  const float shift = ElasticShift(amplitude, period);
  const float u = t - 1.0f;
  return -(amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (period == 0.0f) period = 0.3f;
  const float shift = ElasticShift(amplitude, period);
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (period == 0.0f) period = 0.45f;
  const float shift = ElasticShift(amplitude, period);
  // u runs from -1 to 1, with the wave growing before the middle and dying out after it. At u = 0
  // the shift makes amplitude * wave equal -1, so both halves meet at 0.5.
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - shift) * kTwoPi / period);
  if (u < 0.0f) return -0.5f * amplitude * std::pow(2.0f, 10.0f * u) * wave;
  return 0.5f * amplitude * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default s, which is the pull back
// before the move.
float InBack(float t, float s) {
  return t * t * ((s + 1.0f) * t - s);
}

float OutBack(float t, float s) {
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
  // Each half is drawn at half size, so s is raised to keep the dip deep enough: 1.70158 becomes
  // about 2.595, whose dip of 0.2 is halved to the same 0.1 that InBack shows.
  s *= 1.525f;
  const float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
  const float v = u - 2.0f;
  return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
}

// How strong the flash whose turning point lies at x (0..1 of the time) is.
float FlashStrength(float x, float power) {
  power = std::clamp(power, -1.0f, 1.0f);
  // Both forms stay within 0..1 because power is clamped. At x = 0.25 a power of 1 gives 0.75 and
  // a power of -1 gives 0.25.
  return power >= 0.0f ? 1.0f - power * x : 1.0f + power * (1.0f - x);
}

float FlashTurningPoint(int k, int count, float power) {
  const float final_value = (count % 2 == 1) ? 1.0f : 0.0f;
  // The first point is pinned to the start value. With an odd count and a power of -1 the formula
  // below would put it at 1.
  if (k <= 0) return 0.0f;
  if (k >= count) return final_value;
  const float side = (k % 2 == 1) ? 1.0f : 0.0f;
  // Odd points aim at 1 and even ones at 0, each pulled toward the final value as the strength
  // drops. Four flashes with power 1 give 0, 0.75, 0, 0.25, 0.
  return final_value + (side - final_value) * FlashStrength(static_cast<float>(k) / count, power);
}

// Finds the leg that t falls in and eases between its two turning points. With flashes = 2 and t =
// 0.6, scaled is 1.2: leg 1 at u = 0.2, going from 1 to 0, which is 0.8 for a linear leg.
template <typename LegEase>
float FlashEase(float t, float flashes, float power, LegEase legEase) {
  const int count = std::max(1, static_cast<int>(std::lround(flashes)));
  if (t >= 1.0f) return FlashTurningPoint(count, count, power);
  const float scaled = t * static_cast<float>(count);
  const int leg = std::min(count - 1, static_cast<int>(std::floor(scaled)));
  const float u = scaled - static_cast<float>(leg);
  const float from = FlashTurningPoint(leg, count, power);
  const float to = FlashTurningPoint(leg + 1, count, power);
  return from + (to - from) * legEase(u);
}

float InOutQuad(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  const float u = -2.0f * t + 2.0f;
  return 1.0f - u * u / 2.0f;
}

float InOutPower(float t, int power) {
  if (t < 0.5f)
    return std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power));
  return 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Besides holding the ends, the clamp keeps the square roots of the Circ eases from a negative
  // argument.
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      // 2^-10 is small but not 0, so the start needs its own case; OutExpo has the same need at
      // its end.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
      return 0.5f * (2.0f - std::pow(2.0f, -20.0f * t + 10.0f));
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      return 0.5f * (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f);
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return InOutElastic(t, s, period);
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return OutBack(t, s);
    case Ease::InOutBack:
      return InOutBack(t, s);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
      return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    case Ease::Flash:
      // Here s is the number of flashes and period their power. The default s of 1.70158 rounds to
      // 2 flashes, which end back on the start value.
      return FlashEase(t, s, period, [](float u) { return u; });
    case Ease::InFlash:
      return FlashEase(t, s, period, [](float u) { return u * u; });
    case Ease::OutFlash:
      return FlashEase(t, s, period, [](float u) { return u * (2.0f - u); });
    case Ease::InOutFlash:
      return FlashEase(t, s, period, InOutQuad);
  }
  // Reached only by a value outside the enumerators, which is then treated as linear.
  return t;
}

}  // namespace platform
