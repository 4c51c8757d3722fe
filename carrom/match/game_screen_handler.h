#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

// The small view holders of the match screen: the HUD's groups, which the room result
// hides, and the info panel's parts.
class GameScreenHandler : public platform::Component {
 public:
  platform::Handle<platform::GameObject> cameraObj;  // not used
  platform::Handle<platform::GameObject> mainCanvas;
  platform::Handle<platform::GameObject> player1;
  platform::Handle<platform::GameObject> player2;

  void hideView();
  void showView() {}
};

class InfoView : public platform::Component {
 public:
  platform::Handle<platform::GameObject> prizeRoom;
  platform::Handle<platform::GameObject> prizeLevel;
  platform::Handle<platform::Text> betValue;
  platform::Handle<platform::Text> maxLevel;
  platform::Handle<platform::Text> modeType;
  platform::Handle<platform::Text> roomPrize;
};

}  // namespace carrom
