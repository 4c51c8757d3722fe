/*
 * Checks the interstitial and the banner one behaviour at a time, with the layer booted and its
 * first ads loaded. ShowInterstitial on the ad object skips the pacing: it puts up the overlay at
 * once and the ad a second later, and closing the ad hides the overlay and reloads half a second
 * after that. The tests step the clock around these delays and compare the network's request
 * counts, the captured log lines and the overlay.
 */
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "platform/core/game_object.h"
#include "services/ads/ads_banner.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"
#include "tests/services/ads/ad_layer_fixture.h"

namespace hub::adstest {
namespace {

using platform::AdRequestKind;
using platform::AdUnitKind;
using platform::TestAdViews;

class InterstitialShow : public AdLayerTest {
 protected:
  void SetUp() override { Boot(); }
  // With nothing on screen the optional is empty, which compares unequal to any kind, so this
  // gives false without a separate check.
  bool AdOnScreen() { return Network().fullScreenShown() == AdUnitKind::Interstitial; }
};

TEST_F(InterstitialShow, AdBreakComesFirstAndTheAdASecondLaterThenItsCloseReloads) {
  Interstitial().ShowInterstitial();
  EXPECT_TRUE(OverlayShown());
  EXPECT_EQ(Overlay()._text->text(), "Ad Break");
  EXPECT_FALSE(Overlay()._rewardUI->activeSelf());
  // The steps bracket the one-second delay: 0.9 is just short of it, and 0.9 + 0.15 = 1.05 just
  // past.
  harness().StepSeconds(0.9);
  EXPECT_FALSE(AdOnScreen());
  harness().StepSeconds(0.15);
  ASSERT_TRUE(AdOnScreen());
  // A stamp made at the request would lie about a second back and fail the tolerance.
  EXPECT_NEAR(Wrapper().lastAdTime, GameTime(), 0.05f) << "stamped at the show";
  harness().Step();
  EXPECT_TRUE(logs().Has("Ad full screen opened.")) << logs().Dump();
  EXPECT_TRUE(logs().Has("Ad impression recorded."));
  EXPECT_TRUE(logs().Has("Ad paid 3500 USD"));
  ASSERT_TRUE(harness().Tap(TestAdViews::kInterstitialName));
  harness().Step();
  EXPECT_TRUE(logs().Has("Ad clicked."));

  const int loads = Requests(AdRequestKind::LoadInterstitial);
  ASSERT_TRUE(harness().Tap(TestAdViews::kCloseButton));
  harness().Step();
  EXPECT_EQ(logs().CountExact("Ad full screen closed."), 1);
  EXPECT_FALSE(OverlayShown()) << "the overlay goes with the ad";
  // The reload is due half a second after the close: not yet at 0.45, done at 0.55.
  harness().StepSeconds(0.45);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads);
  harness().StepSeconds(0.1);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads + 1);
}

TEST_F(InterstitialShow, TwoRequestsWithinTheSecondPlayOneAd) {
  Interstitial().ShowInterstitial();
  harness().StepSeconds(0.5);
  Interstitial().ShowInterstitial();
  EXPECT_TRUE(OverlayShown());
  // This is 1.1 seconds after the first request but only 0.6 after the second. The ad being up
  // shows that the second request did not restart the delay.
  harness().StepSeconds(0.6);
  EXPECT_TRUE(AdOnScreen());
  ASSERT_TRUE(harness().Tap(TestAdViews::kCloseButton));
  // Long enough for a show left over from the second request to come up and be counted.
  harness().StepSeconds(1.0);
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 1);
  EXPECT_FALSE(logs().Has("The ad has been shown already.")) << "no second show was tried";
}

TEST_F(InterstitialShow, ACleanUpInTheDelayPlaysNothingStampsTheTimeAndLeavesAdBreakUntilTapped) {
  const float requested = GameTime();
  Interstitial().ShowInterstitial();
  // A value far in the past makes the later stamp visible, as only a new write can bring it near
  // the request time.
  Wrapper().lastAdTime = -500;
  // The clean-up drops the ad but not the pending ShowAd, which still runs a second after the
  // request, finds no ad and only stamps the time.
  Ads_Wrapper::CleanUp();
  EXPECT_EQ(Interstitial()._interstitialAd, nullptr);
  harness().StepSeconds(1.1);
  EXPECT_FALSE(Network().fullScreenShown().has_value());
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 0);
  EXPECT_NEAR(Wrapper().lastAdTime, requested + 1.0f, 0.02f) << "stamped by ShowAd";
  // The overlay is otherwise hidden by the ad's close, and here no ad opened, so it waits for the
  // player.
  harness().StepSeconds(5);
  EXPECT_TRUE(OverlayShown());
  ASSERT_TRUE(harness().Tap("YV_Managers/View_AdsBreak/View/Background"));
  EXPECT_FALSE(OverlayShown());
  // The back key does what the tap does.
  Overlay().Show("Ad Break", false);
  harness().engine().input().QueueKeyDown(platform::KeyCode::Escape);
  harness().Step();
  EXPECT_FALSE(OverlayShown());
}

TEST_F(InterstitialShow, AFailedOpenIsLoggedAndNeitherReloadsNorHidesAdBreak) {
  Network().script().interstitial.failToOpen = platform::AdError{5, "Ad failed to present"};
  const int loads = Requests(AdRequestKind::LoadInterstitial);
  Interstitial().ShowInterstitial();
  // Three seconds cover the show delay and the half second a reload would take after it, so an
  // unchanged load count means that none was scheduled.
  harness().StepSeconds(3);
  EXPECT_EQ(logs().CountExact("Ad failed to open full screen content: Ad failed to present"), 1)
      << logs().Dump();
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads);
  EXPECT_TRUE(OverlayShown());
  // The game must not stay frozen behind an ad that never opened.
  EXPECT_FALSE(harness().engine().covered());
}

