#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
}

namespace carrom {

class StrikerController;

// The full aim guide of one striker: the line to the first thing the striker would touch, the
// contact ring and the two direction markers. Only its interface stands for now; it draws
// nothing, so the striker's plain aim arrow is the cue while a player aims.
class GuideSystem : public platform::Component {
 public:
  platform::Color guideRedColor{1, 0, 0, 0.50980395f};
  platform::Color guideWhiteColor{1, 1, 1, 0.47058824f};
  bool guideLineIsRed = false;
  bool isGuideAuto = false;
  platform::Handle<platform::GameObject> guideFromLocal;

  // Every frame while a person drags, and once for the room bot's shot.
  void showGuideLines(StrikerController& striker);
  void hideGuideLines();
  void setGudieAuto(platform::GameObject& striker);
  void setGuideManual();
  void setGuideColorRed();
  void setGuideColorWhite();
};

}  // namespace carrom
