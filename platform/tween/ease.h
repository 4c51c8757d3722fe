#pragma once

namespace platform {

// The standard easing curves. Unset stands for the default of whoever reads it: OutQuad for a
// tween, Linear for a sequence.
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in 0..1 (clamped), 0 at 0 and 1 at 1 (Flash: see below).
//
// Back eases overshoot by overshootOrAmplitude (1.70158 gives the classic 10% overshoot).
// Elastic eases use overshootOrAmplitude as the amplitude (below 1 counts as 1) and period as the
// oscillation period in units of the whole duration; 0 picks 0.3 (0.45 for InOutElastic).
//
// The Flash family blinks between the start (0) and the end (1): n = round(overshootOrAmplitude)
// flashes (at least 1) split the time into n equal legs, leg k running from turning point v(k)
// to v(k+1). The legs alternate direction, so an odd n ends on the end value and an even n back
// on the start. period (-1..1) shapes the strength of the flashes over time: with A(x) = 1 - p*x
// for p >= 0 and A(x) = 1 + p*(1 - x) for p < 0, the turning point at x = k/n lies
// A(x) of the full swing away from the final value; 0 keeps every flash full, 1 lets them die
// out toward the end, -1 lets them grow from nothing. Within a leg, Flash moves linearly,
// InFlash eases in (u^2), OutFlash eases out (1 - (1-u)^2) and InOutFlash does both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = 0);

}  // namespace platform
