#pragma once

#include <functional>

#include "app/frame/singleton.h"
#include "services/ads/ad_status.h"

namespace hub {

// The game code's one entry into the ad layer. There is no ad network on the desktop: the
// rewarded video answers with a status that tests (and the test ad network, once it stands)
// set; banners and interstitials are not shown.
class Ads_Wrapper : public InstanceOF<Ads_Wrapper> {
 public:
  static constexpr int COOL_DOWN_TIME = 90;
  static inline bool IsBannerLoaded = false;

  static void ShowInterstitial();
  static void ShowRewarded(std::function<void(AD_STATUS)> callback);
  static bool CheckLoaded();
  static void LoadAds();
  static void LoadAdFromGM();
  static void CleanUp();

  // What the next rewarded requests answer; NOT_READY until set.
  static void SetScriptedRewardedStatus(AD_STATUS status);
  static int InterstitialRequests();
  static void ResetForTests();
};

}  // namespace hub
