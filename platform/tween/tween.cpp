/*
 * Implements the handles through which callers set up and control tweens and sequences. A handle
 * just holds a shared pointer to the state, so copies act on the same tween, and the calls on a
 * Tween without state do nothing or return a fixed answer. Setters return the handle for chaining;
 * those that affect timing are refused, with a warning, once the tween has started or sits in a
 * sequence. Sequence calls go through Timeline to the SequenceState, which decides whether an
 * addition is accepted.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/tween/tween_state.h"

namespace platform {

using tween_detail::SequenceState;
using tween_detail::TweenState;

Tween::Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

// Tells whether a sequence drives this tween, and warns if so. Callers must have checked state_
// for null first, as it is read here without a test.
bool Tween::Nested(const char* operation) const {
  if (state_->parent_ == nullptr) return false;
  Log::Warning(fmt::format(
      "Tween: {} is ignored on a tween inside a sequence (the sequence drives it)", operation));
  return true;
}

Tween& Tween::SetEase(Ease ease) {
  return SetEase(ease, kDefaultOvershoot, 0);
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  return SetEase(ease, overshoot, 0);
}

// The other two overloads that take an Ease end up here. Amplitude and overshoot share one field,
// and a curve set earlier is dropped so that the latest call decides.
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (state_ != nullptr) {
    state_->ease_ = ease;
    state_->overshoot_ = amplitude;
    state_->period_ = period;
    state_->curve_.reset();
  }
  return *this;
}

// The curve is copied, so the caller's own may change or go away afterwards.
Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (state_ != nullptr) state_->curve_ = std::make_unique<AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_ == nullptr) return *this;
  // Inside a sequence the span has already gone into the timeline's length, and a new loop count
  // would no longer fit it. The delay is locked for the same reason.
  if (state_->started_ || state_->parent_ != nullptr) {
    Log::Warning("Tween: loops can't change once the tween has started or is in a sequence");
    return *this;
  }
  // Negative counts all become -1, for endless, and 0 becomes 1, so a tween plays at least once.
  state_->loops_ = loops < 0 ? -1 : std::max(1, loops);
  state_->loopType_ = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (state_ == nullptr) return *this;
  if (state_->started_ || state_->parent_ != nullptr) {
    Log::Warning("Tween: the delay can't change once the tween has started or is in a sequence");
    return *this;
  }
  state_->delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (state_ != nullptr) state_->ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetTarget(const void* id) {
  if (state_ != nullptr) state_->target_ = id;
  return *this;
}

Tween& Tween::SetLink(const Object& owner) {
  if (state_ != nullptr) {
    state_->link_ = owner.Life();
    state_->linked_ = true;
  }
  return *this;
}

// Unlike loops and delay, this may still change inside a sequence, as it has no part in the
// timing; it is fixed once the tween has started.
Tween& Tween::SetRelative(bool relative) {
  if (state_ == nullptr) return *this;
  if (state_->started_) {
    Log::Warning("Tween: relative can't change once the tween has started");
    return *this;
  }
  state_->relative_ = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (state_ != nullptr) state_->autoKill_ = autoKill;
  return *this;
}

// There is one slot per event, here and in the four setters below: a second call replaces the
// first callback, and an empty function clears it.
Tween& Tween::OnStart(std::function<void()> callback) {
  if (state_ != nullptr) state_->onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (state_ != nullptr) state_->onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (state_ != nullptr) state_->onStepComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (state_ != nullptr) state_->onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (state_ != nullptr) state_->onKill_ = std::move(callback);
  return *this;
}

// Allowed on a tween inside a sequence, unlike the controls below; the sequence passes over killed
// children when it renders.
void Tween::Kill(bool complete) {
  if (state_ != nullptr) state_->Kill(complete);
}

void Tween::Complete() {
  if (state_ == nullptr || Nested("Complete")) return;
  state_->CompleteNow();
}

void Tween::Pause() {
  if (state_ == nullptr || Nested("Pause")) return;
  state_->playing_ = false;
}

void Tween::Play() {
  if (state_ == nullptr || Nested("Play")) return;
  // A killed tween can't be set playing again.
  if (!state_->killed_) state_->playing_ = true;
}

void Tween::Restart() {
  if (state_ == nullptr || Nested("Restart")) return;
  state_->Restart();
}

void Tween::Goto(float time, bool andPlay) {
  if (state_ == nullptr || Nested("Goto")) return;
  state_->Goto(time, andPlay);
}

// Also false when the linked owner is gone, even if killed_ hasn't been set yet.
bool Tween::IsActive() const {
  return state_ != nullptr && !state_->killed_ && state_->LinkAlive();
}

bool Tween::IsPlaying() const {
  if (!IsActive() || state_->complete_) return false;
  if (state_->parent_ == nullptr) return state_->playing_;
  // Inside a sequence: started, and every sequence up to the top one running.
  if (!state_->started_) return false;
  // Pause and Play are refused on nested tweens, so the playing_ flag that counts is the top
  // sequence's.
  const TweenState* top = state_->parent_;
  while (top->parent_ != nullptr)
    top = top->parent_;
  return !top->killed_ && !top->complete_ && top->playing_;
}

bool Tween::IsComplete() const {
  return state_ != nullptr && state_->complete_;
}

// A handle without state counts as done but not as complete, so code that waits for IsDone doesn't
// hang on it.
bool Tween::IsDone() const {
  return state_ == nullptr || state_->IsDone();
}

float Tween::Duration(bool includeLoops) const {
  if (state_ == nullptr) return 0;
  return static_cast<float>(includeLoops ? state_->TotalDuration() : state_->LoopDuration());
}

// With loops it is the time over the whole run, without them the position inside the current loop.
float Tween::Elapsed(bool includeLoops) const {
  if (state_ == nullptr) return 0;
  return static_cast<float>(includeLoops ? state_->elapsed_ : state_->position_);
}

int Tween::CompletedLoops() const {
  if (state_ == nullptr) return 0;
  // loop_ counts from 0 and stays on the last loop at the end: a tween of three loops finishes
  // with loop_ at 2, hence the 1 added to give 3. The result is capped to fit an int.
  const auto done = state_->complete_ ? state_->loop_ + 1 : state_->loop_;
  return static_cast<int>(std::min<std::int64_t>(done, std::numeric_limits<int>::max()));
}

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

SequenceState* Sequence::Timeline(const char* operation) const {
  if (state_ == nullptr) {
    Log::Warning(fmt::format("Sequence: {} on no sequence is ignored", operation));
    return nullptr;
  }
  // The cast relies on state_ being a SequenceState, which is what the constructor takes.
  return static_cast<SequenceState*>(state_.get());
}

// A refused addition is only logged; the chain goes on with the timeline unchanged, and the same
// holds for the methods below.
Sequence& Sequence::Append(Tween tween) {
  if (SequenceState* timeline = Timeline("Append")) timeline->Append(tween.State());
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (SequenceState* timeline = Timeline("Join")) timeline->Join(tween.State());
  return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
  if (SequenceState* timeline = Timeline("Insert")) timeline->Insert(atTime, tween.State());
  return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
  if (SequenceState* timeline = Timeline("Prepend")) timeline->Prepend(tween.State());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceState* timeline = Timeline("AppendInterval")) timeline->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceState* timeline = Timeline("PrependInterval")) timeline->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceState* timeline = Timeline("AppendCallback")) {
    timeline->AppendCallback(std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (SequenceState* timeline = Timeline("InsertCallback")) {
    timeline->InsertCallback(atTime, std::move(callback));
  }
  return *this;
}

}  // namespace platform
