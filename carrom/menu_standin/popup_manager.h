#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace carrom {

// The carrom menu's popup animations and its loading popup. A popup pops in by scaling its
// child "Bg" up from 0 with the show sound and out by a small swell and a shrink, after which
// it is hidden; a popup without a "Bg" child is shown without animation and never hidden by the
// pop-out.
class PopupManager : public platform::Component {
 public:
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle sfx_ShowPopup;
  platform::AudioClipHandle sfx_HidePopup;
  platform::Handle<platform::GameObject> loadingPop;

  void Start() override;

  void animatePopupTowardsScreen(platform::GameObject& popup);
  void animatePopupAwayFromScreen(platform::GameObject& popup);
  // The match's seating popup: after 0.5 s the loading popup goes and the popup grows in.
  void animateGameInfoTowardsScreen(platform::GameObject& popup);
  void showLoading();
  void hideLoading();
  // A tally or icon bounce: from 0 (unless BOUNCE_PROFILE) to 1.3 and back to 1.
  void bounceAnimation(platform::GameObject& object, int type, platform::Vector3 offset);
  void bounceAnimation(platform::GameObject& object, int type);

 private:
  void LoadClips();
  void PlayPopupSound(const platform::AudioClipHandle& clip);
};

}  // namespace carrom
