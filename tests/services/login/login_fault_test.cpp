// The sign-in popup when requests take long, fail or outlive the popup: the busy rules, a close
// or a reopen while a request runs, a popup gone with its scene, refused and dropped requests,
// and a sign-out whose backup does not get through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "sdk/core/core.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/services/login/login_fixture.h"

namespace hub::logintest {
namespace {

using kvtest::Fault;
using platform::PlayerPrefs;

// Faults are set on the backend by action name before the request goes out. A held request stays
// open until Release, which lets a test act on the popup in between; the tests then wait for the
// popup's or the player's state, not for a fixed time.
class LoginFaultTest : public LoginTest {
 protected:
  // Until the backend holds a request of the action.
  void UntilHeld(const std::string& action) {
    ASSERT_TRUE(RunUntil([&] { return backend.HeldCount(action) > 0; }, 5));
  }
  void UntilIdle() {
    ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  }
  // A new player's code sent and its verification under way, the backend holding it.
  void VerifyHeldByTheBackend() {
    Launch();
    OpenPopup();
    SendCode(kAnn);
    // Set after SendCode, so the code request goes through and just the verification is held.
    backend.SetFault("verify_otp", Fault::Hold());
    Type(*backend.LastOtpFor(kAnn));
    Enter();
    UntilHeld("verify_otp");
  }
};

// Sending, verifying and signing out are held in turn. While one is held, a second attempt comes
// by key, by tap or by calling the handler, and the request count must still be one after the
// release.
TEST_F(LoginFaultTest, WhileARequestRunsTheButtonsAndFieldsAreLockedAndNothingStartsTwice) {
  Launch();
  OpenPopup();
  backend.SetFault("send_otp", Fault::Hold());
  Type(kAnn);
  Enter();
  Enter();
  UntilHeld("send_otp");
  TQ_Popup_Login& popup = Popup();
  EXPECT_TRUE(popup.busy());
  EXPECT_FALSE(popup.btnLogin->interactable());
  EXPECT_FALSE(popup.inputEmail->interactable());
  EXPECT_FALSE(popup.inputOTP->interactable());
  Tap("LoginButton");
  // A direct call goes past the disabled button, so the handler needs a busy check of its own.
  popup.OnLoginTapped();
  EXPECT_EQ(backend.HeldCount("send_otp"), 1);
  // An empty message leaves the status as it is.
  popup.SetBusy(true, "");
  EXPECT_EQ(TextOf("Status"), "Sending code\u2026");
  backend.Release("send_otp");
  UntilIdle();
  EXPECT_EQ(Requests("send_otp"), 1) << "Enter twice sends one request";
  EXPECT_TRUE(popup.inputOTP->interactable());
  // Idle again, but on the code step: the address stays locked while its code is awaited.
  EXPECT_FALSE(popup.inputEmail->interactable());

  backend.SetFault("verify_otp", Fault::Hold());
  Type(*backend.LastOtpFor(kAnn));
  Enter();
  Enter();
  UntilHeld("verify_otp");
  popup.OnLoginTapped();
  EXPECT_FALSE(popup.inputOTP->interactable());
  backend.Release("verify_otp");
  UntilIdle();
  EXPECT_EQ(Requests("verify_otp"), 1);
  EXPECT_TRUE(Shown("LogoutButton"));

  // The button and its tap handler both refuse a second sign-out while one runs.
  backend.SetFault("logout", Fault::Hold());
  Tap("LogoutButton");
  UntilHeld("logout");
  EXPECT_FALSE(popup.btnLogout->interactable());
  popup.OnLogoutTapped();
  Tap("LogoutButton");
  backend.Release("logout");
  UntilIdle();
  EXPECT_EQ(Requests("logout"), 1);
  EXPECT_EQ(TextOf("Status"), "Signed out.");
  // Unverified, the logout handler does nothing at all.
  popup.OnLogoutTapped();
  EXPECT_FALSE(popup.busy());
}

TEST_F(LoginFaultTest, AReopenDuringTheSendShowsItsBusyStateThenTheCodeStep) {
  Launch();
  OpenPopup();
  backend.SetFault("send_otp", Fault::Hold());
  Type(kAnn);
  Enter();
  UntilHeld("send_otp");
  Tap("LoginCloseButton");
  EXPECT_FALSE(Shown("LoginPopup"));
  // Closing hides the popup without ending the request, so the reopened popup must show the same
  // request's state rather than start afresh.
  Tap("EmailButton");
  ASSERT_TRUE(Shown("LoginPopup"));
  EXPECT_TRUE(Popup().busy());
  EXPECT_EQ(TextOf("Status"), "Sending code\u2026");
  EXPECT_FALSE(Popup().btnLogin->interactable());
  EXPECT_FALSE(Popup().inputEmail->interactable());
  backend.Release("send_otp");
  UntilIdle();
  EXPECT_EQ(TextOf("Status"), "Code sent to ann@example.com");
  EXPECT_TRUE(Shown("CodeInput"));
  EXPECT_TRUE(Focused("CodeInput"));
}

TEST_F(LoginFaultTest, AClosedPopupsVerificationStillSignsInWithItsSyncAndMerge) {
  VerifyHeldByTheBackend();
  Tap("LoginCloseButton");
  ASSERT_FALSE(Shown("LoginPopup"));
  backend.Release("verify_otp");
  // Waits on the player's state, which changes even though the popup is closed; Settle then lets
  // the requests that follow the verification finish.
  ASSERT_TRUE(RunUntil([] { return Player().EmailVerified(); }));
  Settle();
  EXPECT_FALSE(Popup().busy());
  EXPECT_TRUE(harness().logs().Has("[PlayerData] MergeWithLocal"));
  Tap("EmailButton");
  EXPECT_FALSE(Shown("LoginPopup")) << "verified: the button shows the address";
  // Called directly because the button no longer opens the popup for a verified player.
  Popup().Show();
  harness().Step();
  EXPECT_EQ(TextOf("Status"), TQ_Popup_Login::SignedInText(kAnn, 0, 0));
}

TEST_F(LoginFaultTest, ARequestWhosePopupWentWithItsSceneFinishesItsSdkStepsQuietly) {
  VerifyHeldByTheBackend();
  // The hub goes; a new one comes with a popup of its own.
  const auto idle = [] { return !YV_SceneManager::instance->IsBusy(); };
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Game);
  // The verification is still held, and without the last argument RunUntil would step with zero
  // game time while it is in flight, so the scene change would get no time to run.
  ASSERT_TRUE(RunUntil(idle, 10, true));
  YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
  ASSERT_TRUE(RunUntil(idle, 10, true));
  ASSERT_TRUE(Shown("MePanel") || Shown("MeTab"));
  // Released after the new hub is up, so the answer arrives when the popup that asked is gone.
  backend.Release("verify_otp");
  ASSERT_TRUE(RunUntil([] { return Player().EmailVerified(); }));
  Settle();
  EXPECT_TRUE(harness().logs().Has("[PlayerData] MergeWithLocal"));
  EXPECT_EQ(harness().logs().CountLevel(platform::LogLevel::Error), 0) << harness().logs().Dump();
  // Popup() now finds the new scene's popup, which the old request must leave untouched.
  EXPECT_FALSE(Popup().busy());
}

TEST_F(LoginFaultTest, RefusedAndDroppedRequestsShowTheModulesTextAndKeepTheStep) {
  Launch();
  OpenPopup();
  // The address passes the popup's check, the backend's stricter rule refuses it.
  Type("\"ann lee\"@example.com");
  Enter();
  UntilIdle();
  EXPECT_EQ(TextOf("Status"), "invalid_email");
  EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::Email);

