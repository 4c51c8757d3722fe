#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/engine.h"

namespace platform {

namespace tween_detail {
class TweenState;
}

// Moves every tween of one engine once a frame, in FramePhase::Tweens (see Tween for the
// rules). Game-time tweens move by the frame's game delta, real-time ones by its real delta.
// Dead tweens leave the list at the end of the phase; their callbacks are dropped then.
class TweenManager final : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager, added to it on first use.
  static TweenManager& Current();

  void OnPhase(FramePhase phase) override;

  // Takes a new tween; it first moves in the next frame's tween phase.
  void Add(std::shared_ptr<tween_detail::TweenState> tween);

  int Kill(const void* target, bool complete);
  int Complete(const void* target);
  bool IsTweening(const void* target) const;
  int KillAll(bool complete);
  int PlayingCount() const;
  // Tweens on their own (not inside a sequence) that are still alive.
  int ActiveCount() const;

 private:
  void Update();
  void Compact();

  Engine& engine_;
  std::vector<std::shared_ptr<tween_detail::TweenState>> tweens_;
  std::vector<std::shared_ptr<tween_detail::TweenState>> dead_;  // kept for its capacity
};

}  // namespace platform
