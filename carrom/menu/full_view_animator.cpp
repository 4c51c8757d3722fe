/*
 * Slides a full-screen menu view in from beyond one side of the screen, or out to the right, and
 * plays a sound with each. Both slides read the view's transform when called and hand the movement
 * to tweens, so they return before it has finished. Both sounds go through Play, which makes the
 * shared audio source if Start has not done so yet.
 */
#include "carrom/menu/full_view_animator.h"

#include "carrom/common/carrom_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"

namespace carrom {

void FullViewAnimator::Start() {
  // A source or clip set before Start is kept.
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  if (sfx_ShowPopup == nullptr) sfx_ShowPopup = LoadClip("Sounds/sfx_cardplace");
  if (sfx_HidePopup == nullptr) sfx_HidePopup = LoadClip("Sounds/sfx_striker_shoot_1");
}

void FullViewAnimator::Play(const platform::AudioClipHandle& clip) {
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  PlayOneShotAudio(audioSource.Get(), clip, 0.4f);
}

void FullViewAnimator::animateViewTowardsScreen(platform::GameObject* view, ANIMATE_FROM from) {
  if (view == nullptr) return;
  platform::Transform& transform = view->transform();
  // A slide cut short by a quick change of screen ends where it was going, so the end point read
  // below is always the view's own place.
  platform::DOKill(transform, true);
  const platform::Screen& screen = platform::Engine::Current().screen();
  const float width = static_cast<float>(screen.widthPixels);
  const float height = static_cast<float>(screen.heightPixels);
  const platform::Vector3 end = transform.position();
  // Only one axis is changed below, so the view travels in a straight line. On a screen 1080
  // pixels wide, LEFT starts at x = -2160 and keeps its y.
  platform::Vector3 start = end;
  switch (from) {
    case ANIMATE_FROM::LEFT:
      start.x = -2 * width;
      break;
    case ANIMATE_FROM::TOP:
      start.y = 2 * height;
      break;
    case ANIMATE_FROM::BOTTOM:
      start.y = -2 * height;
      break;
    case ANIMATE_FROM::NONE:
    case ANIMATE_FROM::RIGHT:
      start.x = 2 * width;
      break;
  }
  // Placed before it is activated, so it does not show at its end point first.
  transform.SetPosition(start);
  view->SetActive(true);
  platform::DOMove(transform, end, 0.5f).SetEase(platform::Ease::InOutBack);
  Play(sfx_ShowPopup);
}

void FullViewAnimator::animateViewAwayFromScreen(platform::GameObject* view,
                                                 platform::GameObject* parentCanvas) {
  if (view == nullptr) return;
  platform::Transform& transform = view->transform();
  // Taken before the shrink so the callback can restore it once the slide is over.
  const platform::Vector3 scale = transform.localScale();
  const float width = static_cast<float>(platform::Engine::Current().screen().widthPixels);
  Play(sfx_HidePopup);
  // The view or the canvas may be destroyed before the callback runs 0.6 s later (0.1 s shrink,
  // then 0.5 s slide), so it holds handles and checks them instead of keeping raw pointers.
  platform::Handle<platform::GameObject> viewHandle(view);
  platform::Handle<platform::GameObject> canvasHandle(parentCanvas);
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(transform, 0.95f, 0.1f))
      .Append(platform::DOMoveX(transform, 2 * width, 0.5f).SetEase(platform::Ease::OutFlash))
      .AppendCallback([viewHandle, canvasHandle, scale] {
        if (platform::GameObject* live = viewHandle.Get()) live->transform().SetLocalScale(scale);
        if (platform::GameObject* canvas = canvasHandle.Get()) canvas->SetActive(false);
      })
      .SetLink(*view);
}

}  // namespace carrom
