// The bonus popup on the manual clocks: the free card and its cooldown, the video cards through
// the test ad network, the windows' countdowns, and damaged stored moments.
#include "app/profile/tq_stats_data.h"
#include "carrom/common/constants.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/coin_flyer.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/menu/data_manager.h"
#include "carrom/shop/bonus_times.h"
#include "carrom/shop/reward_manager.h"
#include "carrom/shop/timer_master_controller.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_ad_views.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/tq_ads_manager.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

using platform::PlayerPrefs;
using platform::TestAdViews;

// Plays the bonus popup's rewards against two separate clocks: game time, which passes as the
// harness steps, and the wall clock, which a test can move by hours at once. A claim pays coins,
// sets the card's claimed flag and stores its moment as text; the timer controller measures the
// time since that moment, and setupRewardsView frees the cards whose window has run out. Tests
// read the outcome from the coin total, the flags, the buttons and the alert banner. OpenMenu has
// to come before OpenPopup and the accessors, because they all reach their objects through the
// menu.
class BonusTest : public CarromTest {
 protected:
  void OpenMenu() {
    Open(hub::CoreScene::MainMenu_Carrom);
    harness.StepSeconds(0.6);
  }
  void OpenPopup() {
    TapNamed("RewardButton");
    harness.StepSeconds(0.6);
  }
  static RewardManager& Rewards() { return *Menu().gameObject().GetComponent<RewardManager>(); }
  static TimerMasterController& Timer() { return Rewards().timerMasterController.Checked(); }
  static const RewardItem& Card(int index) {
    return Rewards().rewardItemsList[static_cast<std::size_t>(index)];
  }
  // Lists the offered cards in rising order, so a test can compare them with a literal list. The
  // button's own active flag is asked, not its parents', and a claimed card drops out when its
  // button is hidden or disabled.
  static std::vector<int> Interactable() {
    std::vector<int> cards;
    for (int i = 0; i < bonus::kCardCount; ++i) {
      const platform::Button& button = Card(i).collectBtn.Checked();
      if (button.gameObject().activeSelf() && button.interactable()) cards.push_back(i);
    }
    return cards;
  }
  static std::string Flag(int index) {
    return LocalStorage::getInstance().getRewardItemClaimed(index);
  }
  // An empty text stands for no banner on show, so a message left in the label from earlier is not
  // mistaken for a new one.
  static std::string Banner() {
    const GameInfoBanner& banner = Menu().alertBanner.Checked();
    return banner.isBannerShown ? banner.msgText.Checked().text() : "";
  }
  // A rewarded video ready on the test network.
  void VideoReady() {
    platform::TestAdNetwork::Find()->SetFill(true);
    // Fill is switched on before the load is asked for, as the request depends on it; the frames
    // after it let the answer arrive.
    hub::TQ_AdsManager::instance->_rewarded->LoadRewardedAd();
    harness.StepFrames(3);
  }
  void WatchToTheEnd() {
    // The extra tenth of a second carries the video past its end, so that the close button ends a
    // completed video and not a skipped one.
    harness.StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.1);
    ASSERT_TRUE(harness.Tap(TestAdViews::kCloseButton));
    harness.StepFrames(3);
  }
  // The wall clock set to a moment after a stored one (the local offset is 0), and the clocks
  // and texts brought up to it without a frame's time on top.
  void At(std::string_view key, double secondsLater) {
    const bonus::StoredMoment moment =
        bonus::DecodeText(PlayerPrefs::GetString(key), harness.wallClock());
    // A failed assertion leaves only this helper, with the clock unmoved; the calling test goes on
    // and fails in its own checks.
    ASSERT_EQ(moment.kind, bonus::StoredMoment::Kind::Moment);
    harness.wallClock().SetUnixMilliseconds(moment.localMilliseconds +
                                            static_cast<std::int64_t>(secondsLater * 1000));
    // Updating by hand instead of stepping keeps game time still, so a jump of hours on the wall
    // clock takes nothing off the claim cooldown.
    Timer().Update();
    Rewards().Update();
  }
};

