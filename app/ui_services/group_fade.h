#pragma once

#include "platform/tween/tween.h"

namespace platform {
class CanvasGroup;
}

namespace hub {

// Tweens a canvas group's alpha, in game time; the group is the tween's target and its object
// the link, so the fade dies with it.
platform::Tween FadeGroup(platform::CanvasGroup& group, float endAlpha, float duration);

}  // namespace hub
