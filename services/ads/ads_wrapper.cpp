/*
 * Answers ad requests without showing anything: a rewarded request reports the scripted status, an
 * interstitial one is logged and counted.
 */
#include "services/ads/ads_wrapper.h"

#include "app/profile/tq_global.h"
#include "platform/core/enum_name.h"
#include "platform/core/guard.h"

namespace hub {
namespace {
AD_STATUS scripted_status = AD_STATUS::NOT_READY;
int interstitial_requests = 0;
}  // namespace

void Ads_Wrapper::ShowInterstitial() {
  ++interstitial_requests;
  TQ_Global::AdLog("Interstitial requested; no ad network on this platform");
}

void Ads_Wrapper::ShowRewarded(std::function<void(AD_STATUS)> callback) {
  TQ_Global::AdLog("Rewarded requested: " + platform::EnumName(scripted_status));
  // An empty callback is skipped, though the request is still logged.
  if (callback) platform::Guarded("rewarded callback", [&] { callback(scripted_status); });
}

bool Ads_Wrapper::CheckLoaded() {
  // CLOSED or FAILED reads as not loaded here, yet ShowRewarded still reports it to its callback.
  return scripted_status == AD_STATUS::COMPLETED;
}
void Ads_Wrapper::LoadAds() {}
void Ads_Wrapper::LoadAdFromGM() {}
void Ads_Wrapper::CleanUp() {
  TQ_Global::AdLog("Ads cleaned up");
}

void Ads_Wrapper::SetScriptedRewardedStatus(AD_STATUS status) {
  scripted_status = status;
}
int Ads_Wrapper::InterstitialRequests() {
  return interstitial_requests;
}
void Ads_Wrapper::ResetForTests() {
  // This state is shared by the whole process, so without a reset one test's script and count
  // would carry into the next.
  scripted_status = AD_STATUS::NOT_READY;
  interstitial_requests = 0;
  IsBannerLoaded = false;
}

}  // namespace hub
