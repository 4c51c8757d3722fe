#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_types.h"

// The shared state behind Tween handles. Only the tween library itself reaches in here.
namespace platform::tween_detail {

// Reads a tween's start value when it starts and writes its value at every point after that.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  virtual void Capture(bool relative) = 0;
  // progress: the eased progress of the current loop (overshooting eases leave 0..1);
  // incrementalLoops: how many whole changes incremental loops have already added.
  virtual void Apply(float progress, int incrementalLoops) = 0;
};

// Play fires everything a playhead passing by fires (sequence callbacks, loop ends); Jump, the
// mode of Goto, Restart and rewinds, fires neither. Both fire OnUpdate, and OnComplete on
// reaching the end.
enum class Drive { Play, Jump };

class SequenceState;

class TweenState {
 public:
  TweenState(std::unique_ptr<TweenDriver> driver, float duration);
  virtual ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  virtual bool IsSequence() const { return false; }
  // One loop, without the delay.
  virtual double LoopDuration() const { return duration_; }
  double TotalDuration() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : LoopDuration() * loops_;
  }
  // The time a tween takes inside a sequence: delay and every loop.
  double Span() const { return delay_ + TotalDuration(); }
  bool LinkAlive() const;
  bool IsDone() const { return killed_ || complete_ || (linked_ && !LinkAlive()); }

  // Time moves on by dt while the tween plays by itself (not inside a sequence).
  void Advance(double dt);
  // Puts the tween at `elapsed` seconds past its delay, starting it if it has not started.
  void MoveTo(double elapsed, Drive drive);
  void Kill(bool complete);
  // Jumps to the end; no effect with infinite loops.
  void CompleteNow();
  void Restart();
  void Goto(double elapsed, bool andPlay);
  // Marks it dead without any callback (engine teardown).
  void Abandon();
  // Drops every closure, which breaks cycles through handles that the closures hold.
  virtual void ReleaseClosures();

  // Runs a callback at a boundary; false when the callback killed or redirected this tween.
  bool Fire(const std::function<void()>& callback, std::string_view where, unsigned generation);

  // Settings.
  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;  // -1: infinite
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  float overshoot_ = kDefaultOvershoot;
  float period_ = 0;
  std::unique_ptr<AnimationCurve> curve_;
  bool ignoreTimeScale_ = false;
  const void* target_ = nullptr;
  std::weak_ptr<LifeToken> link_;
  bool linked_ = false;
  bool relative_ = false;
  bool autoKill_ = true;
  std::function<void()> onStart_;
  std::function<void()> onUpdate_;
  std::function<void()> onStepComplete_;
  std::function<void()> onComplete_;
  std::function<void()> onKill_;

  // Run state.
  SequenceState* parent_ = nullptr;
  std::int64_t createdFrame_ = 0;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  double delayElapsed_ = 0;
  bool delayDone_ = false;
  double elapsed_ = 0;  // past the delay, over every loop
  std::int64_t loop_ = 0;
  double position_ = 0;      // within the current loop
  unsigned generation_ = 0;  // bumped by every move, so a callback's redirection is noticed

 protected:
  // Eased progress (0..1, or beyond for overshooting eases) at a position of one loop.
  float EasedProgress(double position) const;
  // Position within the loop as played: mirrored on the backward legs of a yoyo.
  double PlayedPosition(std::int64_t loop, double position) const;
  // Called once when the tween starts; false when the tween died doing it.
  virtual bool OnStarted();
  // Called when the playhead enters a loop other than the one it is in; false when the tween
  // died or was redirected meanwhile.
  virtual bool EnterLoop(std::int64_t loop, unsigned generation);
  // Shows the tween at a point of a loop; false when it died doing it.
  virtual bool Render(std::int64_t loop, double position, Drive drive, unsigned generation);
  // Kills whatever the tween owns (a sequence's children).
  virtual void KillOwned() {}
  bool Stale(unsigned generation) const { return killed_ || generation_ != generation; }
  // Fires a copy, so a callback may replace itself while it runs.
  bool FireCopy(const std::function<void()>& callback, std::string_view where, unsigned generation);

 private:
  std::unique_ptr<TweenDriver> driver_;
};

// A timeline of tweens and callbacks.
class SequenceState final : public TweenState {
 public:
  SequenceState();

  bool IsSequence() const override { return true; }
  double LoopDuration() const override { return end_; }
  void ReleaseClosures() override;

  // Building. Each returns false (after a warning) when the item can't be added.
  bool Append(const std::shared_ptr<TweenState>& tween);
  bool Join(const std::shared_ptr<TweenState>& tween);
  bool Insert(double atTime, const std::shared_ptr<TweenState>& tween);
  bool Prepend(const std::shared_ptr<TweenState>& tween);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double atTime, std::function<void()> callback);

  struct Item {
    double start = 0;
    std::int64_t order = 0;             // ties at one time go in this order
    std::shared_ptr<TweenState> tween;  // or, without one, a callback at `start`
    std::function<void()> callback;
  };
  const std::vector<Item>& items() const { return items_; }

 protected:
  bool OnStarted() override;
  bool EnterLoop(std::int64_t loop, unsigned generation) override;
  bool Render(std::int64_t loop, double position, Drive drive, unsigned generation) override;
  void KillOwned() override;

 private:
  bool CanAdd(const TweenState* tween) const;
  bool Adopt(const std::shared_ptr<TweenState>& tween, double start, std::int64_t order);
  void Shift(double seconds);
  double PlayheadAt(std::int64_t loop, double position) const;
  bool PlayForward(double target, Drive drive, unsigned generation);
  bool PlayBackward(double target, Drive drive, unsigned generation);
  // The first callback item at or after index.
  std::size_t NextCallback(std::size_t index) const;
  // Brings the children to playhead p; forward moves stop short of children that follow the
  // callback (by time, then order) at `limit`.
  bool RenderChildrenForward(double p, const Item* limit, Drive drive, unsigned generation);
  bool RenderChildrenBackward(double p, Drive drive, unsigned generation);
  bool RenderChild(Item& item, double p, Drive drive, unsigned generation);
  bool Rewind(unsigned generation);

  std::vector<Item> items_;
  double end_ = 0;
  double last_start_ = 0;  // where Join places
  std::int64_t next_order_ = 0;
  std::int64_t next_prepend_order_ = -1;
  double playhead_ = 0;
  bool pass_start_ = true;  // the playhead sits at the start of a fresh pass: 0 counts as crossed
};

}  // namespace platform::tween_detail
