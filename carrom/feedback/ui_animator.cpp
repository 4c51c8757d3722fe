/*
 * Start records the element's anchored position as its resting place and sets the first pose;
 * Update then derives each frame's pose from the shared values and that recorded position. Nothing
 * is accumulated from frame to frame.
 */
#include "carrom/feedback/ui_animator.h"

#include "carrom/common/constants.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/canvas_group.h"

namespace carrom {

void uiAnimator::ApplyAlphaAndScale(float v) {
  if (animAlpha) {
    if (platform::CanvasGroup* group = canvasGroupComponent.Get()) group->SetAlpha(1 - v);
  }
  platform::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  platform::Vector3 scale = rect->localScale();
  // The z scale, and an axis whose flag is off, keep their current value.
  if (animScaleX) scale.x = 1 - v;
  if (animScaleY) scale.y = 1 - v;
  rect->SetLocalScale(scale);
}

void uiAnimator::Start() {
  if (!rectTransform) rectTransform = &transformAs<platform::RectTransform>();
  platform::RectTransform& rect = *rectTransform;
  // Read before the position is changed below, since later frames compute from these.
  targetPosX = rect.anchoredPosition().x;
  targetPosY = rect.anchoredPosition().y;
  const float v = Constants::btnAnimValue;
  const float g = Constants::gameNamePos;
  ApplyAlphaAndScale(v);
  platform::Vector2 position = rect.anchoredPosition();
  if (isGameName) {
    position.x = targetPosX * (1 - g);
  } else {
    if (animX) position.x = targetPosX * (1 - v);
    if (animY) position.y = targetPosY * (1 - v);
  }
  rect.SetAnchoredPosition(position);
}

void uiAnimator::Update() {
  if (!Constants::bAnimateGui) return;
  platform::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  const float v = Constants::btnAnimValue;
  const float g = Constants::gameNamePos;
  ApplyAlphaAndScale(v);
  platform::Vector2 position = rect->anchoredPosition();
  if (isGameName) {
    // A target of 200 gives 200 * (1 - 1.1) = -20 at g = 1 and 200 at g = 0.
    position.x = targetPosX * (1 - 1.1f * g);
  } else {
    if (animX) position.x = targetPosX * (1 - 1.1f * v);
    if (animY) position.y = targetPosY * (1 - 1.1f * v);
  }
  rect->SetAnchoredPosition(position);
}

}  // namespace carrom
