#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_types.h"

namespace platform {

namespace tween_detail {
class TweenState;
class SequenceState;
}  // namespace tween_detail

// A handle to a tween: copies share one tween; a default-constructed handle is no tween, and
// every call on it does nothing.
//
// Timing. The TweenManager moves every tween once a frame in FramePhase::Tweens, by the frame's
// game delta (scaled and clamped) or, after SetUpdate(true), by the real delta, so a real-time
// tween runs on at a time scale of 0. A tween never moves in the frame in which it was made: it
// starts in the next tween phase, so a tween made in Update and one made in a callback of the
// tween phase behave alike. Its delay comes once, before the first loop; when it runs out the
// tween starts: it reads its start values then (not when it was made), fires OnStart and shows
// its start.
//
// Defaults: ease OutQuad (Unset), one loop, game time, auto-kill on completion, no target, no
// link. Punch, shake and jump tweens shape their motion themselves and start with Linear.
//
// Callbacks. OnUpdate after every move; OnStepComplete at the end of every loop (the last
// one included); OnComplete at the end of the last loop; OnKill whenever the tween dies,
// completed or not. A callback may change the tween's callbacks, except OnUpdate from inside
// OnUpdate. Every callback and setter is a callback boundary: an exception is logged
// and the tween goes on, except that a setter or start-value getter that throws kills its
// tween (without completing), since it would throw again every frame.
//
// Links. A tween linked to an object (SetLink) is killed without completing as soon as the
// object is destroyed: it checks the object before reading or writing any value, and reads
// done at once. A tween goes on while its target is inactive.
//
// Inside a sequence, a tween is driven by the sequence alone: its time scale, auto-kill and
// play state are the sequence's; Pause, Play, Restart, Goto and Complete on it are ignored
// with a warning, while Kill stops it (the sequence goes on without it). Its delay and loops
// are fixed once it is added; infinite loops play once.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tween_detail::TweenState> state);

  // Each SetEase replaces the whole ease: overshoot 1.70158 and period 0 unless given.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshoot);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetEase(const AnimationCurve& curve);  // the curve's key span maps onto each loop
  // loops: -1 for infinite; 0 counts as 1. Only before the tween starts.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);          // only before the tween starts
  Tween& SetUpdate(bool ignoreTimeScale);  // true: real (unscaled) time
  Tween& SetTarget(const void* id);        // what Tweens::Kill(id) and IsTweening(id) match
  Tween& SetLink(const Object& owner);     // killed (not completed) when owner is destroyed
  // The end value is an offset from the start value. Only before the tween starts.
  Tween& SetRelative(bool relative = true);
  Tween& SetAutoKill(bool autoKill);  // false: a completed tween stays for Restart or Goto
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // Kill(false) stops it where it is, without OnComplete; Kill(true) first jumps to the end
  // and fires OnComplete (as Complete). OnKill runs either way. A tween with infinite loops
  // can't complete, so Kill(true) only kills it.
  void Kill(bool complete = false);
  // Jumps to the end as if played there (a sequence fires the callbacks it passes), fires
  // OnComplete and, with auto-kill, dies. No effect with infinite loops.
  void Complete();
  void Pause();
  void Play();
  // Back to the start values (they are not read again), delay included, and playing.
  void Restart();
  // To `time` seconds past the delay, without firing sequence callbacks or loop ends on the
  // way (reaching the end still completes); paused there unless andPlay.
  void Goto(float time, bool andPlay = false);

  bool IsActive() const;  // not killed (a completed tween kept by SetAutoKill(false) is active)
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsDone() const;  // completed or killed: what a routine's co_await waits for
  // One loop (includeLoops false) or every loop (infinite for infinite loops); no delay.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;

  explicit operator bool() const { return state_ != nullptr; }
  bool operator==(const Tween& other) const { return state_ == other.state_; }
  const std::shared_ptr<tween_detail::TweenState>& State() const { return state_; }

 protected:
  bool Nested(const char* operation) const;

  std::shared_ptr<tween_detail::TweenState> state_;
};

