#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

namespace carrom {

// A menu element driven by the shared carrom animation values (Constants::btnAnimValue v and
// Constants::gameNamePos g): alpha and scale 1 - v, a position scaled by 1 - v (by 1 - g for
// the game's name), recomputed every frame while Constants::bAnimateGui is set. Nothing in the
// game changes those values after their start (1, 1, true). Placed by no scene yet.
class uiAnimator : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> rectTransform;
  float targetPosX = 0;
  float targetPosY = 0;
  bool animX = false;
  bool animY = false;
  bool animScaleX = false;
  bool animScaleY = false;
  bool isGameName = false;
  bool animAlpha = false;
  platform::Handle<platform::CanvasGroup> canvasGroupComponent;
  float tempAnimScaleVal = 0;
  float tempAnimPosVal = 0;

  void Start() override;
  void Update() override;

 private:
  void ApplyAlphaAndScale(float v);
};

}  // namespace carrom
