#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"

namespace platform {
class Text;
}

namespace hub {

enum class TOAST_COLOR {
  RED = 0,
  GREEN = 1,
  GREY = 2,
  YELLOW = 3,
  BLACK = 4,
  QUEST = 5,
  TUTE = 6,
  UNLOCK_AT = 7,
  HAND = 8,
};

// One toast on screen, a copy of its style's template: it grows in from zero width, closes
// on a tap or, with hasAutoHide, after closeTime seconds, and shrinks away.
class TQ_Toast : public platform::Component {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kShrinkSeconds = 0.1f;

  TOAST_COLOR _color = TOAST_COLOR::GREY;
  platform::Handle<platform::Text> _text;
  bool hasAutoHide = true;
  bool _isTemp = true;  // destroyed when it closes
  float closeTime = 2;  // seconds

  // Sets the label and grows the toast to full width; with hasAutoHide the close is scheduled
  // closeTime x the time scale of now seconds of game time later, which is closeTime seconds
  // of real time while the scale holds.
  void ShowToast(const std::string& msg);
  // Cancels the scheduled close and shrinks the toast away (a HAND goes at once); a temporary
  // toast is then destroyed, any other stays at zero width.
  void CloseToast();
  // The toast's tap.
  void Click_Hide() { CloseToast(); }

 private:
  platform::Tween width_tween_;
};

}  // namespace hub
