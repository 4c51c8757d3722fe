#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/tq_global.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ui/text.h"
#include "services/ads/ad_status.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"
#include "tests/support/harness.h"

namespace hub::adstest {

// The persistent frame with its ad layer over the test ad network, on a manual clock. Boot
// starts the run: the layer asks for consent and initialises as the settings and the script say.
class AdLayerTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Builds the frame and runs a few frames (consent, initialisation, the first loads). script
  // runs first, as the network's answers must be in place before the layer asks.
  void Boot(platform::TestAdNetworkSettings ads = {{}, platform::TestAdConsent::Given, true},
            const std::function<void(platform::TestAdScript&)>& script = {});

  kvtest::Harness& harness() { return *harness_; }
  kvtest::LogCapture& logs() { return harness_->logs(); }
  platform::TestAdNetwork& Network();
  TQ_AdsManager& Manager();
  Ads_Wrapper& Wrapper();
  Ads_Interstitial& Interstitial();
  Ads_Rewarded& Rewarded();
  View_AdsBreak& Overlay();
  bool OverlayShown();
  int Requests(platform::AdRequestKind kind) { return Network().Count(kind); }
  // The game time now, as the pacing reads it.
  static float GameTime();
  // The statuses the rewarded requests made through Request delivered, in order.
  std::function<void(AD_STATUS)> Recorder();
  std::vector<AD_STATUS> statuses;

 private:
  std::unique_ptr<kvtest::Harness> harness_;
};

}  // namespace hub::adstest
