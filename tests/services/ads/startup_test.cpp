/*
 * Follows the ad layer from boot to its first loads and checks what is requested, logged and held
 * when a step is refused or fails. The path runs from consent to network initialization to the
 * loads of the units, and a stop at one stage keeps the later ones from being requested. Boot
 * takes the start conditions and a function that edits the network's script. The AdLayerMissing
 * tests build their own harness to run without a layer or without a network, and the
 * AdsBreakOverlay tests cover the overlay's timing and coins.
 */
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"
#include "tests/services/ads/ad_layer_fixture.h"

namespace hub::adstest {
namespace {

using platform::AdError;
using platform::AdRequestKind;
using platform::TestAdConsent;
using platform::TestAdScript;

using AdStartup = AdLayerTest;

TEST_F(AdStartup, AllowedAtOnceTheNetworkStartsWithoutAskingAndLoadsEveryUnit) {
  Boot();
  EXPECT_EQ(Requests(AdRequestKind::UpdateConsentInfo), 0);
  EXPECT_EQ(Requests(AdRequestKind::SetiOSAppPause), 1);
  // The pause setting has to be the first request on the log, ahead of initialization.
  EXPECT_EQ(Network().requestLog().front().detail, "true");
  EXPECT_TRUE(Manager().hasInitialized);
  for (const char* line :
       {"Unsupported platform for ads.", "Ad flow started.", "Initializing the ad network.",
        "Adapter TestAdNetwork is Ready", "Ad network initialization complete.",
        "Loading interstitial ad...", "Loading rewarded ad..."}) {
    EXPECT_EQ(logs().CountExact(line), 1) << line << "\n" << logs().Dump();
  }
  // Linux is neither Android nor iOS: the Android ids serve.
  EXPECT_EQ(Ads_Data::_active->ID_Interstitial, Ads_Data::instance->_android.ID_Interstitial);
  // A later match overwrites an earlier one, so the flag speaks for the last rewarded load on the
  // log.
  bool asked_android = false;
  for (const platform::AdRequestRecord& record : Network().requestLog()) {
    if (record.kind == AdRequestKind::LoadRewarded) {
      asked_android = record.detail == Ads_Data::instance->_android.ID_Rewarded;
    }
  }
  EXPECT_TRUE(asked_android);
  EXPECT_NE(Rewarded()._rewardedAd, nullptr);
  EXPECT_NE(Interstitial()._interstitialAd, nullptr);
}

TEST_F(AdStartup, TheConsentFlowStartsTheNetworkOnlyWhenAdsMayBeRequested) {
  struct Case {
    const char* name;
    TestAdConsent consent;
    // Left empty where the row needs no change to the script.
    std::function<void(TestAdScript&)> script;
    const char* line;  // logged on the way, if any
    bool initialized;
  };
  const std::vector<Case> cases = {
      {"not required", TestAdConsent::Ask, [](TestAdScript& s) { s.consentRequired = false; },
       "Ad network initialization complete.", true},
      {"update error", TestAdConsent::Ask,
       [](TestAdScript& s) {
         s.consentUpdateError = AdError{2, "No network"};
       },
       "Consent info update failed: No network", false},
      {"form error", TestAdConsent::Ask,
       [](TestAdScript& s) {
         s.consentFormError = AdError{1, "The form could not load"};
       },
       "Consent form failed: The form could not load", false},
      {"refused before", TestAdConsent::Refused, {}, nullptr, false},
      {"no initialisation status", TestAdConsent::Given,
       [](TestAdScript& s) { s.initialization.reset(); },
       "Ad network initialization failed: no status was reported.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Boots anew for the row. The first row loads an interstitial, so the rows that expect none
    // depend on a request log that starts empty.
    Boot({{}, c.consent, true}, c.script);
    if (c.line != nullptr) {
      EXPECT_EQ(logs().CountExact(c.line), 1) << logs().Dump();
    }
    EXPECT_EQ(Manager().hasInitialized, c.initialized);
    EXPECT_FALSE(Network().consentFormShown());
    EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial) > 0, c.initialized);
  }
}

TEST_F(AdStartup, TheFormsAnswerDecidesAndALaterLoadAdsAsksTheConsentFlowNotTheNetwork) {
  Boot({{}, TestAdConsent::Ask, true});
  ASSERT_TRUE(Network().consentFormShown());
  EXPECT_FALSE(Manager().hasInitialized);
  // Before initialisation LoadAds goes through the consent flow: nothing is loaded.
  Ads_Wrapper::LoadAds();
  harness().StepFrames(2);
  EXPECT_EQ(Requests(AdRequestKind::Initialize), 0);
  // One update comes from the boot and one from LoadAds.
  EXPECT_EQ(Requests(AdRequestKind::UpdateConsentInfo), 2);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), 0);
  ASSERT_TRUE(harness().Tap(platform::TestAdViews::kConsentButton));
  harness().StepFrames(3);
  EXPECT_TRUE(Manager().hasInitialized);
  // The consent flow was entered twice, yet the single answer leads to one load, not two.
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), 1);
  // Afterwards LoadAds loads again and restarts the cool-down.
  Wrapper().lastAdTime = -500;
  Ads_Wrapper::LoadAds();
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), 2);
  EXPECT_NEAR(Wrapper().lastAdTime, GameTime(), 0.01f);
  // No frame has run since LoadAds, so its load is still under way and this one is turned away.
  Ads_Wrapper::LoadAdFromGM();
  EXPECT_EQ(logs().CountExact("Interstitial is already loading."), 1);
}

