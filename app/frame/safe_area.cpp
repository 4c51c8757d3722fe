/*
 * Insets a panel from its parent's edges. Awake finds the RectTransform and fits it once; Update
 * polls the safe area, the banner and the ad-removal flag, and fits again when one differs from
 * its last seen value.
 */
#include "app/frame/safe_area.h"

#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/device/application.h"
#include "services/ads/ads_wrapper.h"

namespace hub {

void SafeArea::Awake() {
  targetRectTransform = dynamic_cast<platform::RectTransform*>(&transform());
  Fit();
}

bool SafeArea::OnIos() const {
  return platform::Application::platform() == platform::RuntimePlatform::IPhonePlayer;
}

void SafeArea::Fit() {
  if (targetRectTransform == nullptr) return;
  const bool as_ios = simulateIphone || OnIos();
  float bottom = platform::Screen::safeArea().y;
  // With a lower inset of 34 and a loaded banner, iOS gives 34 + 180 + 12.5 = 226.5 before the
  // extra padding.
  if (!TQ_StatsData::AdRemoved() && Ads_Wrapper::IsBannerLoaded) bottom += adBannerHeight;
  if (as_ios) bottom += iosTopPadding * 0.25f;
  targetRectTransform->SetAnchorMin({0, 0});
  targetRectTransform->SetAnchorMax({1, 1});
  targetRectTransform->SetOffsetMin({0, bottom + extrabottmPadding});
  targetRectTransform->SetOffsetMax({0, as_ios ? -iosTopPadding : 0.0f});
}

void SafeArea::Update() {
  const platform::Rect safe = platform::Screen::safeArea();
  const bool banner = Ads_Wrapper::IsBannerLoaded;
  const bool removed = TQ_StatsData::AdRemoved();
  // The paddings and simulateIphone are not watched: after changing them, call Fit.
  if (safe == lastSafeArea && banner == lastBannerLoaded && removed == lastAdRemoved) return;
  Fit();
  lastSafeArea = safe;
  lastBannerLoaded = banner;
  lastAdRemoved = removed;
}

}  // namespace hub
