/*
 * Brings the ad network up in order: consent information, consent form if required,
 * initialisation, then the first loads. Each step continues in the callback of the one before, and
 * an error ends the chain with hasInitialized still false. LoadAds doubles as the retry, since
 * before initialisation it re-enters the chain at Start_Custom. Once initialised, it passes load
 * requests to the units.
 */
#include "services/ads/tq_ads_manager.h"

#include <fmt/format.h>

#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/engine_local.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"

namespace hub {

platform::AdNetwork* AdNetworkOrWarn() {
  platform::AdNetwork* network = platform::AdNetwork::Find();
  // Remembers that the warning was given, so repeated calls do not flood the log; each call still
  // looks the network up afresh.
  static platform::EngineLocal<bool> warned{false};
  if (network == nullptr && !warned.Get()) {
    warned = true;
    platform::Log::Warning("No ad network is installed: ads are off");
  }
  return network;
}

void TQ_AdsManager::Start_Custom() {
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  network->SetiOSAppPauseOnBackground(true);
  // Consent already settled: the form is skipped and initialisation starts directly.
  if (network->CanRequestAds()) {
    InitializeSdk();
    return;
  }
  platform::Handle<TQ_AdsManager> self(this);
  network->UpdateConsentInfo([self](std::optional<platform::AdError> error) {
    if (TQ_AdsManager* manager = self.Get()) manager->OnConsentInfoUpdated(error);
  });
}

void TQ_AdsManager::OnConsentInfoUpdated(const std::optional<platform::AdError>& error) {
  if (error) {
    TQ_Global::AdLog("Consent info update failed: " + error->ToString());
    return;
  }
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  platform::Handle<TQ_AdsManager> self(this);
  network->LoadAndShowConsentFormIfRequired([self](std::optional<platform::AdError> formError) {
    TQ_AdsManager* manager = self.Get();
    if (manager == nullptr) return;
    if (formError) {
      TQ_Global::AdLog("Consent form failed: " + formError->ToString());
      return;
    }
    // A form that closes without an error does not prove consent, so the network is asked again
    // whether ads may be requested. It is also looked up again, as it may have gone while the form
    // was open.
    const platform::AdNetwork* asked = platform::AdNetwork::Find();
    if (asked != nullptr && asked->CanRequestAds()) manager->InitializeSdk();
  });
}

void TQ_AdsManager::InitializeSdk() {
  if (hasInitialized) return;
  platform::AdNetwork* network = AdNetworkOrWarn();
  if (network == nullptr) return;
  TQ_Global::AdLog("Initializing the ad network.");
  platform::Handle<TQ_AdsManager> self(this);
  network->Initialize([self](std::optional<platform::InitializationStatus> status) {
    TQ_AdsManager* manager = self.Get();
    if (manager == nullptr) return;
    // hasInitialized stays false here, so a later LoadAds runs the chain again.
    if (!status) {
      TQ_Global::AdLog("Ad network initialization failed: no status was reported.");
      return;
    }
    for (const auto& [name, adapter] : status->adapters) {
      TQ_Global::AdLog(fmt::format("Adapter {} is {}", name, platform::EnumName(adapter.state)));
    }
    TQ_Global::AdLog("Ad network initialization complete.");
    // Must be set before LoadAds, which would otherwise see an uninitialised network and go back
    // to Start_Custom.
    manager->hasInitialized = true;
    manager->LoadAds();
  });
}

void TQ_AdsManager::LoadAds() {
  if (!hasInitialized) {
    // Only through the consent flow: nothing is asked of the network without consent.
    Start_Custom();
    return;
  }
  if (!TQ_StatsData::AdRemoved()) {
    if (Ads_Banner* banner = _banner.Get()) banner->LoadAd();
    if (Ads_Interstitial* interstitial = _interstitial.Get()) interstitial->LoadInterstitial();
  }
  // Outside the check above: removing ads stops the banner and interstitial, not the videos a
  // player chooses to watch.
  if (Ads_Rewarded* rewarded = _rewarded.Get()) rewarded->LoadRewardedAd();
  // Starts the cool-down at load time, so a paced interstitial waits 90 seconds from here unless
  // the request counter forces it.
  Ads_Wrapper::StampLastAdTime();
}

// Narrower than LoadAds: before initialisation it does nothing instead of starting the consent
// chain, and it touches neither the rewarded video nor the cool-down.
void TQ_AdsManager::LoadAdFromGM() {
  if (!hasInitialized || TQ_StatsData::AdRemoved()) return;
  if (Ads_Banner* banner = _banner.Get()) banner->LoadAd();
  if (Ads_Interstitial* interstitial = _interstitial.Get()) interstitial->LoadInterstitial();
}

// Leaves the rewarded video alone, matching LoadAds, which keeps loading it after ads are removed.
void TQ_AdsManager::CleanUp() {
  if (!hasInitialized) return;
  if (Ads_Banner* banner = _banner.Get()) banner->DestroyAd();
  if (Ads_Interstitial* interstitial = _interstitial.Get()) interstitial->DestroyAd();
}

// The value is passed on as given, with no range check here; without a network the call has no
// effect.
void TQ_AdsManager::SetVolume(float volume) {
  if (platform::AdNetwork* network = AdNetworkOrWarn()) network->SetAppVolume(volume);
}

}  // namespace hub