TEST_F(AdStartup, ARefusalLeavesEveryRequestUnansweredAndTheVideoNotReady) {
  Boot({{}, TestAdConsent::Ask, true});
  ASSERT_TRUE(harness().Tap(platform::TestAdViews::kRefuseButton));
  harness().StepFrames(3);
  EXPECT_FALSE(Manager().hasInitialized);
  EXPECT_EQ(Requests(AdRequestKind::Initialize), 0);
  // The caller is still answered: NOT_READY goes to it, and the reload attempted for it fails for
  // lack of initialization.
  Ads_Wrapper::ShowRewarded(Recorder());
  harness().Step();
  EXPECT_EQ(statuses, (std::vector<AD_STATUS>{AD_STATUS::NOT_READY}));
  EXPECT_EQ(logs().CountExact("Rewarded ad failed to load: The ad network is not initialized."), 1)
      << logs().Dump();
  Ads_Wrapper::ShowInterstitial();
  // Called on the component as well, so the result does not rest on the wrapper's own checks
  // alone.
  Interstitial().ShowInterstitial();
  harness().StepSeconds(2);
  EXPECT_FALSE(Network().fullScreenShown().has_value());
  EXPECT_FALSE(Network().bannerShown());
}

TEST_F(AdStartup, LoadFaultsAreLoggedAndNotRetried) {
  Boot({{}, TestAdConsent::Given, true}, [](TestAdScript& s) {
    // Two kinds of fault: an error for the interstitial and the banner, and an answer without an
    // ad for the video.
    s.interstitial.loads = {platform::TestAdLoad::Failed({0, "Internal error"})};
    s.rewarded.loads = {platform::TestAdLoad::Nothing()};
    s.banner.loads = {platform::TestAdLoad::Failed({3, "No fill"})};
  });
  EXPECT_EQ(logs().CountExact("Interstitial failed to load: Internal error"), 1) << logs().Dump();
  EXPECT_EQ(logs().CountExact("Rewarded load callback returned null ad."), 1);
  EXPECT_EQ(logs().CountExact("Banner view failed to load an ad with error : No fill"), 1);
  // Five seconds pass without a second request, so the counts stay at the one load made at boot.
  harness().StepSeconds(5);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), 1);
  EXPECT_EQ(Requests(AdRequestKind::LoadRewarded), 1);
  EXPECT_EQ(Requests(AdRequestKind::LoadBanner), 1);
  EXPECT_FALSE(static_cast<const bool&>(Ads_Wrapper::IsBannerLoaded));
  // A loading flag left set would block later loads; the LoadInterstitial call below depends on it
  // being cleared.
  EXPECT_FALSE(Interstitial()._isLoadingAd);
  EXPECT_FALSE(Rewarded()._isLoading);

  Network().script().interstitial.loads = {platform::TestAdLoad::Nothing()};
  Interstitial().LoadInterstitial();
  harness().Step();
  EXPECT_EQ(logs().CountExact("Unexpected: Ad load returned null."), 1);
}

TEST_F(AdStartup, AThrowingDestroyIsLoggedAndTheHeldAdIsDroppedBeforeTheNextLoad) {
  Boot();
  Network().script().interstitial.destroyThrows = true;
  Network().script().rewarded.destroyThrows = true;
  Interstitial().LoadInterstitial();
  Rewarded().LoadRewardedAd();
  // Checked before a frame runs: the reference is dropped although the destroy threw, and the new
  // ad arrives with the Step below.
  EXPECT_EQ(Interstitial()._interstitialAd, nullptr);
  EXPECT_EQ(Rewarded()._rewardedAd, nullptr);
  EXPECT_EQ(logs().CountExact("Error destroying ad: the test ad network failed to destroy the ad"),
            1)
      << logs().Dump();
  EXPECT_EQ(logs().CountExact(
                "Error destroying rewarded ad: the test ad network failed to destroy the ad"),
            1);
  harness().Step();
  EXPECT_NE(Interstitial()._interstitialAd, nullptr);
}

