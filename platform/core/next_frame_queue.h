#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/guard.h"

namespace platform {

// Calls a service posts now and runs in a later frame, as a platform service's answers and
// events arrive: never inside the call that caused them. Deliver runs, in posting order, what
// was posted before this frame (each call guarded, named by `what` in the log); what those calls
// post waits for the next frame.
class NextFrameQueue {
 public:
  explicit NextFrameQueue(Engine& engine, std::string what)
      : engine_(engine), what_(std::move(what)) {}

  void Post(std::function<void()> fn) { pending_.push_back({engine_.frameCount(), std::move(fn)}); }

  void Deliver() {
    const std::int64_t frame = engine_.frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& pending : pending_)
      (pending.frame < frame ? due : later).push_back(std::move(pending));
    pending_ = std::move(later);
    for (Pending& pending : due)
      Guarded(what_, pending.run);
  }

  bool Empty() const { return pending_.empty(); }

 private:
  struct Pending {
    std::int64_t frame;
    std::function<void()> run;
  };
  Engine& engine_;
  std::string what_;
  std::vector<Pending> pending_;
};

}  // namespace platform
