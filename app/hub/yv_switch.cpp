/*
 * Moves a switch to a given state, either at once or through three tweens for the knob's slide,
 * its swell and the fill's fade. Every change goes through SetSwitch, which stops the running
 * tweens first so that none can overwrite the new state.
 */
#include "app/hub/yv_switch.h"

#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace hub {

void YV_Switch::KillTweens() {
  handleTween.Kill();
  fgTween.Kill();
  pulseTween_.Kill();
  handleTween = {};
  fgTween = {};
  pulseTween_ = {};
}

void YV_Switch::SetSwitch(bool value, bool animate) {
  // The flag and label change immediately, even when animated, so a toggle in mid-slide reverses
  // from the new state.
  isOn = value;
  if (platform::Text* label = _text.Get()) label->SetText(value ? "ON" : "OFF");
  KillTweens();
  const float knobX = value ? handleMax : handleMin;
  const float fillAlpha = value ? 1.0f : 0.0f;
  platform::RectTransform* knob = _handle.Get();
  platform::Image* fill = _fg.Get();
  // The swell is cut off by the next change, so the knob starts every change at its own size.
  if (knob != nullptr) knob->SetLocalScale(platform::Vector3::One());

  if (!animate) {
    if (knob != nullptr) {
      knob->SetAnchoredPosition({knobX, knob->anchoredPosition().y});
    }
    if (fill != nullptr) fill->SetColor(fill->color().WithAlpha(fillAlpha));
    return;
  }
  if (knob != nullptr) {
    handleTween = platform::DOAnchorPosX(*knob, knobX, animationTime).SetEase(ease).SetUpdate(true);
    // Two yoyo loops of half the time swell the knob and bring it back: at 0.25 s, 0.125 s up to
    // 1.05 and 0.125 s down. Switching off targets 1, so nothing visibly swells.
    pulseTween_ = platform::DOScale(*knob, value ? 1.05f : 1.0f, animationTime * 0.5f)
                      .SetLoops(2, platform::LoopType::Yoyo)
                      .SetUpdate(true);
  }
  if (fill != nullptr) {
    // The fade takes 0.8 of the time, 0.2 s by default, and ends before the slide.
    fgTween = platform::DOFade(*fill, fillAlpha, animationTime * 0.8f)
                  .SetEase(platform::Ease::OutQuad)
                  .SetUpdate(true);
  }
}

}  // namespace hub
