/*
 * Runs a single tween from elapsed time to shown value. Advance uses up the delay and hands the
 * rest to MoveTo, which Restart, Goto and CompleteNow also use; MoveTo turns a time into a loop
 * and a position, renders it through the driver and fires the callbacks. Each move takes a new
 * generation number and checks it after calling out, so it gives up once a callback has killed or
 * moved the tween. Kill leaves the closures in place; ReleaseClosures drops them later.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "platform/core/guard.h"

namespace platform::tween_detail {

TweenState::TweenState(std::unique_ptr<TweenDriver> driver, float duration)
    : duration_(std::max(0.0f, duration)), driver_(std::move(driver)) {}

TweenState::~TweenState() = default;

bool TweenState::LinkAlive() const {
  if (!linked_) return true;
  const auto life = link_.lock();
  return life != nullptr && life->alive;
}

bool TweenState::Fire(const std::function<void()>& callback, std::string_view where,
                      unsigned generation) {
  // Runs in place, which spares a copy on every move but means the callback must not replace
  // itself while running. A logged exception does not affect the result; only a kill or a newer
  // move does.
  if (callback) Guarded(where, callback);
  return !Stale(generation);
}

bool TweenState::FireCopy(const std::function<void()>& callback, std::string_view where,
                          unsigned generation) {
  if (callback) {
    const std::function<void()> call = callback;
    Guarded(where, call);
  }
  return !Stale(generation);
}

void TweenState::Advance(double dt) {
  if (killed_ || !playing_ || complete_) return;
  if (!delayDone_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    delayDone_ = true;
    // Time beyond the delay is not lost: with a delay of 0.5, 0.48 waited and a step of 0.05, the
    // tween starts 0.03 in.
    dt = delayElapsed_ - delay_;
  }
  MoveTo(elapsed_ + dt, Drive::Play);
}

void TweenState::MoveTo(double target, Drive drive) {
  if (killed_) return;
  const unsigned generation = ++generation_;
  // The linked object's values are never read or written once it is gone.
  if (!LinkAlive()) {
    Kill(false);
    return;
  }
  if (!started_) {
    // Set before anything calls out, so a Goto or Restart from OnStart does not read the start
    // values or fire OnStart again.
    started_ = true;
    delayDone_ = true;
    if (!OnStarted()) return;
    if (!FireCopy(onStart_, "tween OnStart", generation)) return;
  }

  const double duration = LoopDuration();
  const bool finite = loops_ >= 0;
  target = finite ? std::clamp(target, 0.0, TotalDuration()) : std::max(0.0, target);
  std::int64_t loop = 0;
  double position = 0;
  bool ended = false;
  if (duration <= 0) {
    // Every loop is over as soon as it begins; an endless one goes round once per move.
    loop = finite ? loops_ - 1 : (target > elapsed_ ? loop_ + 1 : loop_);
    ended = finite;
  } else {
    loop = static_cast<std::int64_t>(std::floor(target / duration));
    position = std::clamp(target - static_cast<double>(loop) * duration, 0.0, duration);
    // The exact end belongs to the last loop, not to a further one: with 3 loops of 2 seconds, a
    // target of 5 gives loop 2 at 1, while 6 gives floor 3 and is pulled back to loop 2 at 2.
    if (finite && loop >= loops_) {
      loop = loops_ - 1;
      position = duration;
    }
    ended = finite && loop == loops_ - 1 && position >= duration;
  }

  if (loop > loop_ && drive == Drive::Play) {
    // Finish the current loop and every loop passed over, each with its loop end.
    const std::int64_t first = loop_;
    for (std::int64_t l = first; l < loop; ++l) {
      // The first loop is already entered, so only later ones need EnterLoop. Going from loop 0 to
      // loop 2 shows the ends of loops 0 and 1, each with its OnStepComplete, before the final
      // render.
      if (l > first && !EnterLoop(l, generation)) return;
      loop_ = l;
      if (!Render(l, duration, drive, generation)) return;
      position_ = duration;
      if (!FireCopy(onStepComplete_, "tween OnStepComplete", generation)) return;
    }
  }
  if (loop != loop_ && !EnterLoop(loop, generation)) return;
  loop_ = loop;
  position_ = position;
  elapsed_ = target;
  if (!Render(loop, position, drive, generation)) return;
  if (!Fire(onUpdate_, "tween OnUpdate", generation)) return;

  if (!ended) {
    // Moving back off the end clears the flag, so the next arrival fires OnComplete again.
    complete_ = false;
    return;
  }
  if (complete_) return;
  // Set before the callbacks so that completing again from inside them does nothing. If one calls
  // Restart, the generation changes and the auto-kill below is not reached.
  complete_ = true;
  if (!FireCopy(onStepComplete_, "tween OnStepComplete", generation)) return;
  if (!FireCopy(onComplete_, "tween OnComplete", generation)) return;
  if (parent_ == nullptr && autoKill_) Kill(false);
}

void TweenState::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    CompleteNow();
    if (killed_) return;  // completing killed it (auto-kill), OnKill included
  }
  // Marked dead before children and OnKill run, so a nested Kill returns at once and a move in
  // progress stops at its next check.
  killed_ = true;
  playing_ = false;
  ++generation_;
  KillOwned();
  FireCopy(onKill_, "tween OnKill", generation_);
}

void TweenState::CompleteNow() {
  if (killed_ || complete_ || loops_ < 0) return;
  // MoveTo clears the delay only on the first start; after a Restart it would still be pending.
  delayDone_ = true;
  MoveTo(TotalDuration(), Drive::Play);
}

void TweenState::Restart() {
  if (killed_) return;
  delayElapsed_ = 0;
  delayDone_ = false;
  // A tween that has not started is left alone, since a move would start it before its delay.
  if (started_) MoveTo(0, Drive::Jump);
  if (killed_) return;
  // A zero-length loop counts as ended even at time 0, so the jump may have left the tween
  // complete.
  complete_ = false;
  playing_ = true;
}

void TweenState::Goto(double elapsed, bool andPlay) {
  if (killed_) return;
  delayDone_ = true;
  MoveTo(std::max(0.0, elapsed), Drive::Jump);
  if (!killed_) playing_ = andPlay;
}

void TweenState::Abandon() {
  killed_ = true;
  playing_ = false;
  ++generation_;
}

void TweenState::ReleaseClosures() {
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  driver_.reset();
}

float TweenState::EasedProgress(double position) const {
  const double duration = LoopDuration();
  const float t =
      duration > 0 ? static_cast<float>(std::clamp(position / duration, 0.0, 1.0)) : 1.0f;
  if (curve_ != nullptr) {
    const float from = curve_->StartTime();
    // The key span is stretched over the loop: with keys from 1 to 3, a quarter of the way reads
    // the curve at 1.5.
    const float to = curve_->EndTime();
    return curve_->Evaluate(from + (to - from) * t);
  }
  return Evaluate(ease_, t, overshoot_, period_);
}

double TweenState::PlayedPosition(std::int64_t loop, double position) const {
  // Odd loops run backwards: in loop 1 of 2 seconds, position 0.5 plays as 1.5, so an even number
  // of loops finishes at the start value.
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  return backward ? LoopDuration() - position : position;
}

bool TweenState::OnStarted() {
  if (driver_ == nullptr) return true;
  TweenDriver* driver = driver_.get();
  const bool relative = relative_;
  if (!Guarded("tween start value", [&] { driver->Capture(relative); })) {
    Kill(false);
    return false;
  }
  return !killed_;
}

bool TweenState::EnterLoop(std::int64_t /*loop*/, unsigned generation) {
  return !Stale(generation);
}

bool TweenState::Render(std::int64_t loop, double position, Drive /*drive*/, unsigned generation) {
  if (driver_ == nullptr) return !Stale(generation);
  // Checked again although MoveTo did so, because OnStart or OnStepComplete may have destroyed the
  // linked object during this move.
  if (!LinkAlive()) {
    Kill(false);
    return false;
  }
  const float progress = EasedProgress(PlayedPosition(loop, position));
  const int increments = loopType_ == LoopType::Incremental ? static_cast<int>(loop) : 0;
  TweenDriver* driver = driver_.get();
  // A setter that throws would throw every frame: the tween stops there instead.
  if (!Guarded("tween setter", [&] { driver->Apply(progress, increments); })) {
    Kill(false);
    return false;
  }
  return !Stale(generation);
}

}  // namespace platform::tween_detail
