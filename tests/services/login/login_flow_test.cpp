// Signing in and out through the popup as a player does it, by taps and typing against the
// loopback backend: the steps and their texts, the synced keys after the sync and the merge,
// the remembered address, the backup before a sign-out, and a second device on the account.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
#include "tests/support/temp_dir.h"

namespace hub::logintest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::PlayerDataModule;

// GetComponent's result is used unchecked, so an object named Status has to carry a Text. When no
// such object is found the answer is a default colour, and the caller's comparison runs instead of
// a null dereference.
platform::Color StatusColour() {
  const platform::GameObject* status = platform::GameObject::Find("Status");
  return status != nullptr ? status->GetComponent<platform::Text>()->color() : platform::Color{};
}

// The index at the backend of the first request of the action, -1 when none came.
std::int64_t FirstIndexOf(const kvtest::GameBackend& backend, const std::string& action) {
  // front() is undefined on an empty vector, hence the -1. The sign-out test compares indices of
  // two different actions, so an index has to count across actions and not within one.
  const std::vector<kvtest::RecordedRequest> requests = backend.RequestsFor(action);
  return requests.empty() ? -1 : requests.front().index;
}

// CountLogins belongs after Launch and before the sign-in it is to see: a subscription made
// earlier would be gone with the previous run's events, and a later one would miss the event.
class LoginFlowTest : public LoginTest {
 protected:
  // The sign-ins this run raised (its events start empty with each run).
  void CountLogins() {
    // The callback writes into this fixture through the captured this, one entry per raised event,
    // so a sign-in announced twice shows as two entries.
    TQ_Popup_Login::OnLoginSuccess().Subscribe(
        [this](int coins, int gems) { loginEvents_.emplace_back(coins, gems); });
  }
  // Coins first, then gems, in the order raised. The tests compare the whole vector, which checks
  // the amounts and the number of events together.
  std::vector<std::pair<int, int>> loginEvents_;
};

