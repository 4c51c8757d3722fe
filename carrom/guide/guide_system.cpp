#include "carrom/guide/guide_system.h"

#include "platform/core/game_object.h"

namespace carrom {

void GuideSystem::showGuideLines(StrikerController&) {}

void GuideSystem::hideGuideLines() {}

void GuideSystem::setGudieAuto(platform::GameObject& striker) {
  isGuideAuto = true;
  guideFromLocal = &striker;
}

void GuideSystem::setGuideManual() {
  isGuideAuto = false;
  guideFromLocal.Reset();
}

void GuideSystem::setGuideColorRed() {
  guideLineIsRed = true;
}

void GuideSystem::setGuideColorWhite() {
  guideLineIsRed = false;
}

}  // namespace carrom