// A game component: its updates and the application events it hears.
class Listener : public platform::Component {
 public:
  // Pause and focus events share one list, so a comparison checks their relative order and catches
  // repeats as well.
  std::vector<std::string> heard;
  int updates = 0;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

TEST_F(InterstitialShow, TheGameStandsStillUnderTheAdAndHearsThePauseOnceEachWay) {
  auto* game = platform::CreateGameObject("Game")->AddComponent<Listener>();
  bool delayed = false;
  // Due at 1.5 seconds, after the ad opens at about 1. It must wait out the 30 seconds under the
  // ad, then run within the half second stepped after the close, as about 1.05 + 0.5 passes 1.5.
  game->Invoke("Later", 1.5, [&delayed] { delayed = true; });
  harness().Step();
  Interstitial().ShowInterstitial();  // "Ad Break" runs in game time, before the cover
  harness().StepSeconds(1.05);
  ASSERT_TRUE(AdOnScreen());
  // Lets the cover take hold before the time and the update count are sampled.
  harness().Step();
  const float game_time = GameTime();
  const int updates = game->updates;
  harness().StepSeconds(30);
  EXPECT_EQ(GameTime(), game_time);
  EXPECT_EQ(game->updates, updates);
  EXPECT_FALSE(delayed);
  EXPECT_EQ(game->heard, (std::vector<std::string>{"blur", "pause"}));
  ASSERT_TRUE(harness().Tap(TestAdViews::kCloseButton));
  harness().Step();
  EXPECT_EQ(game->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  harness().StepSeconds(0.5);
  EXPECT_TRUE(delayed);
}

TEST_F(InterstitialShow, RemovedAdsHoldOnEveryPathButTheRewardedVideo) {
  RewardsManager::GrantResource(RESOURCE_TYPE::REMOVEAD, 1);
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  // The grant itself drops the loaded banner and interstitial; no frame is stepped before these
  // checks.
  EXPECT_EQ(Manager()._banner->_bannerView, nullptr);
  EXPECT_EQ(Interstitial()._interstitialAd, nullptr);
  EXPECT_EQ(Requests(AdRequestKind::DestroyInterstitial), 1);
  const std::vector<platform::AdRequestRecord> before = Network().requestLog();

  // Three requests would force a show if they were counted. The counter still at 0 below shows
  // that the removed flag is tested before the count.
  for (int i = 0; i < 3; ++i)
    Ads_Wrapper::ShowInterstitial();
  Interstitial().ShowInterstitial();  // as Ludo calls it, without the pacing
  Interstitial().LoadInterstitial();
  Manager()._banner->LoadAd();
  Ads_Wrapper::LoadAds();
  Ads_Wrapper::LoadAdFromGM();
  harness().StepSeconds(2);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Wrapper().adCalled_counter, 0);
  // Only records added after the grant are looked at, since the start had loaded a banner and an
  // interstitial.
  for (std::size_t i = before.size(); i < Network().requestLog().size(); ++i) {
    const AdRequestKind kind = Network().requestLog()[i].kind;
    EXPECT_NE(kind, AdRequestKind::LoadInterstitial);
    EXPECT_NE(kind, AdRequestKind::ShowInterstitial);
    EXPECT_NE(kind, AdRequestKind::LoadBanner);
    EXPECT_NE(kind, AdRequestKind::CreateBannerView);
  }
  EXPECT_GT(Requests(AdRequestKind::LoadRewarded), 1) << "LoadAds still loads the video";
}

TEST_F(InterstitialShow, TheBannerLoadsOnceAndItsEventsAreLogged) {
  EXPECT_TRUE(static_cast<const bool&>(Ads_Wrapper::IsBannerLoaded));
  EXPECT_TRUE(Network().bannerShown());
  // This line ends in an id that varies, so it is matched by its fixed part, unlike the exact
  // lines below.
  EXPECT_EQ(logs().Count("Banner view loaded an ad with response : test-banner-"), 1)
      << logs().Dump();
  for (const char* line : {"Creating banner view.", "Banner view created.", "Loading banner ad.",
                           "Banner view recorded an impression.", "Banner view paid 3500 USD."}) {
    EXPECT_EQ(logs().CountExact(line), 1) << line;
  }
  ASSERT_TRUE(harness().Tap(TestAdViews::kBannerName));
  harness().Step();
  EXPECT_EQ(logs().CountExact("Banner view was clicked."), 1);

  Ads_Banner& banner = *Manager()._banner;
  banner.HideAd();
  EXPECT_FALSE(Network().bannerShown());
  banner.ShowAd();
  EXPECT_TRUE(Network().bannerShown());
  banner.LogResponseInfo();
  EXPECT_EQ(logs().CountExact("Hiding banner view."), 1);
  EXPECT_EQ(logs().CountExact("Showing banner view."), 1);
  EXPECT_EQ(logs().Count("Banner view response info: test-banner-"), 1);

  // A destroy that throws is logged; the view is gone all the same.
  Network().script().banner.destroyThrows = true;
  banner.DestroyAd();
  EXPECT_EQ(banner._bannerView, nullptr);
  EXPECT_TRUE(logs().Has("Error destroying banner view: the test ad network failed"));
  // So the flag tells that a banner has loaded at some time, not that one exists now.
  EXPECT_TRUE(static_cast<const bool&>(Ads_Wrapper::IsBannerLoaded)) << "never cleared";
}

}  // namespace
}  // namespace hub::adstest
