/*
 * Carries the Ludo speed from Ludo_LocalStorage to the frame pacer and sets the pacer back to 1 on
 * leaving.
 */
#include "ludo/shell/game_speed.h"

#include "app/frame/frame_rate_manager.h"
#include "ludo/engine/ludo_local_storage.h"

namespace ludo {
namespace {

void SetTimeScale(float scale) {
  if (hub::FrameRateManager* pacer = hub::FrameRateManager::instance.Get()) {
    pacer->TIME_SCALE = scale;
  }
}

}  // namespace

float CurrentTimeScale() {
  const hub::FrameRateManager* pacer = hub::FrameRateManager::instance.Get();
  return pacer != nullptr ? pacer->TIME_SCALE : 1.0f;
}

// The choice is stored even without a pacer, so a later ApplyGameSpeed can still bring it into
// force.
void SetGameSpeed(float speed) {
  Ludo_LocalStorage::getInstance().gameSpeed = speed;
  SetTimeScale(speed);
}

void ApplyGameSpeed() {
  SetTimeScale(Ludo_LocalStorage::getInstance().gameSpeed);
}

void LeaveGameSpeed() {
  SetTimeScale(1.0f);
}

}  // namespace ludo
