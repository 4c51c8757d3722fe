/*
 * Plays one long session through the app's own scenes, from the consent form to removed ads. SetUp
 * leaves the app on the splash with the form still open, and the test then goes on by taps and
 * steps of the clock. Its parts build on each other: the loaded ads, the request count and the
 * cool-down carry over, so a game start added or moved shifts the point where the interstitial
 * comes. For the snapshots only the result of the write is checked, not the picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/rewards/rewards_manager.h"
#include "app/startup/yv_init_manager.h"
#include "platform/ads/test_ad_network.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/headless/snapshot.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "services/ads/view_ads_break.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/stats/stats_manager.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace hub {
namespace {

using platform::AdRequestKind;
using platform::AdUnitKind;
using platform::TestAdViews;

// The whole app from its first scene, as a returning player starts it, over the test ad network
// that asks for consent.
class AdsFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(harness, 1080, 1920);
    harness.wallClock().SetUtc(2026, 3, 18, 12);
    InstallHub();
    YV_InitManager::ResetRunState();
    platform::PlayerPrefs::SetInt(YV_InitManager::FIRST_RUN_KEY, 1);
    YV_InitManager::WriteFirstRunSettings();
    ASSERT_TRUE(harness.engine().LoadNow("Splash"));
    harness.StepFrames(3);
  }
  void TearDown() override { TQ_StatsData::ResetSessionState(); }

  platform::TestAdNetwork& Network() { return *platform::TestAdNetwork::Find(); }
  std::string ActiveScene() const { return platform::SceneManager::GetActiveScene()->name(); }

  void Settle() {
    harness.Step();
    // The limit of 600 steps ends the wait if a load hangs. Settle reports nothing itself, so
    // callers check the active scene.
    for (int i = 0; i < 600 && YV_SceneManager::instance->IsBusy(); ++i)
      harness.Step();
    harness.Step();
  }
  void Open(CoreScene scene) {
    YV_SceneManager::instance->LoadCoreScene(scene);
    Settle();
  }
  void StartEasy() {
    TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));
    // A start from inside a game goes back through the menu, so the game scene is entered anew and
    // makes its paced request again.
    if (ActiveScene() == "Game") Open(CoreScene::MainMenu);
    Open(CoreScene::Game);
    ASSERT_EQ(ActiveScene(), "Game");
  }
  platform::Rect ScreenRectOf(const std::string& path) {
    // Layout runs first, or the rectangle could still be that of an earlier frame. A missing
    // object fails the test but yields an empty rectangle, so no null is dereferenced.
    platform::UiSystem::Get().LayoutNow();
    const platform::GameObject* object = platform::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object == nullptr ? platform::Rect{}
                             : object->transformAs<platform::RectTransform>().WorldRect();
  }
  void Snapshot(const std::string& name) {
    const std::filesystem::path folder = KV_ADS_SNAPSHOT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::RenderSnapshotPng(harness.engine(), (folder / (name + ".png")).string(),
                                            1080, 1920));
  }

  kvtest::Harness harness{
      kvtest::HarnessOptions{.allServices = true, .ads = {{}, platform::TestAdConsent::Ask, true}}};
};

TEST_F(AdsFlow, ConsentTheBannerUnderTheHubAPacedInterstitialAVideoAndThenRemovedAds) {
  // The consent form over the splash.
  ASSERT_TRUE(Network().consentFormShown());
  EXPECT_FALSE(Network().initialized());
  Snapshot("consent_form");
  ASSERT_TRUE(harness.Tap(TestAdViews::kConsentButton));
  harness.StepSeconds(2.5);
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  ASSERT_TRUE(static_cast<const bool&>(Ads_Wrapper::IsBannerLoaded));
  ASSERT_TRUE(Network().bannerShown());
  harness.StepFrames(2);
  // The hub's bottom bar stands just above the banner.
  const platform::Rect banner = ScreenRectOf(TestAdViews::kBannerName);
  const platform::Rect bar = ScreenRectOf("HubCanvas/Frame/BottomBar");
  EXPECT_NEAR(banner.y, 0, 0.5);
  EXPECT_NEAR(banner.height, 180, 0.5);
  // The banner spans 0 to 180, so the bar's lower edge must lie at about 180.
  EXPECT_NEAR(bar.y, banner.yMax(), 1.0);
  Snapshot("banner_under_the_hub");

  // Easy starts: the first two inside the cool-down, the third forced.
  StartEasy();
  StartEasy();
  EXPECT_EQ(Network().Count(AdRequestKind::ShowInterstitial), 0);
  EXPECT_EQ(harness.logs().Count("Cooldown active ("), 2) << harness.logs().Dump();
  StartEasy();
  // Half a second is inside the one-second delay between the overlay and the ad. The 0.6 stepped
  // further down makes 1.1, just past it.
  harness.StepSeconds(0.5);
  EXPECT_TRUE(View_AdsBreak::instance->_view->activeSelf());
  Snapshot("ad_break");
  harness.StepSeconds(0.6);
  ASSERT_EQ(Network().fullScreenShown(), AdUnitKind::Interstitial);
  // One more step under the ad before the clock is read, so the values compared below are taken
  // with the game already stopped.
  harness.Step();
  // The game's clock stands still under the ad.
  const float session = StatsManager::instance->session.timeSpent;
  const std::string clock = YV_SubBar::instance->_text_Time->text();
  harness.StepSeconds(12);
  EXPECT_EQ(StatsManager::instance->session.timeSpent, session);
  EXPECT_EQ(YV_SubBar::instance->_text_Time->text(), clock);
  Snapshot("interstitial");
  ASSERT_TRUE(harness.Tap(TestAdViews::kCloseButton));
  harness.StepSeconds(1);
  EXPECT_FALSE(Network().fullScreenShown().has_value());
  EXPECT_FALSE(View_AdsBreak::instance->_view->activeSelf());
  EXPECT_GT(StatsManager::instance->session.timeSpent, session);
  // One second was stepped since the close, so the clock gains about 1. Had the 12 seconds under
  // the ad counted, the gain would be about 13.
  EXPECT_LT(StatsManager::instance->session.timeSpent, session + 1.5f);
  EXPECT_EQ(Network().Count(AdRequestKind::ShowInterstitial), 1);

  // An empty booster refilled by a watched video.
  TQ_StatsData::SetBooster_Hint(0);
  // This start makes a paced request too. It falls in the cool-down stamped by the interstitial
  // just shown, with the count back at 0, so no ad break gets in the way of the video.
  StartEasy();
  ASSERT_TRUE(Ads_Wrapper::CheckLoaded());
  ASSERT_TRUE(harness.Tap("GameCanvas/Frame/BoosterBar/Hint/Button"));
  harness.StepSeconds(2);
  ASSERT_EQ(Network().fullScreenShown(), AdUnitKind::Rewarded);
  Snapshot("video");
  harness.StepSeconds(3.2);
  ASSERT_TRUE(harness.Tap(TestAdViews::kCloseButton));
  harness.StepFrames(3);
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 2);

  // After remove-ads, no interstitial is asked for on any path.
  RewardsManager::GrantResource(RESOURCE_TYPE::REMOVEAD, 1);
  harness.Step();
  EXPECT_FALSE(Network().bannerShown());
  // The size is taken after the grant, so the loop below passes over the interstitial requests
  // made earlier in the session.
  const std::size_t granted = Network().requestLog().size();
  // Four starts are one more than the three that forced a show above, so a count that still ran
  // would be caught.
  for (int i = 0; i < 4; ++i)
    StartEasy();
  TQ_AdsManager::instance->_interstitial->ShowInterstitial();  // as a Ludo game start does
  // Two seconds outlast the one-second show delay, so a show still pending would reach the log
  // before it is read.
  harness.StepSeconds(2);
  for (std::size_t i = granted; i < Network().requestLog().size(); ++i) {
    EXPECT_NE(Network().requestLog()[i].kind, AdRequestKind::ShowInterstitial);
    EXPECT_NE(Network().requestLog()[i].kind, AdRequestKind::LoadInterstitial);
  }
  // The screens take the room back.
  Open(CoreScene::MainMenu);
  // With the banner gone the bar's lower edge is back at 0 instead of 180.
  EXPECT_NEAR(ScreenRectOf("HubCanvas/Frame/BottomBar").y, 0, 1.0);
}

}  // namespace
}  // namespace hub
