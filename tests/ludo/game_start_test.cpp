// The start of a Ludo game and the ad layer: the interstitial asked for at every start without
// pacing, nothing once ads are removed, a start without an ad layer, the turn clock under a
// covering ad, and the start event.

#include <gtest/gtest.h>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "platform/ads/test_ad_network.h"
#include "platform/core/game_object.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"
#include "tests/ludo/ludo_fixture.h"

namespace ludo::ludotest {
namespace {

using platform::AdRequestKind;
using platform::AdUnitKind;
using Players = Ludo_NUMBER_OF_PLAYERS;

class LudoGameStartTest : public LudoTest {
 protected:
  // The ad layer's first loads (no fill) are answered before a test begins.
  void SetUp() override {
    LudoTest::SetUp();
    harness.StepSeconds(0.5);
  }

 public:
  static platform::TestAdNetwork& Network() { return *platform::TestAdNetwork::Find(); }
  static int Requests(AdRequestKind kind) { return Network().Count(kind); }
  static bool AdOnScreen() { return Network().fullScreenShown() == AdUnitKind::Interstitial; }
  static bool AdBreakShown() {
    const hub::View_AdsBreak* overlay = hub::View_AdsBreak::instance.Get();
    return overlay != nullptr && overlay->_view && overlay->_view->activeSelf();
  }
  // The network fills from now on, and the unit holds an ad.
  void FillAndLoad() {
    Network().SetFill(true);
    hub::TQ_AdsManager::instance->_interstitial->LoadInterstitial();
    harness.StepFrames(3);
    ASSERT_NE(hub::TQ_AdsManager::instance->_interstitial->_interstitialAd, nullptr);
  }
  static int StartEvents() {
    int count = 0;
    for (const PlovanSDK::AnalyticsEvent& event : PlovanSDK::AnalyticsModule::Instance().Queue())
      count += event.e == 104 ? 1 : 0;
    return count;
  }
  // Steps until the game has started (the end of its initialisation).
  void UntilStarted() {
    ASSERT_TRUE(StepUntil([] {
      const Ludo_GameManager* engine = Ludo_GameManager::instance.Get();
      return engine != nullptr && !engine->isGameStarting;
    }));
  }
};

TEST_F(LudoGameStartTest, EveryStartAsksForTheAdAtOnceAndTheClockStandsStillUnderIt) {
  FillAndLoad();
  Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
  Open(hub::CoreScene::Game_Ludo);
  UntilStarted();
  EXPECT_TRUE(AdBreakShown());
  EXPECT_EQ(StartEvents(), 1);
  harness.StepSeconds(1.05);
  ASSERT_TRUE(AdOnScreen());
  // Covered: no frame step runs, so the turn does not run out under the ad.
  const float left = Engine().playerManager->timeLeft;
  harness.StepSeconds(30);
  EXPECT_EQ(Engine().playerManager->timeLeft, left);
  EXPECT_EQ(SeatInTurn(), Ludo_TURN::PLAYER_4);
  ASSERT_TRUE(harness.Tap(platform::TestAdViews::kCloseButton));
  harness.StepSeconds(1);
  EXPECT_FALSE(AdOnScreen());
  EXPECT_LT(Engine().playerManager->timeLeft, left - 0.5f);
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 1);

  // A rematch asks again, whatever the pacing would say.
  hub::YV_SceneManager::instance->ReloadCurrentCoreScene();
  Settle();
  UntilStarted();
  harness.StepSeconds(1.05);
  EXPECT_TRUE(AdOnScreen());
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 2);
  EXPECT_EQ(StartEvents(), 2);
}

TEST_F(LudoGameStartTest, AStartWithNoAdReadyPlaysOnAndTheUnitReloads) {
  Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
  const int loads = Requests(AdRequestKind::LoadInterstitial);
  Open(hub::CoreScene::Game_Ludo);
  UntilStarted();
  EXPECT_FALSE(AdBreakShown());
  harness.StepSeconds(1);
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads + 1);
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 0);
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_ROLL);
}

class LudoAdsRemovedTest : public LudoGameStartTest {
 public:
  void BeforeBoot() override { hub::TQ_StatsData::SetAdRemoved(true); }
};

TEST_F(LudoAdsRemovedTest, AFreshRunWithAdsRemovedLoadsAndShowsNoAdAtAnyStart) {
  Network().SetFill(true);
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
    Open(hub::CoreScene::Game_Ludo);
    UntilStarted();
    harness.StepSeconds(2);
    EXPECT_FALSE(AdBreakShown());
    Open(hub::CoreScene::MainMenu_Ludo);
  }
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), 0);
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 0);
  EXPECT_EQ(StartEvents(), 2) << "the start event still goes";
}

TEST_F(LudoGameStartTest, AfterAdsAreRemovedMidRunNoStartLoadsOrShowsOne) {
  FillAndLoad();
  // What the store does once remove-ads is bought.
  hub::TQ_StatsData::SetAdRemoved(true);
  hub::Ads_Wrapper::CleanUp();
  const int loads = Requests(AdRequestKind::LoadInterstitial);
  for (int game = 0; game < 2; ++game) {
    Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
    Open(hub::CoreScene::Game_Ludo);
    UntilStarted();
    harness.StepSeconds(2);
    EXPECT_FALSE(AdBreakShown());
    EXPECT_FALSE(AdOnScreen());
  }
  EXPECT_EQ(Requests(AdRequestKind::LoadInterstitial), loads);
  EXPECT_EQ(Requests(AdRequestKind::ShowInterstitial), 0);
}

TEST_F(LudoGameStartTest, WithoutAnAdLayerTheGameStillStartsAndSendsItsEvent) {
  platform::Destroy(hub::TQ_AdsManager::instance.Get());
  harness.Step();
  ASSERT_EQ(hub::TQ_AdsManager::instance.Get(), nullptr);
  StartGame(Players::TWO_PLAYER);
  EXPECT_EQ(harness.logs().Count("Ludo game start: no interstitial unit"), 1);
  EXPECT_EQ(StartEvents(), 1);
  TapManualDice(6);
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Phase(), TurnPhase::AWAITING_PEG);
}

}  // namespace
}  // namespace ludo::ludotest
