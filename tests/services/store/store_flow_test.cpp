// Remove-ads bought from the me-menu, in the whole app from its first scene, over the test ad
// network and the test store, as a returning player does it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/launch/app_main.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/startup/yv_init_manager.h"
#include "app/ui_services/loading_views.h"
#include "platform/ads/test_ad_network.h"
#include "platform/billing/test_store.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "services/ads/ads_interstitial.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "sudoku/levels/difficulty.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/harness.h"

namespace hub::storetest {
namespace {

using platform::AdRequestKind;
using platform::TestAdViews;
using platform::TestStoreViews;

// Drives the whole app through taps and frames. The data folder belongs to the fixture and not to
// a run, so a test can call Start again and see what a restart makes of the saved data.
class StoreFlow : public ::testing::Test {
 protected:
  void SetUp() override { Start(/*firstRun=*/true); }
  void TearDown() override {
    harness_.reset();
    TQ_StatsData::ResetSessionState();
  }

  // A run of the game on the kept data folder, settled on the hub.
  void Start(bool firstRun) {
    harness_.reset();
    TQ_StatsData::ResetSessionState();
    harness_ = std::make_unique<kvtest::Harness>(
        kvtest::HarnessOptions{.allServices = true,
                               .dataDir = data_.path(),
                               .ads = {{}, platform::TestAdConsent::Given, true}});
    uitest::SetScreen(harness(), 1080, 1920);
    harness().wallClock().SetUtc(2026, 3, 18, 12);
    InstallHub();
    // This state is static and would otherwise carry over from the previous run in the same
    // process.
    YV_InitManager::ResetRunState();
    // Written before the first scene loads, so start-up already finds these settings. A later run
    // skips this and reads what the earlier one left in the folder.
    if (firstRun) {
      platform::PlayerPrefs::SetInt(YV_InitManager::FIRST_RUN_KEY, 1);
      YV_InitManager::WriteFirstRunSettings();
    }
    ASSERT_TRUE(harness().engine().LoadNow("Splash"));
    harness().StepSeconds(2.5);
    Settle();
    ASSERT_EQ(ActiveScene(), "MainMenu");
  }

  kvtest::Harness& harness() { return *harness_; }
  platform::TestAdNetwork& Network() { return *platform::TestAdNetwork::Find(); }
  platform::TestStore& Store() { return *platform::TestStore::Find(); }
  static std::string ActiveScene() { return platform::SceneManager::GetActiveScene()->name(); }

  // The first step lets a requested scene change begin, the loop waits while the scene manager is
  // busy, and the last step gives the new scene a frame. The limit of 600 steps keeps a stuck
  // change from hanging the test; reaching it raises no failure here, so the scene itself has to
  // be checked afterwards, as Start does.
  void Settle() {
    harness().Step();
    for (int i = 0; i < 600 && YV_SceneManager::instance->IsBusy(); ++i)
      harness().Step();
    harness().Step();
  }
  void Open(CoreScene scene) {
    YV_SceneManager::instance->LoadCoreScene(scene);
    Settle();
  }
  // A missing object and a hidden one both count as not shown.
  static bool Shown(const std::string& name) {
    const platform::GameObject* element = platform::GameObject::Find(name);
    return element != nullptr && element->activeInHierarchy();
  }
  static platform::Rect ScreenRectOf(const std::string& path) {
    // Layout is brought up to date first, since an object moved or resized in this frame could
    // otherwise still report its old rectangle.
    platform::UiSystem::Get().LayoutNow();
    const platform::GameObject* object = platform::GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    // The expectation above records the failure but does not stop, so a missing object yields an
    // empty rectangle and is never dereferenced.
    return object == nullptr ? platform::Rect{}
                             : object->transformAs<platform::RectTransform>().WorldRect();
  }
  // The me page, and the remove-ads row tapped: the loading overlay, then the store's panel.
  void BuyRemoveAdsFromTheMeMenu() {
    ASSERT_TRUE(harness().Tap("MeTab"));
    harness().StepSeconds(0.3);
    ASSERT_TRUE(Shown("RemoveAdsRow"));
    ASSERT_TRUE(harness().Tap("RemoveAdsRow"));
    const View_JustLoading* loading = View_JustLoading::instance.Get();
    // Checked before any further step: the overlay has to be up as soon as the tap is handled,
    // while the store's panel is given two more frames.
    ASSERT_TRUE(loading != nullptr && loading->_view->activeSelf());
    EXPECT_EQ(loading->_text->text(), "Loading..");
    harness().StepFrames(2);
    ASSERT_TRUE(Store().panelShown());
  }
  // Counts loads as well as shows, so an interstitial fetched in the background but never
  // displayed is noticed too. The argument is the log's size noted earlier: with 12 entries noted,
  // counting starts at index 12, the first request made after that.
  int InterstitialRequestsSince(std::size_t first) {
    int requests = 0;
    for (std::size_t i = first; i < Network().requestLog().size(); ++i) {
      const AdRequestKind kind = Network().requestLog()[i].kind;
      requests +=
          kind == AdRequestKind::ShowInterstitial || kind == AdRequestKind::LoadInterstitial;
    }
    return requests;
  }

