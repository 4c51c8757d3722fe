#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "tests/services/ads/ad_layer_fixture.h"

namespace hub::adstest {
namespace {

using platform::AdRequestKind;

class Pacing : public AdLayerTest {
 protected:
  void SetUp() override { Boot(); }

  // A paced request `at` seconds after the start of the cool-down.
  void RequestAt(float at) {
    harness().StepSeconds(at - (GameTime() - start_));
    Ads_Wrapper::ShowInterstitial();
  }
  // The ads started: the first loads stamped the cool-down.
  void Restart() {
    Wrapper().lastAdTime = GameTime();
    Wrapper().adCalled_counter = 0;
    start_ = GameTime();
  }

  float start_ = 0;
};

TEST_F(Pacing, TheStartStampsTheCoolDownSoOnlyTheThirdOfThreeEarlyRequestsShows) {
  ASSERT_TRUE(Manager().hasInitialized);
  ASSERT_NE(Interstitial()._interstitialAd, nullptr);
  EXPECT_NEAR(Wrapper().lastAdTime, GameTime(), 0.1f) << "LoadAds stamps the cool-down";
  Restart();
  RequestAt(10);
  RequestAt(20);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Wrapper().adCalled_counter, 2);
  RequestAt(30);
  EXPECT_EQ(Wrapper().adCalled_counter, 0);
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(logs().CountExact("Cooldown active (10.0s)"), 1) << logs().Dump();
  EXPECT_EQ(logs().CountExact("Cooldown active (20.0s)"), 1);
  EXPECT_EQ(logs().CountExact("AD Called Maxed Out"), 1);
  harness().StepSeconds(1.05);
  EXPECT_EQ(Network().fullScreenShown(), platform::AdUnitKind::Interstitial);
}

TEST_F(Pacing, ARequestTableOfCountsCoolDownsAndRemovedAds) {
  struct Row {
    float at;          // seconds since the cool-down started
    bool removed;      // the remove-ads flag
    bool shows;        // the overlay comes up
    int counterAfter;  // adCalled_counter after the request
    std::string line;  // a line it logs, if any
  };
  const std::vector<Row> rows = {
      {12.345f, false, false, 1, "Cooldown active (12.3s)"},
      {20, true, false, 1, ""},  // removed: not even counted
      {90, false, true, 2, ""},  // the cool-down has run out: it shows, the count is kept
      {1, false, true, 0, "AD Called Maxed Out"},  // so the next is forced, a second later
      {89.96f, false, false, 1, "Cooldown active (90.0s)"},  // compared as a float
  };
  Restart();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.at);
    Interstitial().CancelInvoke("ShowAd");
    Overlay().Hide();
    TQ_StatsData::SetAdRemoved(row.removed);
    logs().Clear();
    Wrapper().lastAdTime = GameTime() - row.at;
    Ads_Wrapper::ShowInterstitial();
    EXPECT_EQ(OverlayShown(), row.shows);
    EXPECT_EQ(Wrapper().adCalled_counter, row.counterAfter);
    if (!row.line.empty()) {
      EXPECT_EQ(logs().CountExact(row.line), 1) << logs().Dump();
    }
  }
}

TEST_F(Pacing, AForcedRequestWithNothingLoadedReloadsHalfASecondLaterAndResetsTheCount) {
  Interstitial().DestroyAd();
  Restart();
  const float stamp = Wrapper().lastAdTime;
  const int loads = Requests(AdRequestKind::LoadInterstitial);
  RequestAt(1);
  RequestAt(2);
  RequestAt(3);
  EXPECT_EQ(Wrapper().adCalled_counter, 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Wrapper().lastAdTime, stamp) << "nothing shown: the cool-down is not restarted";
  harness().StepSeconds(0.4);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads);
  harness().StepSeconds(0.2);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads + 1);
  EXPECT_FALSE(TQ_Global::AUTO_REMOVE_ADS);
}

}  // namespace
}  // namespace hub::adstest
