#pragma once

#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"

namespace hub {

// The interstitial unit: one ad held, shown behind the "Ad Break" overlay, reloaded after it
// closes.
class Ads_Interstitial : public platform::Component {
 public:
  static constexpr double kShowDelay = 1.0;    // "Ad Break" before the ad, game seconds
  static constexpr double kReloadDelay = 0.5;  // game seconds

  std::shared_ptr<platform::InterstitialAd> _interstitialAd;
  bool _isLoadingAd = false;

  // Nothing once ads are removed.
  void LoadInterstitial();
  // Unpaced (the wrapper paces; Ludo calls it directly): the overlay now, the ad 1 s later;
  // with nothing to show, a reload 0.5 s later. Nothing once ads are removed.
  void ShowInterstitial();
  void ShowAd();
  void DestroyAd();
  void RegisterEventHandlers(const std::shared_ptr<platform::InterstitialAd>& ad);
  platform::Routine DelayedLoadInterstitial();
};

}  // namespace hub
