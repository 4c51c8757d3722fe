#include <gtest/gtest.h>

#include <string>

#include "app/frame/yv_managers.h"
#include "app/hub/hub_links.h"
#include "app/hub/yv_me_menu.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/popup_message.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sdk/invite/invite_module.h"
#include "services/login/tq_popup_login.h"
#include "services/store/purchase_manager.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

// A store that answers every purchase with a set outcome, as a store service would.
class ScriptedStore : public PurchaseManager {
 public:
  PurchaseOutcome outcome = PurchaseOutcome::Purchased;
  std::string lastProduct;
  void BuySku(const std::string& productId, Callback callback) override {
    lastProduct = productId;
    if (callback) callback(outcome);
  }
};

class MeMenuTest : public HubTest {
 protected:
  void OpenMe() {
    OpenHub();
    Tap("MeTab");
    ASSERT_TRUE(Shown("MePanel"));
  }
  // Registered before the hub's own store front, so the hub's purchases reach it.
  ScriptedStore* InstallStore() {
    auto* store =
        platform::FindObjectOfType<YV_Managers>()->gameObject().AddComponent<ScriptedStore>();
    harness.Step();
    return store;
  }
};

TEST_F(MeMenuTest, TheRowsOpenTheirScreensAndTheCloseButtonsHideThem) {
  OpenMe();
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
  TQ_StatsData::SetAdRemoved(true);
  OpenMe();
  EXPECT_FALSE(Shown("RemoveAdsRow"));
  EXPECT_TRUE(Shown("PrivacyPolicyRow"));
}

TEST_F(MeMenuTest, APurchasedRemoveAdsGrantsItAndHidesTheButton) {
  ScriptedStore* store = InstallStore();
  OpenMe();
  ASSERT_TRUE(Shown("RemoveAdsRow"));
  Tap("RemoveAdsRow");
  EXPECT_EQ(store->lastProduct, "kivanta.remove_ads");
  EXPECT_TRUE(TQ_StatsData::AdRemoved());
  EXPECT_FALSE(Shown("RemoveAdsRow"));
}

TEST_F(MeMenuTest, ACancelledRemoveAdsChangesNothing) {
  ScriptedStore* store = InstallStore();
  store->outcome = PurchaseOutcome::Cancelled;
  OpenMe();
  Tap("RemoveAdsRow");
  EXPECT_EQ(store->lastProduct, "kivanta.remove_ads");
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  EXPECT_TRUE(Shown("RemoveAdsRow"));
}

TEST_F(MeMenuTest, WithoutAStoreThePurchaseIsCancelledAndThePlayerIsTold) {
  OpenMe();
  Tap("RemoveAdsRow");
  harness.StepSeconds(0.4);
  EXPECT_FALSE(TQ_StatsData::AdRemoved());
  EXPECT_TRUE(Shown("RemoveAdsRow"));
  EXPECT_EQ(
      Toasts(),
      (std::vector<ShownToast>{{"Something went wrong, please try later!", TOAST_COLOR::BLACK}}));
  EXPECT_TRUE(harness.logs().Has("no store service on this platform"));
}

TEST_F(MeMenuTest, AnUnverifiedPlayerSeesUnverifiedAndTheSignInOpensThePopup) {
  OpenMe();
  EXPECT_EQ(TextOf("EmailButton"), "Unverified");
  ASSERT_TRUE(Shown("SignInButton"));
  for (const char* opener : {"EmailButton", "SignInButton"}) {
    SCOPED_TRACE(opener);
    Tap(opener);
    ASSERT_TRUE(Shown("LoginPopup"));
    EXPECT_EQ(TextOf("LoginCloseButton"), TQ_Popup_Login::kCloseLabel);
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
  harness.Type(" ann@example.com ");
  // The login button can be locked on its own; a tap on it then sends nothing.
  popup->SetButtonInteractable(false);
  Tap("LoginButton");
  EXPECT_EQ(TextOf("Status"), "<Status not shown>");
  popup->SetButtonInteractable(true);
  Tap("LoginButton");
  harness.Step();
  // No session without the SDK's start-up: the module answers at once.
  EXPECT_EQ(TextOf("Status"), "Not logged in");
  EXPECT_FALSE(popup->busy());
  EXPECT_EQ(popup->step(), TQ_Popup_Login::Step::Email);
}

TEST_F(MeMenuTest, TheInviteCodeEntryOpensAndAnswersWithTheInviteModulesReply) {
  OpenMe();
  EXPECT_FALSE(Shown("ReferralEntry"));
  Tap("ReferralToggle");
  ASSERT_TRUE(Shown("ReferralEntry"));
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
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
}

TEST(HubLinksTest, ThePrivacyPageIsTheMakersAddress) {
  kvtest::Harness harness;
  EXPECT_EQ(HubLinks::PrivacyPolicyUrl(), "https://kivanta.app/privacy");
}

}  // namespace
}  // namespace hub::hubtest
