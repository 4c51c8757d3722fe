#pragma once

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace platform::tween_detail {

// The target id of a transform's tweens: the Transform base, so a RectTransform's tweens and
// DOKill agree whichever type they were called with.
inline const void* TargetOf(const Transform& transform) {
  return static_cast<const void*>(&transform);
}

// Targets a transform's tween at it and links it to its game object.
inline Tween Bind(Tween tween, Transform& transform) {
  tween.SetTarget(TargetOf(transform)).SetLink(transform.gameObject());
  return tween;
}

}  // namespace platform::tween_detail
