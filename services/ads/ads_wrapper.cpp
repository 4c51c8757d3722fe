/*
 * Static entry points that look up the registered manager on each call and forward to it or its
 * units. The only logic of its own is the pacing of interstitials, which combines a request
 * counter with the game time of the last ad event. Start must choose the ids before it starts the
 * manager, because loading reads them.
 */
#include "services/ads/ads_wrapper.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/profile/tq_global.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/guard.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/tq_ads_manager.h"

namespace hub {
namespace {

// The registered manager, or a warning that there is no ad layer here.
TQ_AdsManager* Layer(std::string_view consequence) {
  TQ_AdsManager* manager = TQ_AdsManager::instance.Get();
  if (manager == nullptr) {
    platform::Log::Warning("No ad layer is present: " + std::string(consequence));
  }
  return manager;
}

// Null has two causes: no manager, which is logged, or a manager whose rewarded reference is
// empty, which is not.
Ads_Rewarded* RewardedUnit(std::string_view consequence) {
  TQ_AdsManager* manager = Layer(consequence);
  return manager != nullptr ? manager->_rewarded.Get() : nullptr;
}

}  // namespace

void Ads_Wrapper::Start() {
  // Comes first because Start_Custom can go straight on to initialisation and loading when consent
  // is already settled.
  if (Ads_Data* data = Ads_Data::instance.Get()) data->SetActive();
  if (TQ_AdsManager* manager = Layer("the ad flow does not start")) manager->Start_Custom();
  TQ_Global::AdLog("Ad flow started.");
}

void Ads_Wrapper::StampLastAdTime() {
  if (Ads_Wrapper* wrapper = instance.Get()) {
    wrapper->lastAdTime = static_cast<float>(platform::Time::time());
  }
}

void Ads_Wrapper::ShowInterstitial() {
  TQ_AdsManager* manager = Layer("no interstitial");
  Ads_Wrapper* self = instance.Get();
  if (manager == nullptr) return;
  if (self == nullptr) {
    platform::Log::Warning("No Ads_Wrapper is present: no interstitial");
    return;
  }
  // Checked before counting, so requests made after ads are removed do not advance the counter.
  if (TQ_StatsData::AdRemoved()) return;
  // With an ad event at 0 s, requests at 10 s and 20 s raise the counter to 1 and 2 and are
  // refused by the cool-down; the one at 30 s reaches 3, resets the counter and goes through. A
  // request that passes the cool-down leaves its count standing, so it still counts towards the
  // next forced one.
  self->adCalled_counter += 1;
  if (self->adCalled_counter >= self->adCalled_MAX) {
    self->adCalled_counter = 0;
    TQ_Global::AdLog("AD Called Maxed Out");
  } else {
    // The initial lastAdTime of -9999 puts the first request past the 90 seconds even at game time
    // 0, unless something has stamped the time before.
    const float elapsed = static_cast<float>(platform::Time::time()) - self->lastAdTime;
    if (elapsed < static_cast<float>(COOL_DOWN_TIME)) {
      TQ_Global::AdLog(fmt::format("Cooldown active ({:.1f}s)", elapsed));
      return;
    }
  }
  if (Ads_Interstitial* unit = manager->_interstitial.Get()) unit->ShowInterstitial();
}

void Ads_Wrapper::ShowRewarded(std::function<void(AD_STATUS)> callback) {
  Ads_Rewarded* unit = RewardedUnit("the rewarded video answers NOT_READY");
  // The caller is answered here because no unit exists to do it.
  if (unit == nullptr) {
    if (callback) {
      platform::Guarded("rewarded callback", [&callback] { callback(AD_STATUS::NOT_READY); });
    }
    return;
  }
  unit->ShowRewarded(std::move(callback));
}

bool Ads_Wrapper::CheckLoaded() {
  Ads_Rewarded* unit = RewardedUnit("no rewarded video is loaded");
  return unit != nullptr && unit->CheckLoaded();
}

void Ads_Wrapper::LoadAds() {
  if (TQ_AdsManager* manager = Layer("nothing is loaded")) manager->LoadAds();
}

void Ads_Wrapper::LoadAdFromGM() {
  if (TQ_AdsManager* manager = Layer("nothing is loaded")) manager->LoadAdFromGM();
}

void Ads_Wrapper::CleanUp() {
  if (TQ_AdsManager* manager = Layer("nothing to clean up")) manager->CleanUp();
}

}  // namespace hub
