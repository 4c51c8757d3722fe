/*
 * Reports the start and the end of a Ludo game to analytics, and asks for an interstitial ad at
 * the start.
 */
#include "ludo/shell/game_events.h"

#include "platform/core/log.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/tq_ads_manager.h"

namespace ludo {

void AnnounceGameStart() {
  const hub::TQ_AdsManager* ads = hub::TQ_AdsManager::instance.Get();
  // A missing manager and a missing unit end in the same null, and the start event is sent in
  // either case.
  hub::Ads_Interstitial* interstitial = ads != nullptr ? ads->_interstitial.Get() : nullptr;
  if (interstitial != nullptr) {
    interstitial->ShowInterstitial();
  } else {
    platform::Log::Warning("Ludo game start: no interstitial unit, the game starts without an ad");
  }
  PlovanSDK::Core::Analytics().Log(kGameStartEvent, 0, 0);
}

void AnnounceGameOver() {
  PlovanSDK::AnalyticsModule::Instance().Log(kGameOverEvent, 0, 0);
}

}  // namespace ludo
