#pragma once

#include <string>

#include "app/widgets/cheer_type.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class AudioSource;
class GameObject;
class Text;
}  // namespace platform

namespace carrom {

using hub::CHEER_TYPE;

// The three cheer banners: a foul slides in from the left, a combo from the right, a happy word
// pops up; each holds, leaves and hides itself. The combo label's text also holds the match's
// running combo count, which the match rules read, raise and reset.
class CheersManager : public platform::Component {
 public:
  platform::Handle<platform::GameObject> foul;
  platform::Handle<platform::GameObject> combo;
  platform::Handle<platform::GameObject> happyWord;
  platform::Handle<platform::Text> foulText;
  platform::Handle<platform::Text> comboText;
  platform::Handle<platform::Text> happyWordText;
  platform::AudioClipHandle sfx_foul;
  platform::AudioClipHandle sfx_happyWord;
  platform::AudioClipHandle sfx_combo;
  platform::Handle<platform::AudioSource> audioSource;

  void Start() override;

  // AMAZING and LEVEL_CLEAR show nothing.
  void showCheer(const std::string& message, CHEER_TYPE cheerType);
  void playOneShotAudio(const platform::AudioClipHandle& clip, float volume);

 private:
  void LoadClips();
};

}  // namespace carrom
