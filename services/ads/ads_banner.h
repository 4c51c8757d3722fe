#pragma once

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"

namespace hub {

// The bottom banner: one view across the bottom of the screen, loaded once; nothing shows,
// hides or reloads it later.
class Ads_Banner : public platform::Component {
 public:
  std::shared_ptr<platform::BannerView> _bannerView;

  // Creates the view when there is none, then loads an ad into it; nothing once ads are removed.
  void LoadAd();
  void CreateBannerView();
  void DestroyAd();
  void ListenToAdEvents();
  void ShowAd();
  void HideAd();
  void LogResponseInfo();
};

}  // namespace hub