TEST_F(BonusTest, TheFreeCardPaysCountsDownAndReturnsAfterThreeHoursPastItsCooldown) {
  OpenMenu();
  OpenPopup();
  EXPECT_TRUE(Menu().gameObject().GetComponent<RewardManager>()->isViewOpen);
  // The free card and the first video card are open. Video cards are offered one at a time, the
  // next only once the one before it is claimed.
  EXPECT_EQ(Interactable(), (std::vector<int>{0, 1})) << "never claimed";
  for (int i = 0; i < bonus::kCardCount; ++i) {
    EXPECT_EQ(Card(i).txtNumber.Checked().text(), std::to_string(i + 1));
    EXPECT_EQ(Card(i).txtCoinValue.Checked().text(), std::to_string(bonus::CardCoins(i)));
  }
  Snapshot("carrom_bonus_popup.png");
  const int before = hub::TQ_StatsData::Coins();
  Tap(&Card(0).collectBtn.Checked().gameObject());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 500);
  EXPECT_EQ(Flag(0), "1");
  EXPECT_EQ(PlayerPrefs::GetString("HOURLY_BONUS_TIME").front(), '-');
  // The cooldown starts at 250 seconds of game time; the tolerance allows for the frames the tap
  // itself takes.
  EXPECT_NEAR(PlayerPrefs::GetFloat("inapptimer"), 250.0f, 0.1f);
  EXPECT_EQ(platform::FindObjectsOfType<CoinFlyer>().size(), 20u);
  harness.StepSeconds(1.5);
  EXPECT_TRUE(platform::FindObjectsOfType<CoinFlyer>().empty()) << "the coins land and go";
  EXPECT_TRUE(Card(0).collectedBtn.Checked().activeSelf());

  // 2 h 59 min is 10740 seconds out of 10800, which leaves the 60 seconds shown. The stored moment
  // is not changed by this, so the next call to At also counts from the claim.
  At("HOURLY_BONUS_TIME", 2 * 3600 + 59 * 60);
  EXPECT_EQ(Card(0).txtCollected.Checked().text(), "00:01:00");
  // Claims are looked at again when the view is set up, so the call is needed before the flag says
  // anything about the new time.
  Rewards().setupRewardsView();
  EXPECT_EQ(Flag(0), "1") << "still claimed at 2 h 59 min";
  // The clock jumped 3 hours ahead while the cooldown (game time) still runs.
  At("HOURLY_BONUS_TIME", 3 * 3600);
  Rewards().setupRewardsView();
  // Exactly three hours is already enough to free the card. The cooldown is a second, separate
  // gate: only a few seconds of its 250 have passed, so the tap below is refused and pays nothing.
  EXPECT_EQ(Flag(0), "0");
  Tap(&Card(0).collectBtn.Checked().gameObject());
  EXPECT_EQ(Banner(), "Invalid Request Denied!");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 500);
  // A full 250 seconds outlasts whatever is left of the cooldown, and the same card then pays its
  // second 500.
  harness.StepSeconds(250);
  Tap(&Card(0).collectBtn.Checked().gameObject());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 1000);
}

TEST_F(BonusTest, VideoCardsPayOnlyACompletedVideo) {
  OpenMenu();
  OpenPopup();
  struct Case {
    const char* name;
    bool ready;
    bool skip;
    bool failToOpen;
    bool pays;
  };
  const int before = hub::TQ_StatsData::Coins();
  // The completed case has to stay last. It claims card 1 and moves the offer on to card 2, while
  // the three before it must leave both the coins and the offer as they were.
  for (const Case& c : {Case{"not ready at once", false, false, false, false},
                        Case{"closed early", true, true, false, false},
                        Case{"failed to open", true, false, true, false},
                        Case{"completed", true, false, false, true}}) {
    SCOPED_TRACE(c.name);
    harness.StepSeconds(3.1);  // the last banner gone
    if (c.ready) VideoReady();
    if (c.failToOpen) {
      platform::TestAdNetwork::Find()->script().rewarded.failToOpen =
          platform::AdError{5, "Ad failed to present"};
    }
    Rewards().rewardCardAction(1);
    harness.Step();
    // Only a video that really opened has a button to tap; in the other two cases the refusal has
    // come without one.
    if (c.ready && !c.failToOpen) {
      if (c.skip) {
        ASSERT_TRUE(harness.Tap(TestAdViews::kSkipButton));
        harness.StepFrames(3);
      } else {
        WatchToTheEnd();
      }
    }
    // The scripted failure would otherwise carry over and keep the next case's video from opening.
    platform::TestAdNetwork::Find()->script().rewarded.failToOpen.reset();
    // Whatever the outcome, the remembered card is cleared to -1, so a later answer has no card to
    // pay.
    EXPECT_EQ(Rewards().lastRewardClickedIndex, -1);
    if (c.pays) {
      EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 1000);
      EXPECT_EQ(Flag(1), "1");
      EXPECT_NE(PlayerPrefs::GetString("DAILY_BONUS_TIME", "0"), "0") << "the window started";
      EXPECT_EQ(Interactable(), (std::vector<int>{0, 2}));
    } else {
      EXPECT_EQ(hub::TQ_StatsData::Coins(), before);
      EXPECT_EQ(Banner(), "Please Watch Complete Video to Collect Reward");
      EXPECT_EQ(Interactable(), (std::vector<int>{0, 1})) << "the same card stays offered";
    }
  }
}

