/*
 * Fills the banner, shows its object and schedules the hide; isBannerShown gates new requests
 * until the banner is hidden.
 */
#include "carrom/feedback/game_info_banner.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace carrom {

void GameInfoBanner::showInfoBannerWithText(const std::string& text) {
  Show(text, DEFAULT_GAME_INFO_DURATION);
}

void GameInfoBanner::showInfoBannerWithText(const std::string& text, float duration) {
  Show(text, std::max(duration, DEFAULT_GAME_INFO_DURATION));
}

void GameInfoBanner::Show(const std::string& text, float duration) {
  if (isBannerShown) return;
  if (platform::Text* label = msgText.Get()) label->SetText(text);
  if (alertType == ALERT_TYPE::TIP_IMAGE && imgSprite) {
    if (platform::Image* image = imgMsg.Get()) image->SetSprite(imgSprite);
  }
  durationTime = duration;
  isBannerShown = true;
  gameObject().SetActive(true);
  // A direct hide leaves its timer pending, and without this cancel that timer would end the new
  // banner early.
  CancelInvoke("hideInfoBanner");
  // Both callers give at least 3, so the delay is 2 or more; 5 gives 4.
  Invoke("hideInfoBanner", durationTime - 1, [this] { hideInfoBanner(); });
}

void GameInfoBanner::hideInfoBanner() {
  isBannerShown = false;
  gameObject().SetActive(false);
}

}  // namespace carrom
