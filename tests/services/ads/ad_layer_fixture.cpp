/*
 * Starts one engine per test over a test ad network and gives the tests direct ways to the live ad
 * objects. Boot has to run first, because the accessors dereference what they find without a
 * check. The static session state is reset before a run and after it, so a test does not begin
 * with what an earlier one left there.
 */
#include "tests/services/ads/ad_layer_fixture.h"

#include "tests/platform/ui/ui_test_support.h"

#include "app/frame/persistent_frame.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"

namespace hub::adstest {

void AdLayerTest::Boot(platform::TestAdNetworkSettings ads,
                       const std::function<void(platform::TestAdScript&)>& script) {
  harness_.reset();  // one engine at a time
  TQ_StatsData::ResetSessionState();
  harness_ = std::make_unique<kvtest::Harness>(
      kvtest::HarnessOptions{.allServices = true, .ads = std::move(ads)});
  uitest::SetScreen(*harness_, 1080, 1920);
  if (script) script(Network().script());
  platform::SceneManager::Register("AdsBoot", [](platform::Scene&) { BuildPersistentFrame(); });
  // A failed ASSERT returns from Boot only, so the calling test would go on without its scene.
  ASSERT_TRUE(harness_->engine().LoadNow("AdsBoot"));
  harness_->StepFrames(4);
}

void AdLayerTest::TearDown() {
  harness_.reset();
  TQ_StatsData::ResetSessionState();
}

platform::TestAdNetwork& AdLayerTest::Network() {
  return *platform::TestAdNetwork::Find();
}
TQ_AdsManager& AdLayerTest::Manager() {
  return *TQ_AdsManager::instance;
}
Ads_Wrapper& AdLayerTest::Wrapper() {
  return *Ads_Wrapper::instance;
}
Ads_Interstitial& AdLayerTest::Interstitial() {
  return *Manager()._interstitial;
}
Ads_Rewarded& AdLayerTest::Rewarded() {
  return *Manager()._rewarded;
}
View_AdsBreak& AdLayerTest::Overlay() {
  return *View_AdsBreak::instance;
}

bool AdLayerTest::OverlayShown() {
  return Overlay()._view && Overlay()._view->activeSelf();
}

float AdLayerTest::GameTime() {
  return static_cast<float>(platform::Time::time());
}

std::function<void(AD_STATUS)> AdLayerTest::Recorder() {
  // The callback holds this, so it may only be called while the fixture lives.
  return [this](AD_STATUS status) { statuses.push_back(status); };
}

}  // namespace hub::adstest
