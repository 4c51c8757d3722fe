#pragma once

#include <functional>

#include "app/frame/singleton.h"
#include "platform/core/engine_local.h"
#include "services/ads/ad_status.h"

namespace hub {

// The game code's one entry into the ad layer. Each operation goes to the registered
// TQ_AdsManager; without one (a scene without the layer) it logs a warning and does nothing,
// and a rewarded request answers NOT_READY, so its caller still hears exactly one status.
class Ads_Wrapper : public InstanceOF<Ads_Wrapper> {
 public:
  // Seconds of game time between paced interstitials.
  static constexpr int COOL_DOWN_TIME = 90;
  // Set once a banner has loaded, never cleared; the safe area keeps room for the banner.
  static inline platform::EngineLocal<bool> IsBannerLoaded{false};

  // Game time of the last ad event that restarts the cool-down.
  float lastAdTime = -9999;
  // Paced requests counted since the last forced show.
  int adCalled_counter = 0;
  // The request count that forces a show.
  int adCalled_MAX = 3;

  // Starts the ad flow: picks the platform's ids, then asks for consent and initialises.
  void Start() override;

  // A paced interstitial request: every third request shows one, otherwise at most one per
  // COOL_DOWN_TIME seconds; nothing once ads are removed.
  static void ShowInterstitial();
  // One AD_STATUS reaches the callback (none when the callback is empty).
  static void ShowRewarded(std::function<void(AD_STATUS)> callback);
  // Whether a rewarded video is ready; when not, one is loaded.
  static bool CheckLoaded();
  static void LoadAds();
  static void LoadAdFromGM();
  // Destroys the banner and the interstitial (ads removed).
  static void CleanUp();

  // lastAdTime = game time now, on the registered wrapper.
  static void StampLastAdTime();
};

}  // namespace hub
