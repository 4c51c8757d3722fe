/*
 * Shows the cheer messages of a game as three tweened banners, each guarded by its own showing
 * flag. showCheer picks the banner by type, writes and sizes it for the current screen and raises
 * the flag; the sequence's completion callback hides the banner and lowers the flag, and until
 * then the kind takes no new message. FOUL and COMBO share slideIn, while HAPPY_WORD has its own
 * grow sequence and the one sound. Start has to run first for that sound to have its clip and
 * source.
 */
#include "ludo/screen/ludo_cheers_manager.h"

#include "ludo/shell/ludo_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace ludo {
namespace {

// The banners' widths (shares of the screen's width) and their text size (of its height).
constexpr float kSlideWidthShare = 0.86f;
constexpr float kHappyWordWidthShare = 0.6f;
constexpr float kTextHeightShare = 0.03f;
constexpr float kHappyWordTextHeightShare = 0.045f;

float ScreenWidth() {
  return static_cast<float>(platform::Engine::Current().screen().widthPixels);
}

// Banners are laid out in screen pixels: their height follows the screen through their
// anchors; their width and text size are set for the screen of the moment.
void Fit(platform::RectTransform& banner, const platform::Handle<platform::Text>& label,
         float widthShare, float textShare) {
  const platform::Screen& screen = platform::Engine::Current().screen();
  // On a 1080 x 1920 screen a sliding banner becomes 928.8 wide with text of 57.6, the happy word
  // 648 wide with text of 86.4. The width is set even when the label is gone.
  banner.SetSizeDelta({static_cast<float>(screen.widthPixels) * widthShare, 0});
  if (platform::Text* live = label.Get()) {
    live->SetFontSize(static_cast<float>(screen.heightPixels) * textShare);
  }
}

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

}  // namespace

void Ludo_CheersManager::Start() {
  sfx_happyWord = platform::AudioClip::Load("Sounds/sfx2_happyWord");
  sfx_foul = platform::AudioClip::Load("Sounds/cheer_foul");
  sfx_combo = platform::AudioClip::Load("Sounds/cheer_combo");
  audioSource = AddSoundSource(gameObject());
}

bool Ludo_CheersManager::isShowing(hub::CHEER_TYPE type) const {
  switch (type) {
    case hub::CHEER_TYPE::FOUL:
      return foulShowing_;
    case hub::CHEER_TYPE::COMBO:
      return comboShowing_;
    case hub::CHEER_TYPE::HAPPY_WORD:
      return happyWordShowing_;
    // These two kinds have no banner here, so they never count as showing.
    case hub::CHEER_TYPE::AMAZING:
    case hub::CHEER_TYPE::LEVEL_CLEAR:
      break;
  }
  return false;
}

void Ludo_CheersManager::showCheer(const std::string& message, hub::CHEER_TYPE type) {
  // Every cheer is a line of the game's log, shown or dropped.
  platform::Log::Info(message);
  const float width = ScreenWidth();
  switch (type) {
    case hub::CHEER_TYPE::FOUL:
      // With no banner, or with the flag still up, the whole block is skipped: the words already
      // on screen stay and the new message is only logged.
      if (platform::RectTransform* banner = foul.Get(); banner != nullptr && !foulShowing_) {
        SetText(foulText, message);
        Fit(*banner, foulText, kSlideWidthShare, kTextHeightShare);
        slideIn(*banner, -width, 0, &Ludo_CheersManager::foulShowing_);
      }
      break;
    case hub::CHEER_TYPE::COMBO:
      if (platform::RectTransform* banner = combo.Get(); banner != nullptr && !comboShowing_) {
        SetText(comboText, message);
        Fit(*banner, comboText, kSlideWidthShare, kTextHeightShare);
        // On a screen 1080 wide COMBO travels from x 2160 to 1080 and back, FOUL from -1080 to 0
        // and back.
        slideIn(*banner, 2 * width, width, &Ludo_CheersManager::comboShowing_);
      }
      break;
    case hub::CHEER_TYPE::HAPPY_WORD: {
      platform::RectTransform* banner = happyWord.Get();
      if (banner == nullptr || happyWordShowing_) break;
      SetText(happyWordText, message);
      Fit(*banner, happyWordText, kHappyWordWidthShare, kHappyWordTextHeightShare);
      happyWordShowing_ = true;
      banner->gameObject().SetActive(true);
      platform::Vector3 scale = banner->localScale();
      // The height starts at zero so that the banner does not appear at full size before it grows.
      // One run lasts 0.3 + 1.5 + 0.1 = 1.9 seconds.
      banner->SetLocalScale({scale.x, 0, scale.z});
      platform::Handle<Ludo_CheersManager> self(this);
      platform::Handle<platform::RectTransform> target(banner);
      platform::Sequence show = platform::Tweens::NewSequence();
      show.Append(platform::DOScaleY(*banner, 1, kGrowSeconds).SetEase(platform::Ease::InOutBack));
      show.AppendInterval(kGrowHoldSeconds);
      show.Append(platform::DOScaleY(*banner, 0, kShrinkSeconds));
      // The callback holds handles instead of raw pointers, so if the banner or the manager is
      // gone by then, the other still gets its part.
      show.OnComplete([self, target] {
        if (platform::RectTransform* live = target.Get()) live->gameObject().SetActive(false);
        if (Ludo_CheersManager* manager = self.Get()) manager->happyWordShowing_ = false;
      });
      show.SetLink(gameObject());
      PlayOneShotAudio(audioSource.Get(), sfx_happyWord, kHappyWordVolume);
      break;
    }
    case hub::CHEER_TYPE::AMAZING:
    case hub::CHEER_TYPE::LEVEL_CLEAR:
      break;
  }
}

// The member pointer tells the callback which flag to lower, so one method serves both kinds. The
// banner leaves to the same x it came from, after 0.2 + 2 + 0.2 = 2.4 seconds in all.
void Ludo_CheersManager::slideIn(platform::RectTransform& banner, float from, float to,
                                 bool Ludo_CheersManager::*showing) {
  this->*showing = true;
  banner.gameObject().SetActive(true);
  banner.SetAnchoredPosition({from, banner.anchoredPosition().y});
  platform::Handle<Ludo_CheersManager> self(this);
  platform::Handle<platform::RectTransform> target(&banner);
  platform::Sequence show = platform::Tweens::NewSequence();
  show.Append(platform::DOAnchorPosX(banner, to, kSlideSeconds));
  show.AppendInterval(kSlideHoldSeconds);
  show.Append(platform::DOAnchorPosX(banner, from, kSlideSeconds));
  show.OnComplete([self, target, showing] {
    if (platform::RectTransform* live = target.Get()) live->gameObject().SetActive(false);
    if (Ludo_CheersManager* manager = self.Get()) manager->*showing = false;
  });
  show.SetLink(gameObject());
}

}  // namespace ludo
