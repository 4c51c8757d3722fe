#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

class ToastController;

// The carrom tutorial's flow: the intro popup, then task 1 (move the slider knob), task 2 (drag
// the striker and let go), the confetti and the outro popup; skip, or the end of the intro or
// outro, opens the carrom menu. Nothing of it is stored: each visit starts over.
class TutorialManager : public platform::Component {
 public:
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle sfx_ShowPopup;
  platform::AudioClipHandle sfx_HidePopup;

  platform::Handle<platform::GameObject> introPopup;
  platform::Handle<platform::GameObject> textBg;
  platform::Handle<platform::Text> txtValue;
  platform::Handle<platform::GameObject> skipButton;
  platform::Handle<platform::GameObject> task1Helper;
  platform::Handle<platform::GameObject> task2Helper;
  platform::Handle<platform::GameObject> outroPopup;
  platform::Handle<ToastController> toastController;

  std::string moveStriker = "Move the slider knob to move Striker to the Right place";
  std::string powerStriker =
      "Tap-Hold the Striker & move your finger to power the striker, Release Tap to Shoot!";

  bool task1 = false;
  bool task2 = false;

  void Start() override;
  void Update() override {}

  void showIntro();
  void hideIntroPopup();
  void introSureAction();
  void introSkipAction();
  void skipButtonAction();
  void showOutro();
  void hideOutroPopup();
  // Moves the tutorial on by the tasks done.
  void taskChecker();

  void animatePopupTowardsScreen(platform::GameObject& popup);
  void animatePopupAwayFromScreen(platform::GameObject& popup);
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);
};

}  // namespace carrom
