/*
 * Holds one rewarded video and reports how a request for it ended. A showable video stores the
 * caller in statusCallback, and the reward, close or failure event hands over the status through
 * Deliver. A request without a showable video is answered NOT_READY at once and starts a load.
 * Closing a video also loads the next one.
 */
#include "services/ads/ads_rewarded.h"

#include <fmt/format.h>

#include "app/profile/tq_global.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/guard.h"
#include "services/ads/ad_destroy.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"

namespace hub {

// There is no check for removed ads here, unlike the interstitial: rewarded videos stay available
// to players who removed ads.
void Ads_Rewarded::LoadRewardedAd() {
  if (_isLoading) {
    TQ_Global::AdLog("Already loading rewarded ad.");
    return;
  }
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  _isLoading = true;
  // Discards the held video first, so CheckLoaded reports false until the new one arrives.
  DestroyAd();
  TQ_Global::AdLog("Loading rewarded ad...");
  platform::Handle<Ads_Rewarded> self(this);
  network->LoadRewardedAd(
      Ads_Data::_active->ID_Rewarded, platform::AdRequest{},
      [self](std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
        Ads_Rewarded* unit = self.Get();
        if (unit == nullptr) return;
        // Lowered on every outcome; left up after an error, it would turn away all later loads.
        unit->_isLoading = false;
        if (error) {
          TQ_Global::AdLog("Rewarded ad failed to load: " + error->ToString());
          return;
        }
        if (ad == nullptr) {
          TQ_Global::AdLog("Rewarded load callback returned null ad.");
          return;
        }
        unit->_rewardedAd = ad;
        TQ_Global::AdLog("Rewarded ad loaded: " + ad->ResponseInfo().ToString());
        unit->RegisterEventHandlers(ad);
      });
}

void Ads_Rewarded::ShowRewarded(std::function<void(AD_STATUS)> callback) {
  if (_rewardedAd != nullptr && _rewardedAd->CanShowAd()) {
    // A caller still waiting from an earlier request is replaced, not answered.
    statusCallback = std::move(callback);
    platform::Handle<Ads_Rewarded> self(this);
    _rewardedAd->Show([self](const platform::AdReward& reward) {
      TQ_Global::AdLog(fmt::format("Reward granted: {} {}", reward.amount, reward.type));
      // The first event to arrive decides the status. When the reward comes before the close,
      // COMPLETED is delivered and the caller forgotten, so the CLOSED that follows finds nobody
      // to call.
      if (Ads_Rewarded* unit = self.Get()) unit->Deliver(AD_STATUS::COMPLETED);
      Ads_Wrapper::StampLastAdTime();
    });
    return;
  }
  TQ_Global::AdLog("Rewarded ad not ready.");
  if (callback) {
    platform::Guarded("rewarded callback", [&callback] { callback(AD_STATUS::NOT_READY); });
  }
  statusCallback = nullptr;
  if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
    toasts->ShowToast("Video Ad not ready", TOAST_COLOR::GREY);
  }
  // The request is not queued; the player has to ask again once this load has finished.
  LoadRewardedAd();
}

// Not a pure query: a false answer also requests a video. Repeated polling is cheap, since
// _isLoading turns away further requests while one is pending.
bool Ads_Rewarded::CheckLoaded() {
  if (_rewardedAd != nullptr && _rewardedAd->CanShowAd()) return true;
  LoadRewardedAd();
  return false;
}

void Ads_Rewarded::DestroyAd() {
  DestroyAndForget(_rewardedAd, "Error destroying rewarded ad: ");
}

void Ads_Rewarded::Deliver(AD_STATUS status) {
  // The callback is taken out and the member emptied before the call, so a callback that requests
  // another video can store its successor without having it wiped afterwards. The explicit null is
  // needed because a moved-from std::function has an unspecified value.
  std::function<void(AD_STATUS)> callback = std::move(statusCallback);
  statusCallback = nullptr;
  if (callback) platform::Guarded("rewarded callback", [&callback, status] { callback(status); });
}

void Ads_Rewarded::RegisterEventHandlers(const std::shared_ptr<platform::RewardedAd>& ad) {
  platform::Handle<Ads_Rewarded> self(this);
  ad->OnPaid += [](const platform::AdValue& value) {
    TQ_Global::AdLog(fmt::format("Rewarded ad paid: {} {}", value.value, value.currencyCode));
  };
  ad->OnImpressionRecorded += [] { TQ_Global::AdLog("Rewarded ad impression recorded."); };
  ad->OnClicked += [] { TQ_Global::AdLog("Rewarded ad clicked."); };
  ad->OnFullScreenContentOpened += [] { TQ_Global::AdLog("Rewarded ad fullscreen opened."); };
  ad->OnFullScreenContentClosed += [self] {
    TQ_Global::AdLog("Rewarded ad fullscreen closed.");
    Ads_Rewarded* unit = self.Get();
    if (unit == nullptr) return;
    // The caller hears first, then the next video is loaded. If the callback has already started a
    // load, _isLoading makes the second call return early.
    unit->Deliver(AD_STATUS::CLOSED);
    unit->LoadRewardedAd();
  };
  ad->OnFullScreenContentFailed += [self](const platform::AdError& error) {
    TQ_Global::AdLog("Rewarded ad fullscreen failed: " + error.ToString());
    // No reload happens here; a later ShowRewarded or CheckLoaded that finds no showable video
    // requests one.
    if (Ads_Rewarded* unit = self.Get()) unit->Deliver(AD_STATUS::FAILED);
  };
}

void Ads_Rewarded::LogResponseInfo() {
  if (_rewardedAd == nullptr) return;
  TQ_Global::AdLog("Rewarded ad response info: " + _rewardedAd->ResponseInfo().ToString());
}

}  // namespace hub
