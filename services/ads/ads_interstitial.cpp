/*
 * Holds one interstitial ad and takes it through loading, a delayed show behind the overlay, and a
 * reload after it closes. ShowInterstitial either schedules ShowAd or, with nothing showable,
 * starts the delayed reload. Load results and ad events arrive through callbacks that reach the
 * unit by handle, since it may be gone by then. _isLoadingAd keeps a second load from starting
 * while one is pending.
 */
#include "services/ads/ads_interstitial.h"

#include <fmt/format.h>

#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "services/ads/ad_destroy.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"

namespace hub {

void Ads_Interstitial::LoadInterstitial() {
  // A player who paid to remove ads is never sent one, whoever asks.
  if (TQ_StatsData::AdRemoved()) return;
  if (_isLoadingAd) {
    TQ_Global::AdLog("Interstitial is already loading.");
    return;
  }
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  // Set before the request, so a callback that runs inside the call still finds the flag up and is
  // the last to change it.
  _isLoadingAd = true;
  // The held ad is given up before its replacement arrives, so until the load succeeds a show
  // request finds nothing and only schedules a reload.
  DestroyAd();
  TQ_Global::AdLog("Loading interstitial ad...");
  platform::Handle<Ads_Interstitial> self(this);
  network->LoadInterstitialAd(
      Ads_Data::_active->ID_Interstitial, platform::AdRequest{},
      [self](std::shared_ptr<platform::InterstitialAd> ad, std::optional<platform::AdError> error) {
        Ads_Interstitial* unit = self.Get();
        if (unit == nullptr) return;
        // Cleared ahead of the error checks, so a failed load does not block the next one.
        unit->_isLoadingAd = false;
        if (error) {
          TQ_Global::AdLog("Interstitial failed to load: " + error->ToString());
          return;
        }
        if (ad == nullptr) {
          TQ_Global::AdLog("Unexpected: Ad load returned null.");
          return;
        }
        unit->_interstitialAd = ad;
        TQ_Global::AdLog("Interstitial ad loaded: " + ad->ResponseInfo().ToString());
        unit->RegisterEventHandlers(ad);
      });
}

void Ads_Interstitial::ShowInterstitial() {
  if (TQ_StatsData::AdRemoved()) {
    TQ_Global::AdLog("Ads are removed: no interstitial.");
    return;
  }
  if (_interstitialAd == nullptr || !_interstitialAd->CanShowAd()) {
    // The request itself is not remembered: the reload prepares an ad for a later call.
    StartCoroutine(DelayedLoadInterstitial());
    return;
  }
  if (View_AdsBreak* overlay = View_AdsBreak::instance.Get()) overlay->Show("Ad Break", false);
  Invoke("ShowAd", kShowDelay, [this] { ShowAd(); });
}

void Ads_Interstitial::ShowAd() {
  // Withdraws a timed call still pending under this name, as when two requests arrive within the
  // one-second delay or ShowAd is called directly.
  CancelInvoke("ShowAd");
  // Checked again because the ad can be destroyed during the delay, for example by CleanUp when
  // ads are removed.
  if (_interstitialAd != nullptr) _interstitialAd->Show();
  Ads_Wrapper::StampLastAdTime();
}

void Ads_Interstitial::DestroyAd() {
  DestroyAndForget(_interstitialAd, "Error destroying ad: ");
}

void Ads_Interstitial::RegisterEventHandlers(const std::shared_ptr<platform::InterstitialAd>& ad) {
  platform::Handle<Ads_Interstitial> self(this);
  ad->OnPaid += [](const platform::AdValue& value) {
    TQ_Global::AdLog(fmt::format("Ad paid {} {}", value.value, value.currencyCode));
  };
  ad->OnImpressionRecorded += [] { TQ_Global::AdLog("Ad impression recorded."); };
  ad->OnClicked += [] { TQ_Global::AdLog("Ad clicked."); };
  ad->OnFullScreenContentOpened += [] { TQ_Global::AdLog("Ad full screen opened."); };
  ad->OnFullScreenContentClosed += [self] {
    TQ_Global::AdLog("Ad full screen closed.");
    if (Ads_Interstitial* unit = self.Get()) unit->StartCoroutine(unit->DelayedLoadInterstitial());
    if (View_AdsBreak* overlay = View_AdsBreak::instance.Get()) overlay->GrantReward();
  };
  ad->OnFullScreenContentFailed += [](const platform::AdError& error) {
    TQ_Global::AdLog("Ad failed to open full screen content: " + error.ToString());
  };
}

// Serves both the closed ad and the request that found nothing ready. LoadInterstitial repeats its
// own checks after the wait, so ads removed in the meantime stop the reload.
platform::Routine Ads_Interstitial::DelayedLoadInterstitial() {
  co_await platform::WaitForSeconds(kReloadDelay);
  LoadInterstitial();
  if (TQ_Global::AUTO_REMOVE_ADS) TQ_Global::AUTO_REMOVE_ADS = false;
}

}  // namespace hub
