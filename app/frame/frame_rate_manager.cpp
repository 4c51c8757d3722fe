/*
 * Applies the pacing settings once in Start; Update then guards the time scale.
 */
#include "app/frame/frame_rate_manager.h"

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace hub {

void FrameRateManager::Start() {
  platform::Engine& engine = platform::Engine::Current();
  engine.vSyncCount = 0;
  engine.targetFrameRate = 61;
  platform::Time::SetTimeScale(TIME_SCALE);
  platform::Screen::SetSleepTimeout(-1);
}

void FrameRateManager::Update() {
  // A change written straight to the engine's scale lasts only until the next Update, so a lasting
  // one must go through TIME_SCALE.
  if (platform::Time::timeScale() != TIME_SCALE) {
    platform::Log::Info("Time Scale Reset");
    platform::Time::SetTimeScale(TIME_SCALE);
  }
}

}  // namespace hub
