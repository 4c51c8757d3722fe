#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class InputField;
}  // namespace platform

namespace carrom {

class DataManager;

enum class GAME_STATE { PLAYING = 0, PAUSED = 1, HOME = 2 };

// The carrom home view: the menu music, the starts of every match mode, the switch between the
// menu scene and the match scene, and the rate-us prompt on the way back home.
class UI_Manager : public platform::Component {
 public:
  platform::Handle<DataManager> dataManager;
  platform::Handle<platform::GameObject> loadingView;
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle menuMusic;
  platform::AudioClipHandle buttonClickClip;
  GAME_STATE game_state = GAME_STATE::HOME;
  platform::Handle<platform::Image> localP1Img;
  platform::Handle<platform::Image> localP2Img;
  platform::Handle<platform::InputField> input_p1;
  platform::Handle<platform::InputField> input_p2;

  void Start() override;

  void startQuickMatch();
  void startPracticeMatch();
  void startAiMatch();
  void startLocalMultiplayer();
  void freeStyleSelected();
  void blackWhiteSelected();

  // Opens the match scene with the loading popup up (the match takes it down when ready).
  void showGameScreen();
  // Back to the carrom home screen; a room match's flag is cleared.
  void showHomeScreen();
  void rateUsCheck();
  void rateUsAction();
  void checkUpdates();
  // The menu music plays while music is on and the home screen is showing.
  void playMenuMusic();
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);

 private:
  void LoadClips();
};

}  // namespace carrom
