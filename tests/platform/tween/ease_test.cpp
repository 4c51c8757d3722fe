/*
 * Checks the easing functions and key-based curves as pure functions of time, with no engine or
 * frame loop behind them. A table holds expected values at five times for each easing, and one
 * test walks it; two more check what a table can't show well, namely the limits that hold for the
 * whole enum and the height of an overshoot. The curve tests build small curves whose interpolated
 * values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/enum_name.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"

namespace {

using platform::AnimationCurve;
using platform::Ease;
using platform::Keyframe;

// One curve with its parameters. A row that leaves out the last two gets the default overshoot and
// period 0, for which the elastic rows expect the built-in periods named below.
struct EaseRow {
  Ease ease;
  std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
  float overshoot = platform::kDefaultOvershoot;
  float period = 0;
};

// Worked by hand from each curve's formula (s = 1.70158; InOutBack uses s x 1.525; elastic
// amplitude 1.70158, period 0.3, or 0.45 in and out; two flashes from the default overshoot).
const EaseRow kRows[] = {
    {Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::Unset, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InSine, {0, 0.0761205f, 0.2928932f, 0.6173166f, 1}},
    {Ease::OutSine, {0, 0.3826834f, 0.7071068f, 0.9238795f, 1}},
    {Ease::InOutSine, {0, 0.1464466f, 0.5f, 0.8535534f, 1}},
    {Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {Ease::OutQuart, {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {Ease::InOutQuart, {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, {0, 0.0009765625f, 0.03125f, 0.2373046875f, 1}},
    {Ease::OutQuint, {0, 0.7626953125f, 0.96875f, 0.9990234375f, 1}},
    {Ease::InOutQuint, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, {0, 0.0055243f, 0.03125f, 0.1767767f, 1}},
    {Ease::OutExpo, {0, 0.8232233f, 0.96875f, 0.9944757f, 1}},
    {Ease::InOutExpo, {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, {0, 0.0317542f, 0.1339746f, 0.3385622f, 1}},
    {Ease::OutCirc, {0, 0.6614378f, 0.8660254f, 0.9682458f, 1}},
    {Ease::InOutCirc, {0, 0.0669873f, 0.5f, 0.9330127f, 1}},
    {Ease::InElastic, {0, -0.0055243f, -0.0528837f, -0.1223789f, 1}},
    {Ease::OutElastic, {0, 0.7008444f, 0.9783663f, 1.0055243f, 1}},
    {Ease::InOutElastic, {0, 0.0257967f, 0.5f, 1.0018578f, 1}},
    {Ease::OutElastic, {0, 1.1767767f, 0.96875f, 1.0055243f, 1}, 0.5f, 0.5f},
    {Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {Ease::InOutBack, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
    {Ease::OutBack, {0, 0.578125f, 0.875f, 0.984375f, 1}, 0.0f},  // no overshoot: OutCubic
    {Ease::InBounce, {0, 0.02734375f, 0.234375f, 0.52734375f, 1}},
    {Ease::OutBounce, {0, 0.47265625f, 0.765625f, 0.97265625f, 1}},
    {Ease::InOutBounce, {0, 0.1171875f, 0.5f, 0.8828125f, 1}},
    {Ease::Flash, {0, 0.5f, 1, 0.5f, 0}},
    {Ease::InFlash, {0, 0.25f, 1, 0.75f, 0}},
    {Ease::OutFlash, {0, 0.75f, 1, 0.25f, 0}},
    {Ease::InOutFlash, {0, 0.5f, 1, 0.5f, 0}},
    {Ease::Flash, {0, 0.25f, 0.5f, 0.75f, 1}, 1.0f},
    // Three flashes fading out (period 1): turning points 0, 1, 2/3, 1.
    {Ease::Flash, {0, 0.75f, 0.8333333f, 0.75f, 1}, 3.0f, 1.0f},
    // Three flashes growing (period -1): turning points 0, 1, 1/3, 1.
    {Ease::Flash, {0, 0.75f, 0.6666667f, 0.5f, 1}, 3.0f, -1.0f},
    {Ease::OutFlash, {0, 0.9375f, 0.75f, 0.8125f, 1}, 3.0f, 1.0f},
};

// Expected values are rounded to seven decimals, hence a tolerance instead of equality. InQuad at
// 0.25, for example, is 0.25 x 0.25 = 0.0625.
TEST(EaseTest, CurvesAtFixedPoints) {
  // Must stay in step with the order of EaseRow::values, since both are read with the same index.
  constexpr std::array<float, 5> kTimes = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const EaseRow& row : kRows) {
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      const float value = platform::Evaluate(row.ease, kTimes[i], row.overshoot, row.period);
      EXPECT_NEAR(value, row.values[i], 2e-6f)
          << platform::EnumName(row.ease) << " (overshoot " << row.overshoot << ", period "
          << row.period << ") at t = " << kTimes[i];
    }
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndClampsTime) {
  // Walks the enum by number, so a curve added between these two ends is covered without a change
  // here.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutFlash); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(platform::Evaluate(ease, 0), 0.0f, 1e-6f) << platform::EnumName(ease);
    // Exact equality is right here: a time outside 0 to 1 is clamped first, so both calls work on
    // the same input.
    EXPECT_EQ(platform::Evaluate(ease, -3), platform::Evaluate(ease, 0))
        << platform::EnumName(ease);
    EXPECT_EQ(platform::Evaluate(ease, 7), platform::Evaluate(ease, 1)) << platform::EnumName(ease);
    // Relies on the flash curves coming last in the enum. A new curve placed after them would be
    // expected to end at 0.
    const bool evenFlash = ease >= Ease::Flash;  // two flashes end back at the start
    EXPECT_NEAR(platform::Evaluate(ease, 1), evenFlash ? 0.0f : 1.0f, 1e-6f)
        << platform::EnumName(ease);
  }
}

TEST(EaseTest, BackOvershootsByItsParameter) {
  // OutBack's peak grows with the overshoot; with 1.70158 it passes 1 by about 10%.
  float peak = 0;
  // With overshoot s the peak is 1 + 4s^3 / (27(s + 1)^2), which is 1.1 for 1.70158 and lies near
  // t = 0.58. Steps of a thousandth come close enough to it for the tolerance below.
  for (int i = 0; i <= 1000; ++i)
    peak = std::max(peak, platform::Evaluate(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 2e-3f);
  // At the half-way point an overshoot of 3 gives 1 - 4 x 0.125 + 3 x 0.25 = 1.25, against about
  // 1.088 by default.
  EXPECT_GT(platform::Evaluate(Ease::OutBack, 0.5f, 3.0f), platform::Evaluate(Ease::OutBack, 0.5f));
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.75f), 0.84375f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(2), 1);

  // The same curve falling: 1 - 0.15625 = 0.84375.
  const AnimationCurve fade = AnimationCurve::EaseInOut(0, 1, 1, 0);
  EXPECT_FLOAT_EQ(fade.Evaluate(0.25f), 0.84375f);

  // From (1, 2) to (3, 6) the slope is 2, so time 1.5 gives 2 + 0.5 x 2 = 3. Times outside the
  // keys take the nearest key's value.
  const AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  EXPECT_FLOAT_EQ(line.Evaluate(0), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
  EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5);
  EXPECT_FLOAT_EQ(line.Evaluate(9), 6);
}

TEST(AnimationCurveTest, KeysSortedTangentsUsedAndStepsHeld) {
  // Given out of order; the middle key has slope 2 on its way out.
  const AnimationCurve curve({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 2}});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_FLOAT_EQ(curve.keys().front().time, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  // h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125 at s = 0.5: 0.5 + 0.125 x 2 = 0.75.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.75f);
  // The span before the middle key uses that key's incoming slope, 0. Taking its outgoing slope of
  // 2 by mistake would give 0.5 - 0.125 x 2 = 0.25.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);

  // An infinite outgoing slope makes a step: the value 3 holds right up to the next key's time,
  // where it becomes 5.
  const AnimationCurve step({{0, 3, 0, INFINITY}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 3);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);

  // A curve without keys gives 0 and a curve with one key is constant, so neither needs a span to
  // interpolate over.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({Keyframe{4, 7}}).Evaluate(-2), 7);
}

}  // namespace
