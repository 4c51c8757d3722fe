#pragma once

#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;

// Tween shortcuts for UI components. Each tween's target is the component (Tweens::Kill(&c)
// finds it) and it is linked to the component's game object (killed with it); a component
// destroyed on its own leaves its tween idle.

// A canvas group's alpha.
Tween DOFade(CanvasGroup& group, float endValue, float duration);
// A graphic's colour alpha.
Tween DOFade(Graphic& graphic, float endValue, float duration);
Tween DOColor(Graphic& graphic, Color endValue, float duration);
Tween DOFillAmount(Image& image, float endValue, float duration);
// A scroll view's normalised position.
Tween DONormalizedPos(ScrollRect& scroll, Vector2 endValue, float duration);

}  // namespace platform
