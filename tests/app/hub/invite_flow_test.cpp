// Invites from the player's side: the app started from its splash (which holds the SDK's host)
// against the loopback backend, the "Me" tab's share and referral entry tapped, and the link the
// game is opened with.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/launch/app_main.h"
#include "app/ui_services/popup_message.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/invite/invite_module.h"
#include "sdk/player/player_module.h"
#include "tests/app/hub/backend_hub_fixture.h"
#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace hub::hubtest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::InviteModule;

// The player under test acts through the app's screens, while client talks to the same backend
// directly and plays the friend on another device. The backend is already running once set-up is
// done, so a friend can be registered before the app is started.
class InviteFlowTest : public BackendHubTest {
 protected:
  platform::Device& Device() { return *harness.engine().FindService<platform::Device>(); }

  // Taps the "Me" tab's invite row and returns the toast it brings.
  std::vector<ShownToast> Share() {
    Tap("MeTab");
    EXPECT_TRUE(Shown("MePanel"));
    Tap("InviteRow");
    // Any toast ends this wait, so no earlier one may still be on screen when Share is called;
    // LetToastsGo sees to that between two shares.
    EXPECT_TRUE(StepUntil([this] { return !Toasts().empty(); })) << harness.logs().Dump();
    AllAnswered();
    return Toasts();
  }

  // Opens the referral entry and applies the code as typed.
  void ApplyTyped(const std::string& code) {
    // The toggle also closes the entry, so it is tapped only while the entry is hidden. This lets
    // a test apply several codes in a row.
    if (!Shown("ReferralEntry")) Tap("ReferralToggle");
    ASSERT_TRUE(Shown("ReferralEntry"));
    platform::GameObject::Find("ReferralInput")
        ->GetComponent<platform::InputField>()
        ->SetText(code);
    Tap("ReferralApplyButton");
    AllAnswered();
    // AllAnswered may return without running a frame, so one is run here for the screen to catch
    // up with the answer.
    harness.Step();
  }

  // A friend's account, registered from a device of its own, and its own code.
  std::string FriendCode(const std::string& deviceId = "friend-device-0001") {
    friendAccount = kvtest::RegisterDevice(client, deviceId);
    const kvtest::HttpReply reply = client.Post(kvtest::kInviteApi, "get_code",
                                                {{"session_token", friendAccount.sessionToken}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
    // A reply without a code gives an empty string instead of an exception.
    return reply.json.value("code", std::string());
  }

  // The code as the backend has recorded it for the signed-in player, not what the app believes. A
  // player the backend does not know gives a marker that no comparison with a code will match.
  std::string MyAppliedCode() {
    const auto me = backend.Player(PlovanSDK::PlayerModule::Instance().PlayerId());
    return me ? me->appliedInviteCode : "<no player>";
  }

  // The toast lives 2 s; the next share's toast is then the only one.
  void LetToastsGo() { harness.StepSeconds(3.0); }

  // Built on the base class's backend, which is constructed before the members of this class.
  kvtest::TestClient client{backend};
  kvtest::Account friendAccount;
};

TEST_F(InviteFlowTest, ShareShowsTheCodeCopiesTheTextAndCountsAFriendWhoJoins) {
  StartApp();
  const std::string code = InviteModule::Instance().InviteCode;
  ASSERT_EQ(code.size(), 6u) << harness.logs().Dump();
  const std::string link = backend.BaseUrl() + "/invite/?c=" + code;

  // The number in the toast is the count of friends who have joined, here none yet; the second
  // share below must show 1.
  EXPECT_EQ(Share(), (std::vector<ShownToast>{{code + " 0  friends joined", TOAST_COLOR::GREEN}}));
  const std::string text =
      "Hey! Join me on Kivanta! Use my invite code " + code + " to get bonus coins! " + link;
  EXPECT_EQ(Device().lastClipboardText(), text);
  // The link carries the same text as the clipboard, but escaped, since it holds spaces and a URL
  // of its own.
  EXPECT_EQ(Device().lastOpenedURL(), "whatsapp://send?text=" + platform::EscapeURL(text));
  EXPECT_EQ(backend.RequestCount("get_code"), 2) << "the start-up's and the tap's";

  // A friend on another device joins with the code; the next share counts them.
  const kvtest::Account other = kvtest::RegisterDevice(client, "friend-device-0001");
  ASSERT_TRUE(client
                  .Post(kvtest::kInviteApi, "apply",
                        {{"session_token", other.sessionToken}, {"invite_code", code}})
                  .Ok());
  LetToastsGo();
  EXPECT_EQ(Share(), (std::vector<ShownToast>{{code + " 1  friends joined", TOAST_COLOR::GREEN}}));
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
  EXPECT_EQ(backend.CrashReports().size(), 0u);
}

TEST_F(InviteFlowTest, AfterASignOutTheNextStartSharesTheNewAccountsCode) {
  StartApp();
  const std::string oldCode = InviteModule::Instance().InviteCode;
  // Signing out is a coroutine, so it needs a running object to drive it; the SDK's manager is
  // there because the splash has been shown.
  PlovanSDK::PlovanSDKManager::Instance()->StartCoroutine(
      PlovanSDK::PlayerModule::Instance().LogoutAsync());
  ASSERT_TRUE(AllAnswered());
  harness.Step();
  ASSERT_FALSE(PlovanSDK::PlayerModule::Instance().IsSignedIn());

  Restart();
  StartApp();
  // The old account stays on the backend, and the new start has registered a second one beside it.
  ASSERT_EQ(backend.Players().size(), 2u);
  const std::string newCode = InviteModule::Instance().InviteCode;
  EXPECT_NE(newCode, oldCode);
  EXPECT_EQ(Share(),
            (std::vector<ShownToast>{{newCode + " 0  friends joined", TOAST_COLOR::GREEN}}));
  // The spaces around the code make sure that the whole code is matched within the sentence.
  EXPECT_NE(Device().lastClipboardText().find("code " + newCode + " "), std::string::npos);
}

TEST_F(InviteFlowTest, AFriendsCodeIsAcceptedOnceThenAnsweredAlreadyApplied) {
  const std::string friendCode = FriendCode();
  StartApp();
  Tap("MeTab");
  std::string typed = friendCode;
  // Typed in lower case on purpose: the backend must still record the code in the form it was
  // given out. The cast to unsigned char is needed because tolower is undefined for negative
  // values.
  for (char& c : typed)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ApplyTyped(typed);
  ASSERT_TRUE(Popup_Message::instance->isShowing) << harness.logs().Dump();
  EXPECT_EQ(Popup_Message::instance->titleText->text(), "Invite Accepted");
  EXPECT_EQ(MyAppliedCode(), friendCode);
  PressEscape();
  // Time for the popup to animate out before its state is read.
  harness.StepSeconds(0.5);
  EXPECT_FALSE(Popup_Message::instance->isShowing);

  // Counted before the second try, so that an unchanged number proves the answer came without a
  // request.
  const int applies = backend.RequestCount("apply");
  ApplyTyped(friendCode);
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"already_applied", TOAST_COLOR::BLACK}}));
  EXPECT_EQ(backend.RequestCount("apply"), applies) << "answered on this installation";
  EXPECT_FALSE(Popup_Message::instance->isShowing);
}

