#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/tween/tween.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace hub {

// The animated ON/OFF switch of a settings row: the knob slides between handleMin and
// handleMax and the fill fades in while it is on. It animates in real time, so a paused game
// does not freeze it.
class YV_Switch : public platform::Component {
 public:
  bool isOn = false;
  platform::Handle<platform::Image> _bg;
  platform::Handle<platform::Image> _fg;
  platform::Handle<platform::RectTransform> _handle;
  platform::Handle<platform::Text> _text;
  float handleMin = -56;
  float handleMax = 56;
  float animationTime = 0.25f;
  platform::Ease ease = platform::Ease::OutCubic;
  platform::Tween handleTween;
  platform::Tween fgTween;

  void SetSwitch(bool value, bool animate);
  void ToggleSwitch() { SetSwitch(!isOn, true); }
  // Stops the running animation where it is.
  void KillTweens();

 private:
  platform::Tween pulseTween_;
};

}  // namespace hub
