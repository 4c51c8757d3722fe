/*
 * Holds at most one banner view, anchored to the bottom of the screen, and requests the ad inside
 * it. Loading creates the view on first use, and creation attaches the event handlers before any
 * request goes out. A loaded ad raises the shared flag Ads_Wrapper::IsBannerLoaded; the other
 * events are only logged. Showing, hiding and destroying do nothing while no view is held.
 */
#include "services/ads/ads_banner.h"

#include <fmt/format.h>

#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/input.h"
#include "services/ads/ad_destroy.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"

namespace hub {

void Ads_Banner::LoadAd() {
  if (TQ_StatsData::AdRemoved()) return;
  if (_bannerView == nullptr) CreateBannerView();
  // Still null when no ad network is installed, because CreateBannerView then returns without a
  // view.
  if (_bannerView == nullptr) return;
  TQ_Global::AdLog("Loading banner ad.");
  _bannerView->LoadAd(platform::AdRequest{});
}

void Ads_Banner::CreateBannerView() {
  TQ_Global::AdLog("Creating banner view.");
  // Overwriting _bannerView below would drop an old view without asking the network to destroy it.
  // This runs before the network check, so the old view goes even when no new one can be made.
  DestroyAd();
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  const platform::AdSize size = network->AnchoredAdaptiveBannerSize(platform::Screen::width());
  _bannerView =
      network->CreateBannerView(Ads_Data::_active->ID_Banner, size, platform::AdPosition::Bottom);
  ListenToAdEvents();
  TQ_Global::AdLog("Banner view created.");
}

void Ads_Banner::DestroyAd() {
  if (_bannerView == nullptr) return;
  TQ_Global::AdLog("Destroying banner view.");
  DestroyAndForget(_bannerView, "Error destroying banner view: ");
}

// Call it once per view: handlers are added with +=, so a second call would log each event twice.
void Ads_Banner::ListenToAdEvents() {
  if (_bannerView == nullptr) return;
  // The view holds these handlers: they must not hold the view.
  const std::weak_ptr<platform::BannerView> view = _bannerView;
  _bannerView->OnLoaded += [view] {
    // The lock yields null once the view is gone; the log line then ends without response text,
    // and the flag is still set.
    const std::shared_ptr<platform::BannerView> loaded = view.lock();
    TQ_Global::AdLog("Banner view loaded an ad with response : " +
                     (loaded != nullptr ? loaded->ResponseInfo().ToString() : std::string()));
    Ads_Wrapper::IsBannerLoaded = true;
  };
  _bannerView->OnLoadFailed += [](const platform::AdError& error) {
    TQ_Global::AdLog("Banner view failed to load an ad with error : " + error.ToString());
  };
  _bannerView->OnPaid += [](const platform::AdValue& value) {
    TQ_Global::AdLog(fmt::format("Banner view paid {} {}.", value.value, value.currencyCode));
  };
  _bannerView->OnImpressionRecorded +=
      [] { TQ_Global::AdLog("Banner view recorded an impression."); };
  _bannerView->OnClicked += [] { TQ_Global::AdLog("Banner view was clicked."); };
  _bannerView->OnFullScreenContentOpened +=
      [] { TQ_Global::AdLog("Banner view full screen content opened."); };
  _bannerView->OnFullScreenContentClosed +=
      [] { TQ_Global::AdLog("Banner view full screen content closed."); };
}

void Ads_Banner::ShowAd() {
  if (_bannerView == nullptr) return;
  TQ_Global::AdLog("Showing banner view.");
  _bannerView->Show();
}

void Ads_Banner::HideAd() {
  if (_bannerView == nullptr) return;
  TQ_Global::AdLog("Hiding banner view.");
  _bannerView->Hide();
}

void Ads_Banner::LogResponseInfo() {
  if (_bannerView == nullptr) return;
  TQ_Global::AdLog("Banner view response info: " + _bannerView->ResponseInfo().ToString());
}

}  // namespace hub