TEST_F(BonusTest, AFullCyclePaysEighteenThousandFiveHundredAndALateAnswerPaysOnce) {
  OpenMenu();
  OpenPopup();
  const int before = hub::TQ_StatsData::Coins();
  Tap(&Card(0).collectBtn.Checked().gameObject());
  for (int i = 1; i < bonus::kCardCount; ++i) {
    VideoReady();
    Rewards().rewardCardAction(i);
    harness.Step();
    if (i == 4) {
      // The popup is closed while the last video plays; its answer still pays, once.
      Rewards().hideRewardsView();
    }
    WatchToTheEnd();
  }
  // Card 0 brings 500 and card 1 brings 1000, so cards 2 to 4 add the other 17000. The five
  // seconds that follow give a second payment time to show up.
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 18500);
  harness.StepSeconds(5);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 18500);
  Rewards().onRewardedSuccess();
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 18500) << "no card remembered";
}

TEST_F(BonusTest, TheDailyWindowCountsDownAndFreesTheCardsAfterADay) {
  const std::int64_t now = bonus::LocalNowMilliseconds(harness.wallClock());
  // The window and the flags are written before the menu opens, so they are found as if left by an
  // earlier run. With cards 1 to 3 claimed, card 4 is the video card on offer.
  PlayerPrefs::SetString("DAILY_BONUS_TIME", bonus::EncodeLocalText(now - 23LL * 3600 * 1000));
  for (int i = 1; i < 4; ++i)
    LocalStorage::getInstance().setRewardItemClaimed("1", i);
  OpenMenu();
  OpenPopup();
  EXPECT_EQ(Interactable(), (std::vector<int>{0, 4}));
  // Pins the wall clock to exactly 23 hours after the stored moment, whatever opening the menu has
  // taken, so the text can be compared to the second.
  At("DAILY_BONUS_TIME", 23 * 3600);
  EXPECT_EQ(Rewards().dailyTimerText.Checked().text(), "Resets in 01:00:00");
  At("DAILY_BONUS_TIME", 24 * 3600);
  Rewards().setupRewardsView();
  // At 24 hours the claimed video cards are free together, and the offer starts again at card 1.
  EXPECT_EQ(Interactable(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Flag(3), "0");
}

TEST_F(BonusTest, ADamagedClaimMomentCountsAsNeverAndAStoredCooldownSurvivesARestart) {
  // This text does not decode to a moment. It has to be stored before the menu opens, because the
  // checks below look at what was read then.
  PlayerPrefs::SetString("HOURLY_BONUS_TIME", "12.5e3");
  PlayerPrefs::SetString("REWARD_ITEM1_CLAIMED", "1");
  PlayerPrefs::SetFloat("inapptimer", 120);
  OpenMenu();
  EXPECT_TRUE(harness.logs().Has("HOURLY_BONUS_TIME is damaged"));
  EXPECT_FALSE(Timer().hourlyBonusDate.has_value());
  EXPECT_EQ(Timer().checkHourlyBonusAvailable(), bonus::TIMESTAMP_STATUS::ZERO);
  // The flag is cleared by hand so that the tap below meets the cooldown alone.
  PlayerPrefs::SetString("REWARD_ITEM1_CLAIMED", "0");
  OpenPopup();
  const int before = hub::TQ_StatsData::Coins();
  Tap(&Card(0).collectBtn.Checked().gameObject());
  EXPECT_EQ(Banner(), "Invalid Request Denied!") << "the cooldown of the last run";
  // One second more than the 120 stored, so the cooldown is surely over.
  harness.StepSeconds(121);
  Tap(&Card(0).collectBtn.Checked().gameObject());
  EXPECT_EQ(hub::TQ_StatsData::Coins(), before + 500);
}

TEST_F(BonusTest, WithTheClocksOffTheSpansStayZeroAndEachVideoRestartsTheWindow) {
  OpenMenu();
  Timer().isTimeValid = false;
  OpenPopup();
  VideoReady();
  Rewards().rewardCardAction(1);
  harness.Step();
  WatchToTheEnd();
  const std::string first = PlayerPrefs::GetString("DAILY_BONUS_TIME");
  // Thirty hours would be well past the daily window, yet the span stays at zero while the clocks
  // are off.
  harness.wallClock().AdvanceSeconds(30 * 3600);
  harness.Step();
  EXPECT_EQ(LocalStorage::getInstance().dailyTimeSpan, 0);
  VideoReady();
  Rewards().rewardCardAction(2);
  harness.Step();
  WatchToTheEnd();
  EXPECT_NE(PlayerPrefs::GetString("DAILY_BONUS_TIME"), first);
  EXPECT_EQ(Flag(1), "1") << "the cards never come back";
}

}  // namespace
}  // namespace carrom::carromtest