TEST_F(AdStartup, TheVolumeReachesTheNetwork) {
  Boot();
  Manager().SetVolume(0.25f);
  EXPECT_FLOAT_EQ(Network().appVolume(), 0.25f);
}

// Six calls and six warnings, one for each; ShowRewarded also answers its caller before it
// returns, as no frame is stepped here.
TEST(AdLayerMissing, EachCallWarnsAndARewardedRequestStillHearsNotReady) {
  kvtest::Harness harness;
  std::vector<AD_STATUS> heard;
  Ads_Wrapper::ShowRewarded([&heard](AD_STATUS status) { heard.push_back(status); });
  Ads_Wrapper::ShowInterstitial();
  EXPECT_FALSE(Ads_Wrapper::CheckLoaded());
  Ads_Wrapper::LoadAds();
  Ads_Wrapper::LoadAdFromGM();
  Ads_Wrapper::CleanUp();
  EXPECT_EQ(heard, (std::vector<AD_STATUS>{AD_STATUS::NOT_READY}));
  EXPECT_EQ(harness.logs().Count("No ad layer is present"), 6) << harness.logs().Dump();
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 6);
}

TEST(AdLayerMissing, WithoutANetworkTheLayerWarnsOnceAndStaysOff) {
  kvtest::Harness harness;  // no ad network installed
  platform::GameObject* layer = platform::CreateGameObject("AdsLayer");
  auto* manager = layer->AddComponent<TQ_AdsManager>();
  // Wired by hand, and before the first frame, because no scene sets the reference here.
  manager->_rewarded = layer->AddComponent<Ads_Rewarded>();
  layer->AddComponent<Ads_Wrapper>();
  harness.StepFrames(2);
  std::vector<AD_STATUS> heard;
  Ads_Wrapper::ShowRewarded([&heard](AD_STATUS status) { heard.push_back(status); });
  EXPECT_EQ(heard, (std::vector<AD_STATUS>{AD_STATUS::NOT_READY}));
  // Still one line after two frames and a request: the request is answered without a second
  // warning.
  EXPECT_EQ(harness.logs().Count("No ad network is installed: ads are off"), 1)
      << harness.logs().Dump();
}

class AdsBreakOverlay : public AdLayerTest {
 protected:
  void SetUp() override { Boot(); }
  // activeSelf reads the reward's own flag, whatever the state of its parents.
  bool RewardShown() { return Overlay()._rewardUI->activeSelf(); }
};

TEST_F(AdsBreakOverlay, ARewardIsGrantedAfterTheAdAndTheOverlayHidesHalfASecondLater) {
  const int coins = TQ_StatsData::Coins();
  Overlay().Show("Ad Break", true);
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(RewardShown());
  // The coins are added at once, but the hide waits: checks at 0.4 and 0.6 seconds bracket the
  // half second.
  Overlay().GrantReward();
  EXPECT_EQ(TQ_StatsData::Coins(), coins + TQ_Global::COINS_AD_BREAK);
  harness().StepSeconds(0.4);
  EXPECT_TRUE(OverlayShown());
  harness().StepSeconds(0.2);
  EXPECT_FALSE(OverlayShown());
  // Without a reward it hides at once and grants nothing.
  Overlay().Show("Ad Break", false);
  EXPECT_FALSE(RewardShown());
  Overlay().GrantReward();
  EXPECT_FALSE(OverlayShown());
  // The total still holds one COINS_AD_BREAK, from the first pass.
  EXPECT_EQ(TQ_StatsData::Coins(), coins + TQ_Global::COINS_AD_BREAK);
  EXPECT_NE(Overlay().sfx_coinching, nullptr);
}

TEST_F(AdsBreakOverlay, ACollapsingTextHidesAfterTwoSecondsUnlessHiddenFirst) {
  Overlay().ShowCollapsing("Thanks for watching");
  EXPECT_EQ(Overlay()._text->text(), "Thanks for watching");
  // Checks at 1.9 and then 2.1 seconds after the call bracket the two-second limit.
  harness().StepSeconds(1.9);
  EXPECT_TRUE(OverlayShown());
  harness().StepSeconds(0.2);
  EXPECT_FALSE(OverlayShown());
  // The hide scheduled here would fire after two seconds, inside the three stepped below, and
  // close the overlay opened by the later Show unless Hide cancels it.
  Overlay().ShowCollapsing("Again");
  Overlay().Hide();
  Overlay().Show("Ad Break", false);
  harness().StepSeconds(3);
  EXPECT_TRUE(OverlayShown()) << "Hide cancelled the scheduled hide";
}

}  // namespace
}  // namespace hub::adstest
