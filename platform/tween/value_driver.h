/*
 * Turns a getter, a setter and an end value into a driver that a tween can run. Capture fixes the
 * start and the change, and each Apply then computes a value from those two and passes it to the
 * setter, so Capture has to come first. ValueMath supplies the arithmetic for each value type.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_state.h"

namespace platform::tween_detail {

// start + change * amount for every value type a tween can drive; amount leaves 0..1 for
// overshooting eases and incremental loops.
template <typename T>
struct ValueMath {
  static T Difference(T end, T start) { return end - start; }
  static T At(T start, T change, double amount) {
    return start + change * static_cast<float>(amount);
  }
};

template <>
struct ValueMath<double> {
  // Kept apart from the general template so that amount is not narrowed to float.
  static double Difference(double end, double start) { return end - start; }
  static double At(double start, double change, double amount) { return start + change * amount; }
};

template <>
struct ValueMath<int> {
  static int Difference(int end, int start) { return end - start; }
  static int At(int start, int change, double amount) {
    // Rounds to the nearest whole number, where a bare cast would cut towards zero: 0 to 10 at
    // 0.99 gives 10, not 9.
    return static_cast<int>(std::nearbyint(start + change * amount));
  }
};

template <>
struct ValueMath<Color> {
  static Color Difference(Color end, Color start) {
    return {end.r - start.r, end.g - start.g, end.b - start.b, end.a - start.a};
  }
  // Works channel by channel without clamping, so an overshooting amount can carry a channel past
  // its end value.
  static Color At(Color start, Color change, double amount) {
    const auto a = static_cast<float>(amount);
    return {start.r + change.r * a, start.g + change.g * a, start.b + change.b * a,
            start.a + change.a * a};
  }
};

// A value read by a getter when the tween starts and written by a setter.
template <typename T>
class ValueDriver final : public TweenDriver {
 public:
  ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

  // Without a getter the start is T{}. With start 2 and end 5, an absolute tween changes by 3 and
  // ends at 5, a relative one changes by 5 and ends at 7.
  void Capture(bool relative) override {
    start_ = getter_ ? getter_() : T{};
    change_ = relative ? end_ : ValueMath<T>::Difference(end_, start_);
  }
  void Apply(float progress, int incrementalLoops) override {
    if (!setter_) return;
    // Finished incremental loops count as whole changes: start 2, change 3, one loop and progress
    // 0.5 give 2 + 3 * 1.5 = 6.5.
    setter_(ValueMath<T>::At(start_, change_, static_cast<double>(incrementalLoops) + progress));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T start_{};
  T change_{};
};

// Registers a tween with the current engine's manager.
Tween Register(std::unique_ptr<TweenDriver> driver, float duration);

template <typename T>
Tween MakeDriven(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                 float duration) {
  return Register(std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), endValue),
                  duration);
}

}  // namespace platform::tween_detail
