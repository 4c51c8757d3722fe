#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "app/widgets/cheer_type.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class RectTransform;
class Text;
}  // namespace platform

namespace ludo {

// The cheer banners of a game, on an overlay canvas whose units are screen pixels: FOUL slides
// in from the left, COMBO from the right, HAPPY_WORD grows in the middle. A banner that shows
// (from its entry to the end of its exit) drops a new message of its kind; kinds overlap.
class Ludo_CheersManager : public hub::InstanceOF<Ludo_CheersManager> {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kSlideHoldSeconds = 2;
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kGrowHoldSeconds = 1.5f;
  static constexpr float kShrinkSeconds = 0.1f;
  static constexpr float kHappyWordVolume = 0.4f;

  platform::Handle<platform::RectTransform> foul, combo, happyWord;
  platform::Handle<platform::Text> foulText, comboText, happyWordText;
  platform::AudioClipHandle sfx_happyWord, sfx_foul, sfx_combo;
  platform::Handle<platform::AudioSource> audioSource;

  // Loads the three clips (the foul and combo ones are never played) and adds the source.
  void Start() override;

  void showCheer(const std::string& message, hub::CHEER_TYPE type);

  // Whether a banner of the kind is on its way in, holding or on its way out.
  bool isShowing(hub::CHEER_TYPE type) const;

 private:
  void slideIn(platform::RectTransform& banner, float from, float to,
               bool Ludo_CheersManager::*showing);

  bool foulShowing_ = false;
  bool comboShowing_ = false;
  bool happyWordShowing_ = false;
};

}  // namespace ludo