// A timeline of tweens, intervals and callbacks, itself a tween (loops, ease, delay...).
// Append places after the current end; Join at the start of the last item placed (appended,
// joined, inserted, prepended, interval or callback); Insert at a time; Prepend at the start,
// pushing everything later. Items can only be added before the sequence starts.
//
// Playing, the playhead shows every child at its own time. Callbacks come in time order, the
// sequence's own and its children's (OnStart, OnComplete...) alike, things at one time in the
// order they were added, even when one big step passes several: the sequence stops at each of
// them on the way. A sequence callback fires once each time the playhead passes it; one at 0
// fires when the sequence starts. On a yoyo's way back the children play backwards and the
// callbacks fire again as the playhead passes them back. Loops of type Incremental go round as
// Restart. A sequence's ease (default Linear) bends its playhead.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<tween_detail::SequenceState> state);

  Sequence& Append(Tween tween);
  Sequence& Join(Tween tween);
  Sequence& Insert(float atTime, Tween tween);
  Sequence& Prepend(Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);

  // The settings of Tween, returning the sequence for further building.
  Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  Sequence& SetEase(Ease ease, float overshoot) { return Self(Tween::SetEase(ease, overshoot)); }
  Sequence& SetEase(Ease ease, float amplitude, float period) {
    return Self(Tween::SetEase(ease, amplitude, period));
  }
  Sequence& SetEase(const AnimationCurve& curve) { return Self(Tween::SetEase(curve)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Self(Tween::SetLoops(loops, type));
  }
  Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  Sequence& SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
  Sequence& SetTarget(const void* id) { return Self(Tween::SetTarget(id)); }
  Sequence& SetLink(const Object& owner) { return Self(Tween::SetLink(owner)); }
  Sequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(std::function<void()> callback) {
    return Self(Tween::OnStart(std::move(callback)));
  }
  Sequence& OnUpdate(std::function<void()> callback) {
    return Self(Tween::OnUpdate(std::move(callback)));
  }
  Sequence& OnStepComplete(std::function<void()> callback) {
    return Self(Tween::OnStepComplete(std::move(callback)));
  }
  Sequence& OnComplete(std::function<void()> callback) {
    return Self(Tween::OnComplete(std::move(callback)));
  }
  Sequence& OnKill(std::function<void()> callback) {
    return Self(Tween::OnKill(std::move(callback)));
  }

 private:
  Sequence& Self(Tween&) { return *this; }
  tween_detail::SequenceState* Timeline(const char* operation) const;
};

namespace tween_detail {
Tween MakeValueTween(std::function<float()> getter, std::function<void(float)> setter,
                     float endValue, float duration);
Tween MakeValueTween(std::function<double()> getter, std::function<void(double)> setter,
                     double endValue, float duration);
Tween MakeValueTween(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                     float duration);
Tween MakeValueTween(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                     Vector2 endValue, float duration);
Tween MakeValueTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 endValue, float duration);
Tween MakeValueTween(std::function<Color()> getter, std::function<void(Color)> setter,
                     Color endValue, float duration);

template <typename T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;
}  // namespace tween_detail

// The tweens of the current engine (a TweenManager is added to it on first use).
namespace Tweens {

// A tween of any value read by getter and written by setter: float, double, int, Vector2,
// Vector3 or Color, as the getter returns. The end value takes the getter's type, so
// To(getAlpha, setAlpha, 0, 0.3f) tweens a float. An int tween rounds to the nearest value.
template <typename Getter, typename Setter>
Tween To(Getter&& getter, Setter&& setter, std::decay_t<std::invoke_result_t<Getter&>> endValue,
         float duration) {
  using Value = std::decay_t<std::invoke_result_t<Getter&>>;
  static_assert(tween_detail::kTweenable<Value>,
                "Tweens::To tweens float, double, int, Vector2, Vector3 or Color values");
  return tween_detail::MakeValueTween(std::function<Value()>(std::forward<Getter>(getter)),
                                      std::function<void(Value)>(std::forward<Setter>(setter)),
                                      endValue, duration);
}

// A value from `from` to `to`, handed to onValue at every move; it reads nothing.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `call` once after `delay` seconds (real time unless told otherwise); Kill(true) or
// Complete calls it at once.
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = true);
Sequence NewSequence();

// By target (SetTarget), tweens inside sequences included; they return how many tweens died
// or completed.
int Kill(const void* target, bool complete = false);
int Complete(const void* target);
// Whether a tween with that target is alive and not yet complete.
bool IsTweening(const void* target);
int KillAll(bool complete = false);
// Tweens playing on their own (not paused, not complete, not inside a sequence).
int PlayingCount();

}  // namespace Tweens

}  // namespace platform

#include "platform/tween/transform_tweens.h"
