#pragma once

#include <string>

#include "carrom/common/carrom_enums.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace platform {
class AudioSource;
class Canvas;
class Image;
class SpriteBurst;
class Text;
}  // namespace platform

namespace carrom {

// The in-match toast: a line in the style of its kind (colour, sound, confetti) that a new
// toast replaces, dismissed 2 s after the last one.
class ToastController : public platform::Component {
 public:
  platform::Handle<platform::Canvas> canvas;
  platform::Handle<platform::Image> bgImg;
  platform::Handle<platform::Image> glowImg;  // not used
  platform::Handle<platform::Text> textValue;
  platform::Color color_yellow;
  platform::Color color_red;
  platform::Color color_blue;
  platform::Color color_green;
  platform::Color color_white;
  int comboStreak = 0;  // not used
  platform::Handle<platform::AudioSource> audioSource;
  platform::AudioClipHandle gameWon;
  platform::AudioClipHandle gameLost;
  platform::AudioClipHandle queenPotted;
  platform::AudioClipHandle queenCovered;
  platform::AudioClipHandle sfxFireworks;
  platform::Handle<platform::SpriteBurst> confettieSmall;
  platform::Handle<platform::SpriteBurst> confettiePlaced;
  platform::Handle<platform::SpriteBurst> fireworks1;
  platform::Handle<platform::SpriteBurst> fireworks2;

  void Start() override;

  void showToastWithText(const std::string& text, TOAST_TYPE type);
  // No caller: the style, the toast's own object shown, dismissed after 2 s.
  void showToast(TOAST_TYPE type);
  void dismissToast();
  void showFireWorks();
  void setToastForType(TOAST_TYPE type);

  // What shows now (for tests and the window alike).
  bool isShowing() const;
  std::string shownText() const;

 private:
  void LoadClips();
  void ScheduleDismiss();
};

}  // namespace carrom
