#pragma once

#include "platform/core/engine.h"

namespace platform {

// Paces frames to the engine's target frame rate on the real clock (61 a second unless the game
// asks otherwise), sleeping between them.
class FramePacer {
 public:
  explicit FramePacer(const Engine& engine) : engine_(engine) {}
  // Sleeps until the next frame is due.
  void WaitForNextFrame();

 private:
  const Engine& engine_;
  double next_frame_ = -1;
};

// Tells every component and service that the app quits, then keeps stepping frames (at most
// maxSeconds of real time) while requests sent on quit are still in flight, so saves and
// flushes reach the backend.
void QuitAndDrain(Engine& engine, double maxSeconds = 2.0);

// Runs without a window at real-time pace for the given seconds (at least one frame), then
// quits as above.
void RunHeadless(Engine& engine, double seconds);

}  // namespace platform
