/*
 * Drives one engine's tweens: each Tweens phase advances those that run by themselves and then
 * drops the dead ones, while the other methods kill, complete or count tweens on request. A tween
 * with a parent is passed over by the update and by these requests because its sequence drives it;
 * Kill and IsTweening reach it by descending through the sequence. Callbacks can add or kill
 * tweens in mid-loop, so killing only marks a tween, and nothing leaves the list until Compact
 * runs after the update.
 */
#include "platform/tween/tween_manager.h"

#include "platform/tween/tween_state.h"

namespace platform {

using tween_detail::SequenceState;
using tween_detail::TweenState;

namespace {

// A tween whose linked object is gone counts as dead here, even before the next Update gets to
// kill it.
bool Alive(const TweenState& tween) {
  return !tween.killed_ && tween.LinkAlive();
}

// Kills the tweens with `target` inside a sequence, depth first; returns how many.
int KillInside(SequenceState& sequence, const void* target, bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < sequence.items().size(); ++i) {
    // Items without a tween are callbacks and are skipped. The copied pointer keeps the child
    // alive while its kill runs callbacks.
    const std::shared_ptr<TweenState> child = sequence.items()[i].tween;
    if (child == nullptr || child->killed_) continue;
    if (child->target_ == target) {
      child->Kill(complete);
      // A matching sequence counts as one and is not searched further, since its kill takes its
      // children with it.
      ++count;
    } else if (child->IsSequence()) {
      count += KillInside(static_cast<SequenceState&>(*child), target, complete);
    }
    if (sequence.killed_) break;  // a callback of the kill ended the sequence itself
  }
  return count;
}

bool TweeningInside(const SequenceState& sequence, const void* target) {
  for (const SequenceState::Item& item : sequence.items()) {
    const TweenState* child = item.tween.get();
    if (child == nullptr || child->killed_) continue;
    if (child->target_ == target && !child->complete_ && child->LinkAlive()) return true;
    if (child->IsSequence() && TweeningInside(static_cast<const SequenceState&>(*child), target)) {
      return true;
    }
  }
  return false;
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // The engine is going: no callback runs, every handle reads done.
  const auto tweens = std::move(tweens_);
  for (const auto& tween : tweens)
    tween->Abandon();
  for (const auto& tween : tweens) {
    if (tween->parent_ == nullptr) tween->ReleaseClosures();
  }
}

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  if (TweenManager* found = engine.FindService<TweenManager>()) return *found;
  return engine.AddService(std::make_unique<TweenManager>(engine));
}

void TweenManager::OnPhase(FramePhase phase) {
  if (phase != FramePhase::Tweens) return;
  Update();
  Compact();
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
  // Update skips a tween until the frame count passes this stamp: one made in frame 10 stands
  // still in frame 10 and first advances in frame 11.
  tween->createdFrame_ = engine_.frameCount();
  tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
  const std::int64_t frame = engine_.frameCount();
  const double gameDelta = engine_.deltaTime();
  const double realDelta = engine_.unscaledDeltaTime();
  // Tweens added by callbacks during this pass wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference survives a callback's Add reallocating the list, since only the pointers move,
    // not the states.
    TweenState& tween = *tweens_[i];
    if (tween.killed_ || tween.parent_ != nullptr) continue;
    // Comes before the play check so that paused and completed tweens also die with their linked
    // object.
    if (!tween.LinkAlive()) {
      tween.Kill(false);
      continue;
    }
    if (!tween.playing_ || tween.complete_ || tween.createdFrame_ >= frame) continue;
    tween.Advance(tween.ignoreTimeScale_ ? realDelta : gameDelta);
  }
}

void TweenManager::Compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenState>& tween = tweens_[i];
    if (tween->parent_ != nullptr) continue;  // its sequence holds it
    if (tween->killed_) {
      dead_.push_back(std::move(tween));
      continue;
    }
    // Survivors close up in order: with A, a dead B and C, C moves to index 1 and the list shrinks
    // to 2.
    if (kept != i) tweens_[kept] = std::move(tween);
    ++kept;
  }
  tweens_.resize(kept);
  // Closures go last: their destructors may make or kill tweens.
  for (auto& tween : dead_)
    tween->ReleaseClosures();
  dead_.clear();
}

int TweenManager::Kill(const void* target, bool complete) {
  int count = 0;
  // Tweens made by kill callbacks land past this size and are spared; otherwise an OnKill that
  // starts a replacement with the same target could keep the loop going.
  const std::size_t size = tweens_.size();
  for (std::size_t i = 0; i < size; ++i) {
    const std::shared_ptr<TweenState> tween = tweens_[i];
    if (tween->killed_ || tween->parent_ != nullptr) continue;
    if (tween->target_ == target) {
      tween->Kill(complete);
      ++count;
    } else if (tween->IsSequence()) {
      count += KillInside(static_cast<SequenceState&>(*tween), target, complete);
    }
  }
  return count;
}

int TweenManager::Complete(const void* target) {
  int count = 0;
  const std::size_t size = tweens_.size();
  for (std::size_t i = 0; i < size; ++i) {
    const std::shared_ptr<TweenState> tween = tweens_[i];
    if (tween->parent_ != nullptr || tween->target_ != target || !Alive(*tween)) continue;
    if (tween->complete_ || tween->loops_ < 0) continue;
    tween->CompleteNow();
    ++count;
  }
  return count;
}

bool TweenManager::IsTweening(const void* target) const {
  for (const auto& tween : tweens_) {
    if (tween->parent_ != nullptr || !Alive(*tween)) continue;
    if (tween->target_ == target && !tween->complete_) return true;
    if (tween->IsSequence() && !tween->complete_ &&
        TweeningInside(static_cast<const SequenceState&>(*tween), target)) {
      return true;
    }
  }
  return false;
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  const std::size_t size = tweens_.size();
  for (std::size_t i = 0; i < size; ++i) {
    const std::shared_ptr<TweenState> tween = tweens_[i];
    if (tween->killed_ || tween->parent_ != nullptr) continue;
    tween->Kill(complete);
    ++count;
  }
  return count;
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (const auto& tween : tweens_) {
    // A tween still waiting out its delay counts, as the delay leaves playing_ true.
    if (tween->parent_ == nullptr && Alive(*tween) && tween->playing_ && !tween->complete_) {
      ++count;
    }
  }
  return count;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (const auto& tween : tweens_) {
    // Paused tweens and completed ones kept without auto-kill count here, unlike in PlayingCount.
    if (tween->parent_ == nullptr && Alive(*tween)) ++count;
  }
  return count;
}

}  // namespace platform
