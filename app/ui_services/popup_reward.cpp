/*
 * Runs the reward popup as two tweens, one on the canvas group's alpha and one on the holder's
 * scale. Show activates the root, fills in the icon and amount, and restarts both from zero, so it
 * may be called again while an earlier run is still moving. Collect shrinks the holder and
 * deactivates the root once that tween completes. A missing part is skipped, not an error.
 */
#include "app/ui_services/popup_reward.h"

#include <string>

#include "platform/core/transform.h"
#include "platform/tween/effects.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace hub {
namespace {

constexpr float kPunch = 0.2f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 1;

}  // namespace

void Popup_Reward::Show(const platform::Sprite& iconSprite, int amount) {
  if (platform::GameObject* shown = root.Get()) shown->SetActive(true);
  if (platform::Image* image = icon.Get()) image->SetSprite(iconSprite);
  if (platform::Text* label = amountText.Get()) label->SetText("+" + std::to_string(amount));
  if (platform::CanvasGroup* group = canvasGroup.Get()) {
    platform::Tweens::Kill(group);
    group->SetAlpha(0);
    platform::DOFade(*group, 1, kFadeSeconds);
  }
  platform::GameObject* holder_object = holder.Get();
  if (holder_object == nullptr) return;
  platform::Transform* box = &holder_object->transform();
  platform::DOKill(*box);
  box->SetLocalScale(platform::Vector3::Zero());
  // The growth and the punch write one scale, so they are one tween: the punch rides on the
  // out-back growth instead of replacing it (which would leave the holder at zero).
  const int swings = platform::tween_detail::PunchSwings(kPunchVibrato, kGrowSeconds);
  platform::Handle<platform::GameObject> target(holder_object);
  // t runs linearly because the easing is applied inside, to the growth alone; the punch needs the
  // plain t. SetTarget files the tween under the holder's transform, which is how DOKill in Show
  // and Collect finds it. Without that, a growth still running would fight the shrink over the
  // scale.
  platform::Tweens::Float(
      0, 1, kGrowSeconds,
      [target, swings](float t) {
        if (!target) return;
        const float grown = platform::Evaluate(platform::Ease::OutBack, t);
        const platform::Vector3 punch = platform::tween_detail::PunchOffset(
            {kPunch, kPunch, kPunch}, t, swings, kPunchElasticity);
        target->transform().SetLocalScale(platform::Vector3::One() * grown + punch);
      })
      .SetEase(platform::Ease::Linear)
      .SetTarget(box)
      .SetLink(*holder_object);
}

void Popup_Reward::Collect() {
  platform::GameObject* holder_object = holder.Get();
  platform::Handle<platform::GameObject> shown = root;
  // With no holder there is no shrink to wait for, so the root closes at once.
  if (holder_object == nullptr) {
    if (shown) shown->SetActive(false);
    return;
  }
  platform::DOKill(holder_object->transform());
  platform::DOScale(holder_object->transform(), 0.0f, kCollectSeconds).OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
}

}  // namespace hub