  // Declared before the harness and so destroyed after it, which keeps the folder in place while
  // the engine shuts down.
  kvtest::TempDir data_;
  std::unique_ptr<kvtest::Harness> harness_;
};

// Follows one purchase through its effects in turn: the banner and the menu row go, the layout
// closes up, interstitial requests stop while rewarded videos go on, and a restart on the same
// folder keeps it so.
TEST_F(StoreFlow, RemoveAdsBoughtTakesTheBannerAndInterstitialsAwayForGood) {
  ASSERT_TRUE(Network().bannerShown());
  const float banner_top = ScreenRectOf(TestAdViews::kBannerName).yMax();
  // With the banner up, the bottom bar rests on its top edge. This is the starting point for the
  // later check that the bar drops to 0.
  EXPECT_NEAR(ScreenRectOf("HubCanvas/Frame/BottomBar").y, banner_top, 1.0);
  EXPECT_EQ(Store().Count(platform::StoreRequestKind::FetchProducts), 1) << "priced at start";

  BuyRemoveAdsFromTheMeMenu();
  ASSERT_TRUE(harness().Tap(TestStoreViews::kBuyButton));
  harness().StepSeconds(0.5);
  EXPECT_EQ(harness().logs().Count("Granted 1 REMOVEAD"), 2)
      << "the store front's grant and the me-menu's own";
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_FALSE(Shown("RemoveAdsRow"));
  EXPECT_FALSE(Network().bannerShown());
  EXPECT_GE(Network().Count(AdRequestKind::DestroyBanner), 1);
  // An order left unconfirmed could be delivered again at the next start. This check pairs with
  // the one at the end, which expects no grant after the restart.
  EXPECT_TRUE(Store().unconfirmedOrders().empty());
  // The screens take the room back at once.
  EXPECT_NEAR(ScreenRectOf("HubCanvas/Frame/BottomBar").y, 0, 1.0);
  ASSERT_EQ(ActiveScene(), "MainMenu");

  // No interstitial is asked for on any path; videos still play.
  const std::size_t bought = Network().requestLog().size();
  // Each pass enters a game and returns to the hub, so four passes make eight scene changes, any
  // of which might ask for an interstitial. The difficulty is set anew before each game.
  for (int i = 0; i < 4; ++i) {
    TQ_StatsData::SetDifficultySelected(static_cast<int>(Difficulty::Easy));
    Open(CoreScene::Game);
    Open(CoreScene::MainMenu);
  }
  // Called on the interstitial object itself, then through the wrapper below, so that both ways in
  // are shown to make no request.
  TQ_AdsManager::instance->_interstitial->ShowInterstitial();  // as a Ludo game start does
  Ads_Wrapper::ShowInterstitial();
  harness().StepSeconds(2);
  EXPECT_EQ(InterstitialRequestsSince(bought), 0);
  // A video has to be ready before one is asked for; otherwise the check below could fail for a
  // reason unrelated to the purchase.
  ASSERT_TRUE(Ads_Wrapper::CheckLoaded());
  Ads_Wrapper::ShowRewarded({});
  harness().StepFrames(3);
  EXPECT_EQ(Network().fullScreenShown(), platform::AdUnitKind::Rewarded);

  // The next start shows neither the banner nor the row.
  Start(/*firstRun=*/false);
  // The session state was reset and the engine replaced, so the flag can only have come from the
  // kept data folder.
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  // The ad network and the log belong to the new run, so these counts start from zero and the
  // first run's banner is not among them.
  EXPECT_EQ(Network().Count(AdRequestKind::CreateBannerView), 0);
  EXPECT_FALSE(Network().bannerShown());
  ASSERT_TRUE(harness().Tap("MeTab"));
  harness().StepSeconds(0.3);
  EXPECT_TRUE(Shown("MePanel"));
  EXPECT_FALSE(Shown("RemoveAdsRow"));
  EXPECT_EQ(harness().logs().Count("Granted"), 0) << "nothing was left to deliver again";
}

// Takes the same path as the purchase up to the store's panel, then checks that the flag, the row
// and the banner are as they were before the tap.
TEST_F(StoreFlow, ACancelledPurchaseChangesNothing) {
  BuyRemoveAdsFromTheMeMenu();
  ASSERT_TRUE(harness().Tap(TestStoreViews::kCancelButton));
  harness().StepSeconds(0.5);
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  EXPECT_TRUE(Shown("RemoveAdsRow"));
  EXPECT_TRUE(Network().bannerShown());
  // The helper saw the overlay active after the tap, so this shows that the cancel path takes it
  // down as well.
  EXPECT_FALSE(View_JustLoading::instance->_view->activeSelf());
  EXPECT_FALSE(harness().logs().Has("Granted"));
  // A banner destroyed and created again would still pass the check that it is shown, so the
  // request count is checked too.
  EXPECT_EQ(Network().Count(AdRequestKind::DestroyBanner), 0);
}

}  // namespace
}  // namespace hub::storetest
