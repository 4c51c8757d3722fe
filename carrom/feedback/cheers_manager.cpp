/*
 * Plays short banner animations with a sound. A request picks the banner by kind, puts it at its
 * hidden starting pose, sets its text, and queues entry, hold and exit tweens; a final callback
 * switches the banner off. Distances are measured in screen widths, so a banner starts off to the
 * side on any display.
 */
#include "carrom/feedback/cheers_manager.h"

#include "carrom/common/carrom_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

float ScreenWidth() {
  return static_cast<float>(platform::Engine::Current().screen().widthPixels);
}

void SetWorldX(platform::Transform& transform, float x) {
  platform::Vector3 position = transform.position();
  position.x = x;
  transform.SetPosition(position);
}

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

}  // namespace

void CheersManager::Start() {
  LoadClips();
  // A source assigned beforehand is kept; one is added only when the handle is empty.
  if (!audioSource) audioSource = AddSoundSource(gameObject());
}

void CheersManager::LoadClips() {
  // Clips that are already set stay in place, so a scene can supply its own.
  if (sfx_foul == nullptr) sfx_foul = LoadClip("Sounds/cheer_foul");
  if (sfx_happyWord == nullptr) sfx_happyWord = LoadClip("Sounds/cheer_happyword");
  if (sfx_combo == nullptr) sfx_combo = LoadClip("Sounds/sfx_streak2");
}

void CheersManager::playOneShotAudio(const platform::AudioClipHandle& clip, float volume) {
  PlayOneShotAudio(audioSource.Get(), clip, volume);
}

void CheersManager::showCheer(const std::string& message, CHEER_TYPE cheerType) {
  const float width = ScreenWidth();
  platform::GameObject* banner = nullptr;
  switch (cheerType) {
    case CHEER_TYPE::FOUL:
      banner = foul.Get();
      break;
    case CHEER_TYPE::HAPPY_WORD:
      banner = happyWord.Get();
      break;
    case CHEER_TYPE::COMBO:
      banner = combo.Get();
      break;
    case CHEER_TYPE::AMAZING:
    case CHEER_TYPE::LEVEL_CLEAR:
      return;
  }
  // Without a live banner nothing happens, not even the sound.
  if (banner == nullptr) return;
  platform::Transform& transform = banner->transform();
  platform::Sequence sequence = platform::Tweens::NewSequence();
  if (cheerType == CHEER_TYPE::FOUL) {
    // Slides from one width left of x = 0 to 0 and back, 2.6 s in all with the hold.
    SetWorldX(transform, -width);
    SetText(foulText, message);
    playOneShotAudio(sfx_foul, 0.8f);
    sequence.Append(platform::DOMoveX(transform, 0, 0.4f).SetEase(platform::Ease::InOutBack))
        .AppendInterval(2)
        .Append(platform::DOMoveX(transform, -width, 0.2f));
  } else if (cheerType == CHEER_TYPE::HAPPY_WORD) {
    // Flattening the height first lets the banner open vertically; its other scales are kept.
    platform::Vector3 scale = transform.localScale();
    scale.y = 0;
    transform.SetLocalScale(scale);
    SetText(happyWordText, message);
    playOneShotAudio(sfx_happyWord, 0.8f);
    sequence.Append(platform::DOScaleY(transform, 1, 0.3f).SetEase(platform::Ease::InOutBack))
        .AppendInterval(1.5f)
        .Append(platform::DOScaleY(transform, 0, 0.1f));
  } else {
    // Rests at x = width, not 0: on a 1080-pixel screen it comes from 2160 to 1080 and returns.
    SetWorldX(transform, 2 * width);
    SetText(comboText, message);
    playOneShotAudio(sfx_combo, 0.4f);
    sequence.Append(platform::DOMoveX(transform, width, 0.4f).SetEase(platform::Ease::InOutBack))
        .AppendInterval(2)
        .Append(platform::DOMoveX(transform, 2 * width, 0.2f));
  }
  // Shown only after the starting pose is set, so the old pose doesn't flash up.
  banner->SetActive(true);
  // The callback runs seconds later, when the banner may be gone, so it holds a handle and checks
  // it.
  platform::Handle<platform::GameObject> target(banner);
  sequence
      .AppendCallback([target] {
        if (platform::GameObject* live = target.Get()) live->SetActive(false);
      })
      .SetLink(*banner);
}

}  // namespace carrom
