#pragma once

#include <functional>
#include <memory>

#include "platform/ads/ad_network.h"
#include "platform/core/component.h"
#include "services/ads/ad_status.h"

namespace hub {

// The rewarded unit: one video held; each request ends in exactly one AD_STATUS for its caller.
class Ads_Rewarded : public platform::Component {
 public:
  std::shared_ptr<platform::RewardedAd> _rewardedAd;
  // The caller of the request being shown.
  std::function<void(AD_STATUS)> statusCallback;
  bool _isLoading = false;

  void LoadRewardedAd();
  void ShowRewarded(std::function<void(AD_STATUS)> callback);
  // True when a video is ready; otherwise loads one.
  bool CheckLoaded();
  void DestroyAd();
  void RegisterEventHandlers(const std::shared_ptr<platform::RewardedAd>& ad);
  void LogResponseInfo();

 private:
  // Hands the held caller its status and forgets it.
  void Deliver(AD_STATUS status);
};

}  // namespace hub