// One continuous session: each block starts from the state the block before it left, such as the
// focused field, the text already typed and the step of the popup, so blocks can't be reordered or
// dropped singly.
TEST_F(LoginFlowTest, ANewPlayerSignsInByTapsAndTypingAndTheAccountsValuesReachTheKeys) {
  Launch();
  CountLogins();
  OpenPopup();
  // The focus given on opening is what lets the typing below start without a tap on the field.
  EXPECT_TRUE(Focused("EmailInput"));
  EXPECT_EQ(TextOf("LoginCloseButton"), "\u2715");
  EXPECT_EQ(TextOf("LoginButton"), "Login");
  EXPECT_TRUE(Shown("RememberToggle"));
  EXPECT_FALSE(Shown("CodeInput"));
  EXPECT_FALSE(Shown("LogoutButton"));
  EXPECT_FALSE(Shown("StatusBand")) << "nothing to read yet";
  Snapshot("1_email_step");

  // An address without a domain is refused on the device: the error shows at once and the backend
  // counts no send_otp.
  Type("ann@");
  Enter();
  EXPECT_EQ(TextOf("Status"), "Enter a valid email address.");
  EXPECT_EQ(StatusColour(), TQ_Popup_Login::kErrorColor);
  EXPECT_EQ(Requests("send_otp"), 0);
  Snapshot("2_invalid_address");

  // The refused text stays in the field, so the rest is typed behind it: "ann@" and "example.com"
  // make the full address. The tap gives the field the focus again.
  Tap("EmailInput");
  Type("example.com");
  Enter();
  // Text and busy flag are read before RunUntil lets the answer in, because the answer replaces
  // this text.
  EXPECT_EQ(TextOf("Status"), "Sending code\u2026");
  EXPECT_TRUE(Popup().busy());
  // busy() falls after a success and after a failure alike. Only the status text that follows
  // tells which one it was.
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  EXPECT_EQ(TextOf("Status"), "Code sent to ann@example.com");
  EXPECT_EQ(StatusColour(), TQ_Popup_Login::kNormalColor);
  EXPECT_EQ(TextOf("LoginButton"), "Verify");
  EXPECT_TRUE(Shown("CodeInput"));
  EXPECT_TRUE(Focused("CodeInput"));
  EXPECT_FALSE(Popup().inputEmail->interactable()) << "the address is locked";
  EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::OTP);
  Snapshot("3_code_step");

  // Another device of this account saved meanwhile: the verification brings its values.
  const std::string playerId = Player().PlayerId();
  // The change must land after the player id is known and before the code is verified. The values
  // 9 and "Ann" exist nowhere on this device, so finding them in the prefs later proves that they
  // came from the account.
  ASSERT_TRUE(backend.UpdatePlayer(playerId, [](kvtest::StoredPlayer& player) {
    player.data["levelOn"] = 9;
    player.data["_PlayerName"] = "Ann";
    player.saveVersion = 5;
  }));
  // The dereference relies on a code having been mailed to this address, which the send above
  // brought about.
  Type(*backend.LastOtpFor(kAnn));
  Enter();
  EXPECT_EQ(TextOf("Status"), "Verifying\u2026");
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));

  // No reward was set at the backend in this test, so both amounts are 0 and the text has no
  // reward line.
  EXPECT_EQ(TextOf("Status"), TQ_Popup_Login::SignedInText(kAnn, 0, 0));
  Snapshot("4_signed_in");
  EXPECT_EQ(TextOf("LoginCloseButton"), "Done");
  EXPECT_TRUE(Shown("LogoutButton"));
  // The controls of the address step and the code step must all be gone, not only those of the
  // step just left.
  for (const char* hidden : {"EmailInput", "CodeInput", "RememberToggle", "LoginButton"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_TRUE(Player().EmailVerified());
  EXPECT_EQ(Player().Email(), kAnn);
  EXPECT_EQ(Player().PlayerId(), playerId) << "a first verification keeps the account";
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 9);
  EXPECT_EQ(PlayerPrefs::GetString("_PlayerName"), "Ann");
  EXPECT_TRUE(harness().logs().Has("[PlayerData] MergeWithLocal"));
  // A sign-in without a reward still raises its event, once, with both amounts 0.
  EXPECT_EQ(loginEvents_, (std::vector<std::pair<int, int>>{{0, 0}}));

  Tap("LoginCloseButton");
  EXPECT_FALSE(Shown("LoginPopup"));
  EXPECT_EQ(CloseLabel(), "\u2715") << "Done puts the close button back";
  Tap("EmailButton");
  EXPECT_FALSE(Shown("LoginPopup")) << "a verified player's button shows the address";
  EXPECT_EQ(TextOf("EmailButton"), kAnn);
  // The dump is printed only on failure and then shows which error was logged.
  EXPECT_EQ(harness().logs().CountLevel(platform::LogLevel::Error), 0) << harness().logs().Dump();
}

// The reward travels in the backend's answer to the verification, so it is set before the run
// signs in.
TEST_F(LoginFlowTest, ARewardedSignInNamesTheRewardAndAReopenedPopupShowsNone) {
  backend.SetVerifyReward(10, 5);
  Launch();
  CountLogins();
  SignIn(kAnn);
  EXPECT_EQ(TextOf("Status"), TQ_Popup_Login::SignedInText(kAnn, 10, 5));
  Snapshot("5_signed_in_with_reward");
  EXPECT_EQ(loginEvents_, (std::vector<std::pair<int, int>>{{10, 5}}));

  // Done hides it and restores the close button; the set-up of a reopen shows the signed-in
  // view again, without the reward, and the back key is its Done.
  Tap("LoginCloseButton");
  EXPECT_FALSE(Shown("LoginPopup"));
  // Show() is called directly because the me page's e-mail button no longer opens the popup for a
  // verified player.
  Popup().Show();
  harness().Step();
  EXPECT_EQ(TextOf("Status"), TQ_Popup_Login::SignedInText(kAnn, 0, 0));
  EXPECT_EQ(TextOf("LoginCloseButton"), "Done");
  harness().PressBack();
  EXPECT_FALSE(Shown("LoginPopup"));
  EXPECT_EQ(CloseLabel(), "\u2715");
  // The restored button hides the popup, as before the sign-in.
  Popup().Show();
  // RestoreCloseButton is called here with the popup open and signed in, without going through
  // Done, so the tap that follows exercises the restored button itself.
  harness().Step();
  Popup().RestoreCloseButton();
  Tap("LoginCloseButton");
  EXPECT_FALSE(Shown("LoginPopup"));
}

