/*
 * Animates popups by scaling their "Bg" child and switches the loading popup on and off. Each
 * animation first kills the tweens running on its target, so quick repeated calls do not fight
 * over the scale. Sequences are linked to the popup they move, and callbacks hold handles because
 * objects may be gone when they run.
 */
#include "carrom/menu_standin/popup_manager.h"

#include "carrom/common/carrom_sound.h"
#include "carrom/common/constants.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"

namespace carrom {
namespace {

platform::Transform* Bg(platform::GameObject& popup) {
  return popup.transform().Find("Bg");
}

}  // namespace

void PopupManager::Start() {
  LoadClips();
  if (!audioSource) audioSource = AddSoundSource(gameObject());
}

// Loads only what is still null, so it can be called from both Start and PlayPopupSound; a popup
// may thus sound before Start has run.
void PopupManager::LoadClips() {
  if (sfx_ShowPopup == nullptr) sfx_ShowPopup = LoadClip("Sounds/sfx_cardplace");
  if (sfx_HidePopup == nullptr) sfx_HidePopup = LoadClip("Sounds/sfx_striker_shoot_1");
}

void PopupManager::PlayPopupSound(const platform::AudioClipHandle& clip) {
  LoadClips();
  if (!audioSource) audioSource = AddSoundSource(gameObject());
  PlayOneShotAudio(audioSource.Get(), clip, 1);
}

void PopupManager::animatePopupTowardsScreen(platform::GameObject& popup) {
  popup.SetActive(true);
  platform::Transform* bg = Bg(popup);
  if (bg == nullptr) return;
  // Kill first, then reset: a tween still running would overwrite the zero scale.
  platform::DOKill(*bg);
  bg->SetLocalScale({0, 0, 0});
  platform::DOScale(*bg, 1, 0.3f).SetEase(platform::Ease::InOutBack);
  PlayPopupSound(sfx_ShowPopup);
}

void PopupManager::animatePopupAwayFromScreen(platform::GameObject& popup) {
  platform::Transform* bg = Bg(popup);
  if (bg == nullptr) return;
  PlayPopupSound(sfx_HidePopup);
  platform::DOKill(*bg);
  // The callback runs about 0.3 s later (0.1 swell plus 0.2 shrink), so it holds a handle and
  // checks it.
  platform::Handle<platform::GameObject> target(&popup);
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(*bg, 1.1f, 0.1f))
      .Append(platform::DOScale(*bg, 0, 0.2f))
      .AppendCallback([target] {
        if (platform::GameObject* live = target.Get()) live->SetActive(false);
      })
      .SetLink(popup);
}

void PopupManager::animateGameInfoTowardsScreen(platform::GameObject& popup) {
  popup.SetActive(true);
  platform::Transform* bg = Bg(popup);
  if (bg == nullptr) return;
  platform::DOKill(*bg);
  bg->SetLocalScale({0, 0, 0});
  platform::Handle<PopupManager> self(this);
  // Timeline: wait 0.5 s, hide the loading popup, then grow for 0.5 s, ending at about 1 s. The
  // show sound is outside the sequence and starts at once.
  platform::Tweens::NewSequence()
      .AppendInterval(0.5f)
      .AppendCallback([self] {
        if (PopupManager* live = self.Get()) live->hideLoading();
      })
      .Append(platform::DOScale(*bg, 1, 0.5f).SetEase(platform::Ease::InOutBack))
      .SetLink(popup);
  PlayPopupSound(sfx_ShowPopup);
}

void PopupManager::showLoading() {
  if (platform::GameObject* loading = loadingPop.Get()) loading->SetActive(true);
}

void PopupManager::hideLoading() {
  if (platform::GameObject* loading = loadingPop.Get()) loading->SetActive(false);
}

void PopupManager::bounceAnimation(platform::GameObject& object, int type, platform::Vector3) {
  platform::Transform& transform = object.transform();
  platform::DOKill(transform);
  // BOUNCE_PROFILE keeps the current scale, so the picture swells in place without vanishing
  // first. The whole bounce takes 0.2 s.
  if (type != Constants::BOUNCE_PROFILE) transform.SetLocalScale({0, 0, 0});
  platform::Tweens::NewSequence()
      .Append(platform::DOScale(transform, 1.3f, 0.1f))
      .Append(platform::DOScale(transform, 1, 0.1f))
      .SetLink(object);
}

void PopupManager::bounceAnimation(platform::GameObject&, int) {}

}  // namespace carrom
