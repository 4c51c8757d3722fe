#pragma once

#include <optional>

#include "app/frame/singleton.h"
#include "platform/ads/ad_network.h"
#include "platform/core/handle.h"

namespace hub {

class Ads_Banner;
class Ads_Interstitial;
class Ads_Rewarded;

// Brings the ad network up: consent first, then its initialisation, then the first loads.
class TQ_AdsManager : public InstanceOF<TQ_AdsManager> {
 public:
  bool hasInitialized = false;
  platform::Handle<Ads_Banner> _banner;
  platform::Handle<Ads_Interstitial> _interstitial;
  platform::Handle<Ads_Rewarded> _rewarded;

  // The consent question, and the initialisation once ads may be requested.
  void Start_Custom();
  void InitializeSdk();
  void OnConsentInfoUpdated(const std::optional<platform::AdError>& error);
  // Before the initialisation this runs the consent flow, so nothing is asked of the network
  // without consent; after it, loads the banner and the interstitial (unless ads are removed)
  // and the rewarded video, and restarts the interstitial cool-down.
  void LoadAds();
  void LoadAdFromGM();
  // Destroys the banner and the interstitial once the network is up.
  void CleanUp();
  void SetVolume(float volume);
};

// The ad network of this engine; without one a warning is logged (once per engine).
platform::AdNetwork* AdNetworkOrWarn();

}  // namespace hub
