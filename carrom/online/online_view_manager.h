#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace carrom {

// The online popup: free style or black and white, then one of the two room lists.
class OnlineViewManager : public platform::Component {
 public:
  platform::Color disableColor = platform::Color::White();
  platform::Color enableColor = platform::Color::White();
  platform::Handle<platform::Button> freestyle;
  platform::Handle<platform::Button> blackwhite;
  platform::Handle<platform::Text> freestyleText;
  platform::Handle<platform::Text> blackwhiteText;
  platform::Sprite fsSelected;
  platform::Sprite fsUnSelected;
  platform::Sprite bwSelected;
  platform::Sprite bwUnSelected;

  void freeStyleClickAction();
  void blackwhiteClickAction();
  // Free style, redrawn (nothing calls it).
  void setView();
  void setGameMode();
};

}  // namespace carrom
