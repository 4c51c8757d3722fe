#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace platform

namespace carrom {

// Its canvas group's alpha runs 0.5 -> 1 -> 0.5 twice a second, on real time since start.
class blinkingText : public platform::Component {
 public:
  platform::Handle<platform::CanvasGroup> canvasGroupComponent;

  void Update() override;
  // A number that stops blinking stands fully shown.
  void OnDisable() override;
};

// A gentle pulse and sway, on game time.
class uiBobAnim : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rectTransform;
  bool animScale = false;
  bool animRotate = false;

  void Update() override;
};

// A tab background that fades in (forGroup) or stretches in from nothing each time it is
// enabled, by a critically damped spring on the frame's time.
class uiTabAnimate : public platform::Component {
 public:
  bool forGroup = false;
  platform::Handle<platform::Transform> thisTransform;
  platform::Handle<platform::CanvasGroup> canvasGroupComponent;
  float comingAnimValue = 0;
  float comingAnimVel = 0;
  float comingAnimTarget = 1;
  float comingAnimTime = 0.1f;

  void OnEnable() override;
  void Update() override;

 private:
  void Write();
};

// Opens the privacy policy with the system's link handler.
class Btn_PrivacyAction : public platform::Component {
 public:
  void openPrivacyPolicy();
};

// Its own text becomes "Version: " and the app's version when it starts.
class Txt_VersionSync : public platform::Component {
 public:
  void Start() override;
};

}  // namespace carrom
