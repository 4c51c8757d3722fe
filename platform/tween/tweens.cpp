/*
 * Builds tweens and hands them to the current engine's TweenManager. A getter, a setter and an end
 * value become a driver in MakeDriven, Register wraps that driver in a shared state, and the
 * caller gets a handle to the state the manager was given. Sequences skip the driver and register
 * their own kind of state. The remaining functions in Tweens forward to the current manager and
 * keep nothing themselves.
 */
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_driver.h"

namespace platform {

namespace tween_detail {

Tween Register(std::unique_ptr<TweenDriver> driver, float duration) {
  // Takes over the driver. Add must come before the return, because the move there empties state.
  auto state = std::make_shared<TweenState>(std::move(driver), duration);
  TweenManager::Current().Add(state);
  return Tween(std::move(state));
}

// MakeDriven deduces T from the getter and setter, and T picks the ValueMath arithmetic; the
// overloads differ only in that type.
Tween MakeValueTween(std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}
Tween MakeValueTween(std::function<double()> getter, std::function<void(double)> setter,
                     double endValue, float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}
Tween MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                     float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}
Tween MakeValueTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                     Vector2 endValue, float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}
Tween MakeValueTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 endValue, float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}
Tween MakeValueTween(std::function<Color()> getter, std::function<void(Color)> setter,
                     Color endValue, float duration) {
  return MakeDriven(std::move(getter), std::move(setter), endValue, duration);
}

}  // namespace tween_detail

namespace Tweens {

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // from is captured by value, so the start is the same whenever the driver reads it. T is spelled
  // out because it cannot be deduced from a lambda.
  return tween_detail::MakeDriven<float>([from] { return from; }, std::move(onValue), to, duration);
}

Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale) {
  Sequence timer = NewSequence();
  // The interval goes in before the callback, which puts the call at the end of the delay.
  timer.AppendInterval(delay).AppendCallback(std::move(call)).SetUpdate(ignoreTimeScale);
  return timer;
}

Sequence NewSequence() {
  // Registered while still empty; the caller appends its steps through the returned handle.
  auto state = std::make_shared<tween_detail::SequenceState>();
  TweenManager::Current().Add(state);
  return Sequence(std::move(state));
}

int Kill(const void* target, bool complete) {
  return TweenManager::Current().Kill(target, complete);
}

int Complete(const void* target) {
  return TweenManager::Current().Complete(target);
}

bool IsTweening(const void* target) {
  return TweenManager::Current().IsTweening(target);
}

int KillAll(bool complete) {
  return TweenManager::Current().KillAll(complete);
}

int PlayingCount() {
  return TweenManager::Current().PlayingCount();
}

}  // namespace Tweens

}  // namespace platform