// Four characters after trimming are the least that is sent. "  abc\t" trims to 3 and is refused,
// "ab c" keeps its inner blank and counts 4, and the four accented letters count as 4 although
// they take 8 bytes.
TEST_F(LoginFlowTest, ACodeIsCheckedOnItsTrimmedLengthAndTheServerTellsAWrongOne) {
  Launch();
  OpenPopup();
  SendCode(kAnn);
  const struct {
    const char* typed;
    bool sent;
  } cases[] = {
      {" a ", false},     {"abc", false}, {"  abc\t", false},
      {"ab c", true},     {"abcd", true}, {"\u00e9\u00e9\u00e9\u00e9", true},
      {"12345678", true},
  };
  // Runs along with the cases and ends at 4, which the recorded requests confirm after the loop.
  int verifies = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each round types without a tap, so it depends on the focus that the round before left in the
    // code field.
    ASSERT_TRUE(Focused("CodeInput"));
    Type(c.typed);
    Enter();
    // For a refused code no request was started, so the condition holds already.
    ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
    if (c.sent) ++verifies;
    EXPECT_EQ(Requests("verify_otp"), verifies);
    EXPECT_EQ(TextOf("Status"), c.sent ? "invalid_otp" : "Enter the 6-digit code from your email.");
    EXPECT_EQ(StatusColour(), TQ_Popup_Login::kErrorColor);
    EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::OTP);
    if (c.sent) {
      // A failed verification leaves an empty, focused code field.
      EXPECT_EQ(FieldText("CodeInput"), "");
      EXPECT_TRUE(Focused("CodeInput"));
    } else {
      // A refused code stays in the field. Without clearing it, the next case would be typed
      // behind it: "abc" followed by "  abc\t" would no longer be a short code.
      Tap("CodeInput");
      Popup().inputOTP->SetText("");
    }
  }
  const std::vector<kvtest::RecordedRequest> sent = backend.RequestsFor("verify_otp");
  ASSERT_EQ(sent.size(), 4u);
  // The first code sent is "ab c", and its body shows that the blank inside the code reaches the
  // server.
  EXPECT_NE(sent[0].body.find("\"otp\":\"ab c\""), std::string::npos) << sent[0].body;
  // The code goes with the address it was sent to, whatever the field shows now.
  Popup().inputEmail->SetText("eve@example.com");
  // The mailed code still verifies after four wrong ones.
  Type(*backend.LastOtpFor(kAnn));
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  EXPECT_EQ(Player().Email(), kAnn);
  EXPECT_TRUE(Shown("LogoutButton"));
}

TEST_F(LoginFlowTest, TheAddressIsRememberedOnlyWhenAskedAndForgottenAtSignOut) {
  Launch();
  OpenPopup();
  EXPECT_FALSE(Popup().toggleRemember->isOn());
  // The tap on the toggle is followed by one on the address field, since SendCode types into
  // whatever has the focus.
  Tap("RememberToggle");
  Tap("EmailInput");
  SendCode(kAnn);
  EXPECT_EQ(PlayerPrefs::GetString("pv_remember_email"), kAnn);
  // The address is already saved when the code step shows, so it does not depend on a later save.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());

  // The next run's popup brings it back, with the toggle on.
  Relaunch();
  OpenPopup();
  EXPECT_EQ(FieldText("EmailInput"), kAnn);
  EXPECT_TRUE(Popup().toggleRemember->isOn());
  // Sending with the toggle off forgets it.
  Tap("RememberToggle");
  ASSERT_FALSE(Popup().toggleRemember->isOn());
  // The remembered address already fills the field, so Enter alone sends it.
  Tap("EmailInput");
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  EXPECT_FALSE(PlayerPrefs::HasKey("pv_remember_email"));

  // On again, signed in, then signed out: the sign-out forgets it.
  Tap("RememberToggle");
  // The last send left the popup at the code step. Going back to the address step allows a second
  // send, this time with the toggle on.
  Popup().ResetToEmailStep();
  Tap("EmailInput");
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  // Asserted before the sign-out, because the missing key at the end would prove nothing had it
  // not been stored here.
  ASSERT_EQ(PlayerPrefs::GetString("pv_remember_email"), kAnn);
  EnterCode(kAnn);
  Tap("LogoutButton");
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  EXPECT_EQ(TextOf("Status"), "Signed out.");
  EXPECT_FALSE(PlayerPrefs::HasKey("pv_remember_email"));
}

