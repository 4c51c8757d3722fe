/*
 * Builds tweens that read and write one property of a component through a Handle copied into both
 * lambdas. Each shortcut passes its getter, setter, end value and duration to Tweens::To, and
 * Bound then sets the target and link. As the lambdas check the handle at each call, a tween that
 * outlives its component reads a default and writes nothing.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace platform {
namespace {

template <typename T>
Tween Bound(T& component, Tween tween) {
  tween.SetTarget(&component).SetLink(component.gameObject());
  return tween;
}

}  // namespace

Tween DOFade(CanvasGroup& group, float endValue, float duration) {
  Handle<CanvasGroup> handle(&group);
  return Bound(group, Tweens::To([handle] { return handle ? handle.Get()->alpha() : 0.0f; },
                                 [handle](float value) {
                                   if (CanvasGroup* g = handle.Get()) g->SetAlpha(value);
                                 },
                                 endValue, duration));
}

Tween DOFade(Graphic& graphic, float endValue, float duration) {
  Handle<Graphic> handle(&graphic);
  return Bound(graphic, Tweens::To([handle] { return handle ? handle.Get()->color().a : 0.0f; },
                                   [handle](float value) {
                                     // Takes the colour as it is at this step and replaces only
                                     // its alpha, so changes made to red, green and blue during
                                     // the fade are kept.
                                     if (Graphic* g = handle.Get())
                                       g->SetColor(g->color().WithAlpha(value));
                                   },
                                   endValue, duration));
}

// Writes all four channels: run beside a DOFade on the same graphic, both set the alpha and the
// later write of each step wins.
Tween DOColor(Graphic& graphic, Color endValue, float duration) {
  Handle<Graphic> handle(&graphic);
  return Bound(graphic, Tweens::To([handle] { return handle ? handle.Get()->color() : Color{}; },
                                   [handle](Color value) {
                                     if (Graphic* g = handle.Get()) g->SetColor(value);
                                   },
                                   endValue, duration));
}

Tween DOFillAmount(Image& image, float endValue, float duration) {
  Handle<Image> handle(&image);
  return Bound(image, Tweens::To([handle] { return handle ? handle.Get()->fillAmount() : 0.0f; },
                                 [handle](float value) {
                                   if (Image* i = handle.Get()) i->SetFillAmount(value);
                                 },
                                 Mathf::Clamp01(endValue), duration));
}

// Moves both axes together; to hold one still, pass its current value in endValue.
Tween DONormalizedPos(ScrollRect& scroll, Vector2 endValue, float duration) {
  Handle<ScrollRect> handle(&scroll);
  return Bound(
      scroll,
      Tweens::To([handle] { return handle ? handle.Get()->normalizedPosition() : Vector2{}; },
                 [handle](Vector2 value) {
                   if (ScrollRect* s = handle.Get()) s->SetNormalizedPosition(value);
                 },
                 endValue, duration));
}

}  // namespace platform
