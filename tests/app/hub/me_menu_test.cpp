/*
 * Opens the hub's "Me" page on the local harness, without a backend or the SDK's host, and taps
 * through its rows. The purchase tests follow remove-ads from the tap through the test store's
 * panel to the stored flag, the toast and the row's visibility. The sign-in and invite tests check
 * what the page answers when the SDK has not been started. A derived fixture puts a damaged shop
 * catalogue in front of the packaged one before the app boots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/yv_managers.h"
#include "app/hub/hub_links.h"
#include "app/hub/yv_me_menu.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/loading_views.h"
#include "app/ui_services/popup_message.h"
#include "platform/assets/resources.h"
#include "platform/billing/test_store.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sdk/invite/invite_module.h"
#include "services/login/tq_popup_login.h"
#include "services/store/shop_data.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

class MeMenuTest : public HubTest {
 protected:
  void OpenMe() {
    OpenHub();
    Tap("MeTab");
    ASSERT_TRUE(Shown("MePanel"));
  }
  // The remove-ads row's "New" badge is shown.
  static bool NewTagShown() {
    platform::GameObject* row = platform::GameObject::Find("RemoveAdsRow");
    platform::Transform* tag = row != nullptr ? row->transform().Find("NewTag") : nullptr;
    return tag != nullptr && tag->gameObject().activeInHierarchy();
  }
  // Reads the view's own active flag; a missing instance or view counts as not loading.
  static bool LoadingShown() {
    const View_JustLoading* loading = View_JustLoading::instance.Get();
    return loading != nullptr && loading->_view && loading->_view->activeSelf();
  }
  // The remove-ads row tapped, and the test store's panel up.
  void TapRemoveAds() {
    Tap("RemoveAdsRow");
    // The store's panel is not expected in the frame of the tap itself, so two frames pass before
    // it is checked.
    harness.StepFrames(2);
    ASSERT_TRUE(platform::TestStore::Find()->panelShown());
  }
};

TEST_F(MeMenuTest, TheRowsOpenTheirScreensAndTheCloseButtonsHideThem) {
  OpenMe();
  // The screens are given by full path, because the settings and how-to screens sit inside a
  // parent of their own and Background is too common a name.
  const struct {
    const char* row;
    const char* screen;
    const char* close;
  } cases[] = {
      {"StatisticsRow", "HubCanvas/Frame/StatsScreen/Background", "CloseButton"},
      {"SettingsRow", "HubCanvas/Frame/SettingsMenu/SettingsScreen", "SettingsCloseButton"},
      {"HowToPlayRow", "HubCanvas/Frame/HowTo/HowToScreen", "HowToCloseButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    Tap(c.row);
    harness.StepSeconds(0.3);
    // The pointer is kept across the close, so that the same object is asked whether it is hidden.
    platform::GameObject* screen = platform::GameObject::Find(c.screen);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeInHierarchy());
    Tap(c.close);
    EXPECT_FALSE(screen->activeInHierarchy());
    EXPECT_TRUE(Shown("MePanel"));
  }
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(MeMenuTest, RemoveAdsIsOfferedOnlyWhileAdsShow) {
  // Set before the hub opens, so the page is shown with the ads already removed.
  TQ_StatsData::SetAdRemoved(true);
  OpenMe();
  EXPECT_FALSE(Shown("RemoveAdsRow"));
  // Another row is still there, which shows that the page is up and only the one row is missing.
  EXPECT_TRUE(Shown("PrivacyPolicyRow"));
}

TEST_F(MeMenuTest, BuyingRemoveAdsOnTheStoresPanelGrantsItAndHidesTheRow) {
  OpenMe();
  ASSERT_TRUE(Shown("RemoveAdsRow"));
  TapRemoveAds();
  EXPECT_TRUE(LoadingShown()) << "Loading.. under the store's panel";
  // The last request the store received must name the product of this row.
  EXPECT_EQ(platform::TestStore::Find()->requestLog().back().detail, "kivanta.remove_ads");
  Snapshot("store_panel_over_the_me_menu");
  ASSERT_TRUE(harness.Tap(platform::TestStoreViews::kBuyButton));
  // Gives the result time to arrive and the loading view time to go.
  harness.StepSeconds(0.4);
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_FALSE(Shown("RemoveAdsRow"));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Success!", TOAST_COLOR::YELLOW}}));
}

TEST_F(MeMenuTest, ACancelledRemoveAdsChangesNothing) {
  OpenMe();
  TapRemoveAds();
  ASSERT_TRUE(harness.Tap(platform::TestStoreViews::kCancelButton));
  harness.StepSeconds(0.4);
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  EXPECT_TRUE(Shown("RemoveAdsRow"));
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Purchase Failed!", TOAST_COLOR::BLACK}}));
  // The back key on the panel cancels as well.
  TapRemoveAds();
  // The panel lies on top, so it takes the press: the Me page and the hub under it must stay as
  // they were.
  PressEscape();
  harness.StepFrames(2);
  EXPECT_FALSE(platform::TestStore::Find()->panelShown());
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Shown("MePanel"));
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
}

TEST_F(MeMenuTest, TheNewBadgeShowsUntilTheRowIsTappedOnce) {
  OpenMe();
  ASSERT_TRUE(NewTagShown());
  EXPECT_EQ(platform::GameObject::Find("RemoveAdsRow")
                ->transform()
                .Find("NewTag/Label")
                ->gameObject()
                .GetComponent<platform::Text>()
                ->text(),
            "New");
  TapRemoveAds();
  EXPECT_FALSE(NewTagShown());
  // The tap is remembered in the preferences even though the purchase is cancelled afterwards.
  EXPECT_EQ(platform::PlayerPrefs::GetInt("ShopNewTagKey_01"), 1);
  ASSERT_TRUE(harness.Tap(platform::TestStoreViews::kCancelButton));
  harness.StepFrames(2);
  // A new hub keeps it hidden.
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Game);
  Settle();
  OpenMe();
  EXPECT_TRUE(Shown("RemoveAdsRow"));
  EXPECT_FALSE(NewTagShown());
}

// The hub over a damaged catalogue asset, found before the packaged one.
class MeMenuWithoutCatalogueTest : public MeMenuTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets_.path() + "/store");
    // The array is never closed, so the file exists but cannot be parsed. The stream is a
    // temporary and is closed at the end of the statement, before anything reads the file.
    std::ofstream(assets_.path() + "/" + std::string(ShopData::kAssetPath)) << "{\"removeAds\": [";
    std::vector<std::string> roots{assets_.path()};
    // The usual roots follow the damaged one, so the other assets are still found.
    for (const std::string& root : platform::Resources::DefaultSearchRoots())
      roots.push_back(root);
    platform::Resources::SetSearchRoots(roots);
    // Comes last, because the app boots in here and must already see the changed roots; the test
    // finds the catalogue's log line right after set-up.
    MeMenuTest::SetUp();
  }
  void TearDown() override {
    MeMenuTest::TearDown();
    // The roots are static state and would otherwise apply to the tests that follow.
    platform::Resources::ResetSearchRoots();
  }
  kvtest::TempDir assets_;
};

TEST_F(MeMenuWithoutCatalogueTest, RemoveAdsAnswersThatTheProductIsUnavailable) {
  EXPECT_TRUE(harness.logs().Has("The shop catalogue store/shop_data.json cannot be read"))
      << harness.logs().Dump();
  OpenMe();
  Tap("RemoveAdsRow");
  harness.StepFrames(2);
  EXPECT_FALSE(platform::TestStore::Find()->panelShown());
  // The unknown product is turned down before the store is asked, so no purchase request is
  // logged.
  EXPECT_EQ(platform::TestStore::Find()->Count(platform::StoreRequestKind::Purchase), 0);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"Product Unavailable!", TOAST_COLOR::BLACK}}));
  EXPECT_FALSE(LoadingShown());
  EXPECT_TRUE(Shown("RemoveAdsRow"));
}

TEST_F(MeMenuTest, AnUnverifiedPlayerSeesUnverifiedAndTheSignInOpensThePopup) {
  OpenMe();
  EXPECT_EQ(TextOf("EmailButton"), "Unverified");
  ASSERT_TRUE(Shown("SignInButton"));
  // Both the account line and the button lead to the same popup, and the second round shows that
  // it opens again after a close.
  for (const char* opener : {"EmailButton", "SignInButton"}) {
    SCOPED_TRACE(opener);
    Tap(opener);
    ASSERT_TRUE(Shown("LoginPopup"));
    EXPECT_EQ(TextOf("LoginCloseButton"), TQ_Popup_Login::kCloseLabel);
    // Tapped with nothing typed: the popup refuses the empty address and stays open.
    Tap("LoginButton");
    EXPECT_EQ(TextOf("Status"), TQ_Popup_Login::kInvalidEmailText);
    Tap("LoginCloseButton");
    EXPECT_FALSE(Shown("LoginPopup"));
  }
}

TEST_F(MeMenuTest, WithoutAnSdkHostThePopupRunsItsOwnRequestAndShowsTheModulesAnswer) {
  OpenMe();
  Tap("EmailButton");
  ASSERT_TRUE(Shown("LoginPopup"));
  auto* popup = platform::FindObjectOfType<TQ_Popup_Login>();
  ASSERT_NE(popup, nullptr);
  // The spaces around the address are deliberate; it must still get past the popup's own check and
  // reach the module.
  harness.Type(" ann@example.com ");
  // The login button can be locked on its own; a tap on it then sends nothing.
  popup->SetButtonInteractable(false);
  Tap("LoginButton");
  // TextOf's answer for a hidden label: the locked button did not bring up a message.
  EXPECT_EQ(TextOf("Status"), "<Status not shown>");
  popup->SetButtonInteractable(true);
  Tap("LoginButton");
  harness.Step();
  // No session without the SDK's start-up: the module answers at once.
  EXPECT_EQ(TextOf("Status"), "Not logged in");
  EXPECT_FALSE(popup->busy());
  // The failed request leaves the popup at the address, ready for another try.
  EXPECT_EQ(popup->step(), TQ_Popup_Login::Step::Email);
}

TEST_F(MeMenuTest, TheInviteCodeEntryOpensAndAnswersWithTheInviteModulesReply) {
  OpenMe();
  EXPECT_FALSE(Shown("ReferralEntry"));
  Tap("ReferralToggle");
  ASSERT_TRUE(Shown("ReferralEntry"));
  // A vertical scale of -1 turns the arrow upside down while the entry is open.
  EXPECT_FLOAT_EQ(
      platform::GameObject::Find("ReferralToggle")->transform().Find("Arrow")->localScale().y, -1);
  platform::GameObject::Find("ReferralInput")
      ->GetComponent<platform::InputField>()
      ->SetText("ab12");
  Tap("ReferralApplyButton");
  harness.StepSeconds(0.4);
  // Without the SDK's host (the splash holds it) nothing is sent and nothing answers.
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(Popup_Message::instance->isShowing);
  // A code applied on this installation before is answered at once.
  platform::PlayerPrefs::SetInt(PlovanSDK::InviteModule::CODE_APPLIED_PREF, 1);
  Tap("ReferralApplyButton");
  harness.StepSeconds(0.4);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"already_applied", TOAST_COLOR::BLACK}}));
  EXPECT_FALSE(Popup_Message::instance->isShowing);
  Tap("ReferralToggle");
  EXPECT_FALSE(Shown("ReferralEntry"));
}

TEST_F(MeMenuTest, InvitingFriendsAsksTheInviteModuleWithoutAnythingGoingWrong) {
  OpenMe();
  Tap("InviteRow");
  harness.StepSeconds(0.5);
  EXPECT_TRUE(Toasts().empty()) << "a code request that fails shows nothing";
  // The silence on screen must not hide a logged error.
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
}

// Needs no hub and no boot, so it is a plain test with a harness of its own.
TEST(HubLinksTest, ThePrivacyPageIsTheMakersAddress) {
  kvtest::Harness harness;
  EXPECT_EQ(HubLinks::PrivacyPolicyUrl(), "https://kivanta.app/privacy");
}

}  // namespace
}  // namespace hub::hubtest
