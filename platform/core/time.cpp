/*
 * Reads every time value from whichever engine is current at the moment of the call and keeps no
 * copy, so nothing here needs updating between frames, and Engine::Current() has to be able to
 * supply an engine before any of these functions is used.
 */
#include "platform/core/time.h"

#include "platform/core/engine.h"

namespace platform {

double Time::time() {
  return Engine::Current().time();
}
float Time::deltaTime() {
  return Engine::Current().deltaTime();
}
double Time::unscaledTime() {
  return Engine::Current().unscaledTime();
}
float Time::unscaledDeltaTime() {
  return Engine::Current().unscaledDeltaTime();
}
double Time::realtimeSinceStartup() {
  return Engine::Current().realtimeSinceStartup();
}
double Time::fixedTime() {
  return Engine::Current().fixedTime();
}
float Time::fixedDeltaTime() {
  return Engine::Current().fixedDeltaTime();
}
float Time::timeScale() {
  return Engine::Current().timeScale();
}
void Time::SetTimeScale(float scale) {
  Engine::Current().SetTimeScale(scale);
}
float Time::maximumDeltaTime() {
  return Engine::Current().maximumDeltaTime();
}
std::int64_t Time::frameCount() {
  return Engine::Current().frameCount();
}

}  // namespace platform
