#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace carrom {

enum class ALERT_TYPE { ORIGINAL = 0, TIP_IMAGE = 1 };

// A one-line timed banner: a text while nothing else shows, hidden one second before its
// duration ends (so the default of 3 s shows it for 2 s). A request while a banner shows is
// dropped, never queued. The component sits on the banner's own object, which it shows and
// hides as a whole; its delayed hide runs on while the object is hidden.
class GameInfoBanner : public platform::Component {
 public:
  static constexpr float DEFAULT_GAME_INFO_DURATION = 3;

  ALERT_TYPE alertType = ALERT_TYPE::ORIGINAL;
  platform::Handle<platform::Text> msgText;
  platform::Handle<platform::Image> imgMsg;
  platform::Sprite imgSprite;
  float durationTime = DEFAULT_GAME_INFO_DURATION;
  bool isBannerShown = false;

  void showInfoBannerWithText(const std::string& text);
  // Shown for the larger of duration and 3 s, less one second.
  void showInfoBannerWithText(const std::string& text, float duration);
  void hideInfoBanner();

 private:
  void Show(const std::string& text, float duration);
};

}  // namespace carrom