TEST_F(LoginFlowTest, ASignOutBacksUpTheLatestWriteFirstThenClearsTheAccountsDataAndKeys) {
  Launch();
  SignIn(kAnn);
  std::vector<int> logouts;
  // The callback holds a reference to the local vector, so it is unsubscribed before the test
  // ends.
  const auto subscription = TQ_Popup_Login::OnLogout().Subscribe([&] { logouts.push_back(1); });
  TQ_StatsData::SetCoins(2345);
  TQ_StatsData::SetLevelWon(7);
  // Five seconds are well short of the 30 s batch, so coins and level still exist only on this
  // device when the sign-out begins.
  Run(5);
  ASSERT_TRUE(PlayerDataModule::Instance().IsDirty()) << "not sent yet: the batch waits 30 s";
  const std::string playerId = Player().PlayerId();

  Tap("LogoutButton");
  EXPECT_EQ(TextOf("Status"), "Signing out\u2026");
  EXPECT_FALSE(Popup().btnLogout->interactable());
  // The second tap meets a disabled button. The direct call goes past the button and reaches the
  // handler itself while the first sign-out is under way.
  Tap("LogoutButton");
  Popup().OnLogoutTapped();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  TQ_Popup_Login::OnLogout().Unsubscribe(subscription);

  EXPECT_EQ(TextOf("Status"), "Signed out.");
  EXPECT_EQ(StatusColour(), TQ_Popup_Login::kNormalColor);
  EXPECT_EQ(logouts.size(), 1u);
  EXPECT_EQ(Requests("logout"), 1) << "a double tap signs out once";
  // A missing setdata gives -1, which would pass the order check below, so its presence is
  // asserted first.
  ASSERT_GE(FirstIndexOf(backend, "setdata"), 0);
  EXPECT_LT(FirstIndexOf(backend, "setdata"), FirstIndexOf(backend, "logout"));
  const std::optional<kvtest::StoredPlayer> account = backend.Player(playerId);
  ASSERT_TRUE(account.has_value());
  // The fallback 0 turns a missing key into a plain mismatch.
  EXPECT_EQ(account->data.value("_Coins", 0), 2345);
  EXPECT_EQ(account->data.value("_LevelWon", 0), 7);

  // HasKey tells a removed key from one that was merely reset to zero or to an empty text.
  for (const char* key : {PlayerDataModule::PREF_SNAPSHOT, PlayerDataModule::PREF_VERSION,
                          PlayerDataModule::PREF_DIRTY, PlayerDataModule::PREF_SEEN_VERSION}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(TQ_StatsData::Coins(), 2000) << "the synced keys are back at their defaults";
  EXPECT_EQ(TQ_StatsData::LevelWon(), 0);
  EXPECT_FALSE(Player().IsSignedIn());
  EXPECT_EQ(Popup().step(), TQ_Popup_Login::Step::Email);
  EXPECT_TRUE(Shown("EmailInput"));
  EXPECT_FALSE(Shown("LogoutButton"));
  EXPECT_EQ(TextOf("LoginCloseButton"), "\u2715");

  // Until the next start the SDK holds no session.
  Tap("EmailInput");
  Enter();
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  EXPECT_EQ(TextOf("Status"), "Not logged in");
}

TEST_F(LoginFlowTest, SigningInAgainAfterASignOutMovesThisDeviceBackOntoTheAccount) {
  Launch();
  SignIn(kAnn);
  const std::string account = Player().PlayerId();
  // Both values are written after the sign-in and no batch wait is run, so the backup made by the
  // sign-out is what carries them to the account.
  TQ_StatsData::SetLevelWon(11);
  TQ_StatsData::SetPlayerName("Ann");
  Tap("LogoutButton");
  ASSERT_TRUE(RunUntil([this] { return !Popup().busy(); }));
  ASSERT_EQ(TextOf("Status"), "Signed out.");

  Relaunch();
  // Without a different account here, the equal ids after the second sign-in would show nothing.
  ASSERT_NE(Player().PlayerId(), account) << "a signed-out device starts a new account";
  // The 0 rules out a local leftover: the 11 read after the sign-in can only be the account's.
  EXPECT_EQ(TQ_StatsData::LevelWon(), 0);
  SignIn(kAnn);
  EXPECT_EQ(Player().PlayerId(), account);
  EXPECT_TRUE(harness().logs().Has("[Player] Cross-device login"));
  EXPECT_EQ(TQ_StatsData::LevelWon(), 11);
  EXPECT_EQ(TQ_StatsData::PlayerName(), "Ann");
  Tap("LoginCloseButton");
  EXPECT_FALSE(Shown("LoginPopup"));
  Tap("EmailButton");
  EXPECT_EQ(TextOf("EmailButton"), kAnn);
}

TEST_F(LoginFlowTest, ASecondDeviceTakesTheAccountsLargerProgressAndItsTextsAndKeepsItsOwnLead) {
  Launch();
  TQ_StatsData::SetLevelWon(12);
  TQ_StatsData::SetCoins(3000);
  TQ_StatsData::SetPlayerName("Ann");
  TQ_StatsData::SetBooster_Hint(2);
  // The last write wins, so the account ends up with false, against which the second device later
  // sets true.
  TQ_StatsData::SetMUSIC(true);
  TQ_StatsData::SetMUSIC(false);
  SignIn(kAnn);
  const std::string account = Player().PlayerId();
  // One second past the 30 s batch, so the first device's values are at the backend before the
  // second one starts.
  Run(31);
  ASSERT_EQ(backend.Player(account)->data.value("_LevelWon", 0), 12) << harness().logs().Dump();
  // The fallback is the opposite of the expected value, so a key that was not uploaded fails too.
  ASSERT_EQ(backend.Player(account)->data.value("_MUSIC", true), false);

  // Another device: a data folder of its own and no machine identity to share.
  kvtest::TempDir secondFolder;
  Launch(secondFolder.path(), secondFolder.path() + "/no-machine-id");
  ASSERT_NE(Player().PlayerId(), account);
  // The values are chosen to part the merge rules: level 3 loses to 12, hint count 9 beats 2, and
  // the name and the music switch differ from the account's without being larger or smaller
  // progress.
  TQ_StatsData::SetLevelWon(3);
  TQ_StatsData::SetBooster_Hint(9);
  TQ_StatsData::SetPlayerName("Guest");
  TQ_StatsData::SetMUSIC(true);
  SignIn(kAnn);
  EXPECT_EQ(Player().PlayerId(), account);
  EXPECT_EQ(TQ_StatsData::LevelWon(), 12) << "the account's larger progress";
  EXPECT_EQ(TQ_StatsData::Coins(), 3000);
  EXPECT_EQ(TQ_StatsData::PlayerName(), "Ann") << "the account's text";
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), 9) << "this device's larger count stays";
  EXPECT_FALSE(TQ_StatsData::MUSIC()) << "a row the server decides is the account's";

  // A further batch has to pass before the merged values, such as the hint count 9 that only this
  // device had, are on the account.
  Run(31);
  const nlohmann::ordered_json data = backend.Player(account)->data;
  EXPECT_EQ(data.value("_LevelWon", 0), 12);
  EXPECT_EQ(data.value("_PlayerName", ""), "Ann");
  EXPECT_EQ(data.value("_Booster_Hint", 0), 9);
  EXPECT_EQ(data.value("_MUSIC", true), false);
  EXPECT_EQ(harness().logs().CountLevel(platform::LogLevel::Error), 0) << harness().logs().Dump();
}

}  // namespace
}  // namespace hub::logintest
