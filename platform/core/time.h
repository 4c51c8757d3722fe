#pragma once

#include <cstdint>

namespace platform {

// Frame time of the current engine, the engine's Time class. Game time is scaled by the time
// scale and its delta is clamped after a stall; real (unscaled) time is neither.
class Time {
 public:
  static double time();              // game seconds at the start of this frame
  static float deltaTime();          // game seconds of this frame (fixedDeltaTime in a fixed step)
  static double unscaledTime();      // real seconds since start, at the start of this frame
  static float unscaledDeltaTime();  // real seconds of this frame
  static double realtimeSinceStartup();  // real seconds now, read from the clock
  static double fixedTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float maximumDeltaTime();
  static std::int64_t frameCount();
};

}  // namespace platform