TEST_F(InviteFlowTest, AnUnknownCodeOnAFreshInstallationIsRefused) {
  StartApp();
  Tap("MeTab");
  ApplyTyped("ZZZZZZ");
  EXPECT_EQ(Toasts(), (std::vector<ShownToast>{{"invalid_code", TOAST_COLOR::BLACK}}));
  EXPECT_FALSE(Popup_Message::instance->isShowing);
  // A refused code must not set this mark, which would have later codes answered with
  // already_applied.
  EXPECT_EQ(PlayerPrefs::GetInt(InviteModule::CODE_APPLIED_PREF), 0);
}

TEST_F(InviteFlowTest, TheLinkTheGameIsOpenedWithAppliesItsCodeAtStartUp) {
  const std::string friendCode = FriendCode();
  StartApp({"--deep-link", "kivanta://i?c=" + friendCode});
  ASSERT_TRUE(AllAnswered());
  harness.Step();
  // Exactly one of each line: the code is saved once from the link and applied once after that.
  EXPECT_EQ(harness.logs().CountExact("[Invite] Deep link code saved: " + friendCode), 1);
  EXPECT_EQ(harness.logs().CountExact("[Invite] Pending deep link applied: " + friendCode), 1)
      << harness.logs().Dump();
  // The waiting code is removed once applied, so the next start does not send it again.
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::PENDING_PREF));
  EXPECT_EQ(MyAppliedCode(), friendCode);
}

TEST_F(InviteFlowTest, ALinkOpenedOfflineWaitsForTheNextStartThatReachesTheServer) {
  const std::string friendCode = FriendCode();
  PlovanSDK::SetBackendOrigin("");
  StartApp({"--deep-link", "kivanta://i?c=" + friendCode});
  // The start gets as far as the hub, the code is kept in the preferences, and the backend has
  // seen no attempt to apply it.
  EXPECT_EQ(PlayerPrefs::GetString(InviteModule::PENDING_PREF), friendCode);
  EXPECT_EQ(backend.RequestCount("apply"), 0);

  // Put back before the restart, so that the second run finds the server from its first request
  // on.
  PlovanSDK::SetBackendOrigin(backend.BaseUrl());
  Restart();
  // Started without a link this time, so the code can come only from the preferences that Restart
  // kept.
  StartApp();
  ASSERT_TRUE(AllAnswered());
  harness.Step();
  EXPECT_EQ(harness.logs().CountExact("[Invite] Pending deep link applied: " + friendCode), 1)
      << harness.logs().Dump();
  EXPECT_FALSE(PlayerPrefs::HasKey(InviteModule::PENDING_PREF));
  EXPECT_EQ(MyAppliedCode(), friendCode);
}

}  // namespace
}  // namespace hub::hubtest
