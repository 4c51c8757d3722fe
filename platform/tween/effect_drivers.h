#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/effects.h"
#include "platform/tween/tween_state.h"

namespace platform::tween_detail {

template <typename T>
T FromVector3(Vector3 v);
template <>
inline Vector3 FromVector3<Vector3>(Vector3 v) {
  return v;
}
template <>
inline Vector2 FromVector3<Vector2>(Vector3 v) {
  return v.XY();
}

// A value that moves around where it was when the tween started and comes back there: punch
// and shake. The shape gives the offset at each eased progress.
template <typename T>
class OffsetDriver final : public TweenDriver {
 public:
  OffsetDriver(std::function<T()> getter, std::function<void(T)> setter,
               std::function<Vector3(float)> shape)
      : getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)) {}

  void Capture(bool /*relative*/) override { base_ = getter_(); }
  void Apply(float progress, int /*incrementalLoops*/) override {
    setter_(base_ + FromVector3<T>(shape_(progress)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  std::function<Vector3(float)> shape_;
  T base_{};
};

// A straight move to the end with hops on y.
template <typename T>
class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(std::function<T()> getter, std::function<void(T)> setter, T endValue, float power,
             int jumps)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_(endValue),
        power_(power),
        jumps_(std::max(1, jumps)) {}

  void Capture(bool relative) override {
    start_ = getter_();
    change_ = relative ? end_ : end_ - start_;
  }
  void Apply(float progress, int incrementalLoops) override {
    T value = start_ + change_ * (static_cast<float>(incrementalLoops) + progress);
    value.y += power_ * JumpHeight(progress, jumps_);
    setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  float power_;
  int jumps_;
  T start_{};
  T change_{};
};

}  // namespace platform::tween_detail
