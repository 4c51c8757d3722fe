/*
 * Sends rewarded-video requests through Ads_Wrapper to a scripted test network and checks the
 * status the caller hears, the log and the number of load requests. A test sets the network's
 * script, makes the request, steps the harness and taps the ad's buttons, because a shown ad
 * reports back as frames run. Results gather in the fixture's statuses through Recorder(), so a
 * test that makes several requests has to clear or count them. SetUp boots the ad layer, and the
 * tests start from the video which that loads.
 */
#include <vector>

#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "tests/services/ads/ad_layer_fixture.h"

namespace hub::adstest {
namespace {

using platform::AdRequestKind;
using platform::AdUnitKind;
using platform::TestAdViews;

class RewardedVideo : public AdLayerTest {
 protected:
  void SetUp() override { Boot(); }

  bool ToastShown(const std::string& text) {
    for (const TQ_Toast* toast : platform::FindObjectsOfType<TQ_Toast>()) {
      if (toast->_text && toast->_text->text() == text) return true;
    }
    return false;
  }
};

// The rows share one boot and run in order: a row starts with the video that the row before it
// caused to be loaded, which the CheckLoaded assertion confirms.
TEST_F(RewardedVideo, EachRequestEndsInExactlyOneStatus) {
  struct Case {
    const char* name;
    bool rewardAfterClose;
    bool skip;
    std::optional<platform::AdError> failToOpen;
    std::vector<AD_STATUS> expected;
    bool reloads;
  };
  const std::vector<Case> cases = {
      {"earned then closed", false, false, {}, {AD_STATUS::COMPLETED}, true},
      {"closed then earned", true, false, {}, {AD_STATUS::CLOSED}, true},
      {"closed early", false, true, {}, {AD_STATUS::CLOSED}, true},
      {"failed to open",
       false,
       false,
       platform::AdError{5, "Ad failed to present"},
       {AD_STATUS::FAILED},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Ads_Wrapper::CheckLoaded());
    Network().script().rewardAfterClose = c.rewardAfterClose;
    Network().script().rewarded.failToOpen = c.failToOpen;
    statuses.clear();
    Ads_Wrapper::ShowRewarded(Recorder());
    harness().Step();
    if (!c.failToOpen) {
      ASSERT_EQ(Network().fullScreenShown(), AdUnitKind::Rewarded);
      if (c.skip) {
        ASSERT_TRUE(harness().Tap(TestAdViews::kSkipButton));
      } else {
        harness().StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.1);
        ASSERT_TRUE(harness().Tap(TestAdViews::kCloseButton));
      }
    }
    // Counted after the ad has ended or failed, so the reload must be requested within the three
    // frames that follow.
    const int loads = Requests(AdRequestKind::LoadRewarded);
    harness().StepFrames(3);
    EXPECT_EQ(statuses, c.expected);
    EXPECT_EQ(Requests(AdRequestKind::LoadRewarded), loads + (c.reloads ? 1 : 0));
    EXPECT_EQ(Rewarded().statusCallback, nullptr);
    if (!c.reloads) {
      // The next case needs a video again.
      Network().script().rewarded.failToOpen.reset();
      Rewarded().LoadRewardedAd();
      harness().Step();
    }
  }
  // Rows one and two earn a reward, the skipped and the failed one do not: 1 + 1 + 0 + 0 = 2. The
  // second row's reward is granted although its caller heard CLOSED.
  EXPECT_EQ(logs().Count("Reward granted: 1 Reward"), 2);
}

TEST_F(RewardedVideo, TheEarnedRewardRestartsTheInterstitialCoolDown) {
  // A negative start value lets the later check tell a fresh stamp from the old one.
  Wrapper().lastAdTime = -500;
  Ads_Wrapper::ShowRewarded(Recorder());
  // The close button is not tapped: COMPLETED arrives with the reward while the ad is still open.
  harness().StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.2);
  ASSERT_EQ(statuses, (std::vector<AD_STATUS>{AD_STATUS::COMPLETED}));
  EXPECT_GT(Wrapper().lastAdTime, 0) << "stamped when the reward arrived";
}

TEST_F(RewardedVideo, NotReadyAnswersAtOnceToastsAndReloadsWithOrWithoutACallback) {
  // Dropping the loaded ad and turning fill off keeps the layer without a video, even after the
  // reload it asks for.
  Rewarded().DestroyAd();
  Network().SetFill(false);
  Ads_Wrapper::ShowRewarded(Recorder());
  EXPECT_EQ(statuses, (std::vector<AD_STATUS>{AD_STATUS::NOT_READY})) << "inside the request";
  EXPECT_TRUE(ToastShown("Video Ad not ready"));
  EXPECT_EQ(logs().CountExact("Rewarded ad not ready."), 1);
  harness().Step();
  EXPECT_EQ(logs().CountExact("Rewarded ad failed to load: No fill"), 1) << logs().Dump();

  // The first reload has ended by now; a load still running would turn the second one away.
  const int loads = Requests(AdRequestKind::LoadRewarded);
  Ads_Wrapper::ShowRewarded({});
  EXPECT_EQ(statuses.size(), 1u);
  EXPECT_EQ(Requests(AdRequestKind::LoadRewarded), loads + 1);
  EXPECT_EQ(logs().CountExact("Rewarded ad not ready."), 2);
}

TEST_F(RewardedVideo, CheckLoadedDuringALoadSaysNoAndLoadsNothingMore) {
  Rewarded().LoadRewardedAd();
  const int loads = Requests(AdRequestKind::LoadRewarded);
  EXPECT_FALSE(Ads_Wrapper::CheckLoaded());
  EXPECT_EQ(logs().CountExact("Already loading rewarded ad."), 1);
  EXPECT_EQ(Requests(AdRequestKind::LoadRewarded), loads);
  harness().Step();
  EXPECT_TRUE(Ads_Wrapper::CheckLoaded());
}

TEST_F(RewardedVideo, ANewRequestReplacesAHeldCallerWithoutAnsweringIt) {
  std::vector<AD_STATUS> earlier;
  // Stands in for a caller still waiting from an earlier request.
  Rewarded().statusCallback = [&earlier](AD_STATUS status) { earlier.push_back(status); };
  Ads_Wrapper::ShowRewarded(Recorder());
  harness().StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.2);
  ASSERT_TRUE(harness().Tap(TestAdViews::kCloseButton));
  harness().StepFrames(2);
  EXPECT_EQ(statuses, (std::vector<AD_STATUS>{AD_STATUS::COMPLETED}));
  EXPECT_TRUE(earlier.empty());
}

TEST_F(RewardedVideo, ARewardedEventLogLineForEachEvent) {
  // The empty callback shows that event logging does not depend on a waiting caller.
  Ads_Wrapper::ShowRewarded({});
  harness().Step();
  ASSERT_TRUE(harness().Tap(TestAdViews::kVideoName));
  harness().Step();
  for (const char* line : {"Rewarded ad fullscreen opened.", "Rewarded ad impression recorded.",
                           "Rewarded ad paid: 3500 USD", "Rewarded ad clicked."}) {
    EXPECT_EQ(logs().CountExact(line), 1) << line << "\n" << logs().Dump();
  }
  Rewarded().LogResponseInfo();
  EXPECT_EQ(logs().Count("Rewarded ad response info: test-rewarded-"), 1);
}

}  // namespace
}  // namespace hub::adstest