  backend.SetFault("send_otp", Fault::Drop());
  // SetText replaces the refused address whole; the tap then gives the field the focus before
  // Enter.
  Popup().inputEmail->SetText(kAnn);
  Tap("EmailInput");
  Enter();
  UntilIdle();
  EXPECT_EQ(TextOf("Status"), "Unknown error");
  EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::Email);
  EXPECT_TRUE(Popup().inputEmail->interactable());

  backend.ClearFaults();
  // The address is still in the field from the dropped attempt, so focus and Enter are enough to
  // send it again.
  Tap("EmailInput");
  Enter();
  UntilIdle();
  ASSERT_EQ(Popup().step(), TQ_Popup_Login::Step::OTP);
  backend.SetFault("verify_otp", Fault::Drop());
  // The request is dropped, so whether this code is right plays no part.
  Type("123456");
  Enter();
  UntilIdle();
  EXPECT_EQ(TextOf("Status"), "Verification failed");
  EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::OTP);
  EXPECT_FALSE(Player().EmailVerified());
  EXPECT_EQ(FieldText("CodeInput"), "");
  EXPECT_TRUE(Focused("CodeInput"));
}

// Signing out backs the progress up first and asks for the logout once that has succeeded. A lost
// and a refused backup must end the same way: account, coins, unsent data and remembered address
// stay.
TEST_F(LoginFaultTest, ASignOutWhoseBackupDoesNotGetThroughKeepsEverything) {
  const struct {
    const char* name;
    Fault fault;
  } cases[] = {
      {"offline", Fault::Drop()},
      {"refused setdata", Fault::Refuse("server_busy")},
  };
  Launch();
  SignIn(kAnn);
  Popup().toggleRemember->SetIsOn(true);
  // Planted so that the checks below can tell whether a failed sign-out wiped it.
  PlayerPrefs::SetString("pv_remember_email", kAnn);
  const std::string account = Player().PlayerId();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves unsent progress for the sign-out to back up.
    TQ_StatsData::SetCoins(4321);
    backend.SetFault("setdata", c.fault);
    Tap("LogoutButton");
    UntilIdle();
    EXPECT_EQ(TextOf("Status"), "Could not back up your progress. Try again.");
    EXPECT_EQ(TQ_Popup_Login::kErrorColor,
              platform::GameObject::Find("Status")->GetComponent<platform::Text>()->color());
    // Counted across both passes: no logout request goes out in either.
    EXPECT_EQ(Requests("logout"), 0);
    EXPECT_EQ(Player().PlayerId(), account);
    EXPECT_TRUE(Player().EmailVerified());
    EXPECT_EQ(TQ_StatsData::Coins(), 4321) << "no key was reset";
    EXPECT_TRUE(PlovanSDK::PlayerDataModule::Instance().IsDirty());
    EXPECT_TRUE(PlayerPrefs::HasKey(PlovanSDK::PlayerDataModule::PREF_SNAPSHOT));
    EXPECT_EQ(PlayerPrefs::GetString("pv_remember_email"), kAnn);
    EXPECT_TRUE(Shown("LogoutButton"));
    EXPECT_TRUE(Popup().btnLogout->interactable()) << "the player can try again";
    backend.ClearFaults();
  }
  // Once the backend answers, the same tap signs out with the progress on the account.
  Tap("LogoutButton");
  UntilIdle();
  EXPECT_EQ(TextOf("Status"), "Signed out.");
  // A missing _Coins would read as 0 and fail the comparison.
  EXPECT_EQ(backend.Player(account)->data.value("_Coins", 0), 4321);
}

}  // namespace
}  // namespace hub::logintest
