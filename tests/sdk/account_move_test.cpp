// The e-mail sign-in and the moves onto another account (a cross-device sign-in, a recovery),
// against the loopback backend, with each device on a data folder of its own.

#include <gtest/gtest.h>

#include <string>

#include "platform/device/device.h"
#include "platform/json/json.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerModule;

constexpr const char* kEmail = "ann@example.com";

// What the VerifyEmailOTP callback reported. The balances start at -1, so a callback that passed
// zeros can be told from one that did not run, and calls shows a callback that ran twice.
struct VerifyAnswer {
  int calls = 0;
  bool ok = false;
  int coins = -1;
  int gems = -1;
  std::string error;
};

class AccountMoveTest : public SdkTest {
 protected:
  PlayerModule& player() { return PlayerModule::Instance(); }
  PlayerDataModule& data() { return PlayerDataModule::Instance(); }

  // Asks for a code for the address and verifies it with the code the backend "mailed".
  VerifyAnswer SignInByEmail(GameRun& run, const std::string& email) {
    int sent = 0;
    EXPECT_TRUE(run.RunToEnd(player().SendEmailOTP(email, [&](bool ok, const std::string& error) {
      ++sent;
      EXPECT_TRUE(ok) << error;
      EXPECT_EQ(error, "");
    })));
    EXPECT_EQ(sent, 1);
    // No code on record becomes an empty string, which fails the next check but still lets Verify
    // run and return an answer, as a non-fatal EXPECT does not leave the helper.
    const std::string code = backend_.LastOtpFor(email).value_or("");
    EXPECT_FALSE(code.empty());
    return Verify(run, email, code);
  }

  // Runs the verification to its end before returning, so the callback's reference to the local
  // answer stays valid. Success is not judged here: tests also pass a wrong code or a faked reply
  // and look at the fields themselves.
  VerifyAnswer Verify(GameRun& run, const std::string& email, const std::string& code) {
    VerifyAnswer answer;
    EXPECT_TRUE(run.RunToEnd(player().VerifyEmailOTP(
        email, code, [&](bool ok, int coins, int gems, const std::string& error) {
          ++answer.calls;
          answer.ok = ok;
          answer.coins = coins;
          answer.gems = gems;
          answer.error = error;
        })));
    return answer;
  }

  // Counts the OnLoaded events raised during action and the two frames after it, so an event
  // deferred to the next frame is counted too. The subscription must end before returning, since
  // its handler writes to the local counter.
  int OnLoadedCount(GameRun& run, const std::function<void()>& action) {
    int loaded = 0;
    const auto subscription =
        player().OnLoaded.Subscribe([&](const PlovanSDK::PlayerProfile&) { ++loaded; });
    action();
    run.StepFrames(2);
    player().OnLoaded.Unsubscribe(subscription);
    return loaded;
  }

  // Changes the account directly in the backend, past the client. A failed ASSERT leaves only this
  // helper; the test goes on, with the failure recorded.
  void Edit(const std::string& playerId, const std::function<void(kvtest::StoredPlayer&)>& edit) {
    ASSERT_TRUE(backend_.UpdatePlayer(playerId, edit));
  }

  // Writes that stay unsent: more of them than the account's save version.
  void UnsentProgress() {
    // Five writes, one of them a repeat of stars. The assertions at the end confirm that the
    // changes are unsent and that the local version is above 2, the save version both callers give
    // the account, so a plain comparison of versions would favour this device.
    data().Set("stars", std::int64_t{9});
    data().Set("flag", true);
    data().Set("title", std::string("second device"));
    data().Set("only_here", std::int64_t{1});
    data().Set("stars", std::int64_t{9});
    ASSERT_TRUE(data().IsDirty());
    ASSERT_GT(data().LocalVersion(), 2);
  }

  // A member, so the folder lasts for the whole test and can be started from twice: once to move
  // onto the account and again to see that the move was stored.
  kvtest::TempDir second_device_;
};

TEST_F(AccountMoveTest, EmailPairVerifiesTheAccountAndKeepsTheSession) {
  // Must be set before the sign-in: 50 coins and 5 gems have to arrive both in the callback and in
  // the profile's balance.
  backend_.SetVerifyReward(50, 5);
  GameRun& run = StartGame();
  const std::string playerId = player().PlayerId();
  const std::string token = player().SessionToken();
  const int setdataBefore = backend_.RequestCount("setdata");

  VerifyAnswer answer;
  EXPECT_EQ(OnLoadedCount(run, [&] { answer = SignInByEmail(run, kEmail); }), 0)
      << "an e-mail sign-in raises no OnLoaded";
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(answer.ok) << answer.error;
  EXPECT_EQ(answer.coins, 50);
  EXPECT_EQ(answer.gems, 5);
  EXPECT_EQ(answer.error, "");

  EXPECT_EQ(player().Email(), kEmail);
  EXPECT_TRUE(player().EmailVerified());
  EXPECT_EQ(player().PlayerId(), playerId);
  EXPECT_EQ(player().SessionToken(), token);
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(player().Coins(), 50) << "the profile carries the balance";
  EXPECT_EQ(player().Gems(), 5);
  EXPECT_EQ(backend_.RequestCount("setdata"), setdataBefore);
  EXPECT_FALSE(logs_.Has("[Player] Cross-device login"));
  EXPECT_FALSE(logs_.Has("[Player] Merging"));

  // What the pair sent: the credentials first, the address and the code after them.
  const kvtest::RecordedRequest verify = backend_.RequestsFor("verify_otp").back();
  const auto body = platform::json::Parse(verify.body);
  ASSERT_TRUE(body.has_value());
  // The names are collected in the order of the parsed body, since reading the fields by name
  // would not show the order in which they were written.
  std::vector<std::string> fields;
  for (const auto& [name, value] : body->items())
    fields.push_back(name);
  EXPECT_EQ(fields,
            (std::vector<std::string>{"player_id", "session_token", "device_id", "email", "otp"}));
  EXPECT_EQ(verify.Header("Cache-Control"), "no-cache");
  EXPECT_EQ((*body)["device_id"], PlayerPrefs::GetString(PlayerModule::DEVICE_PREF));
  ExpectNoCredentialsInLog();
}

TEST_F(AccountMoveTest, AWrongCodeChangesNothing) {
  GameRun& run = StartGame();
  const std::string token = player().SessionToken();
  ASSERT_TRUE(run.RunToEnd(player().SendEmailOTP(kEmail, nullptr)));
  const VerifyAnswer answer = Verify(run, kEmail, "000000x");
  EXPECT_EQ(answer.calls, 1);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.error, "invalid_otp") << "status 400 with a JSON error gives the server's text";
  EXPECT_EQ(answer.coins, 0);
  EXPECT_FALSE(player().EmailVerified());
  EXPECT_EQ(player().SessionToken(), token);
}

TEST_F(AccountMoveTest, CrossDeviceSignInTakesTheAccountAndMergesThisDevicesProgress) {
  // The first device verifies the address; its account has progress on the server.
  GameRun& first = StartGame();
  const std::string accountId = player().PlayerId();
  ASSERT_TRUE(SignInByEmail(first, kEmail).ok);
  // Differs from UnsentProgress key by key: stars 5 against 9, flag false against true, two
  // different titles, and lives that only the account has. The merge rule for each kind can then
  // be read from the result.
  const nlohmann::ordered_json accountData =
      nlohmann::ordered_json::parse(R"({"stars":5,"flag":false,"title":"first device","lives":3})");
  // After the quit's save, which records the level.
  EndRun();
  Edit(accountId, [&](kvtest::StoredPlayer& p) {
    p.data = accountData;
    p.saveVersion = 2;
    p.level = 4;
    p.xp = 70;
  });

  // A second device with an account of its own, a higher local version and unsent changes.
  GameRun& second = StartGameOnDevice(second_device_.path());
  const std::string ownId = player().PlayerId();
  const std::string ownToken = player().SessionToken();
  ASSERT_NE(ownId, accountId);
  UnsentProgress();
  // Level goes in through the data as well: 9 here against the account's 4, so the player level
  // after the merge shows that the higher one wins.
  data().Set("level", std::int32_t{9});
  // Counted before the sign-in, because the log line gives the number of local entries held at
  // that moment and the merge then changes the set.
  const std::size_t keptEntries = data().GetAll().size();
  const int setdataBefore = backend_.RequestCount("setdata");

  VerifyAnswer answer;
  EXPECT_EQ(OnLoadedCount(second, [&] { answer = SignInByEmail(second, kEmail); }), 0);
  EXPECT_EQ(answer.calls, 1);
  ASSERT_TRUE(answer.ok) << answer.error << logs_.Dump();

  // It holds that account: a new session of it, stored with its id.
  EXPECT_EQ(player().PlayerId(), accountId);
  EXPECT_NE(player().SessionToken(), ownToken);
  EXPECT_TRUE(backend_.IsSessionValid(player().SessionToken()));
  EXPECT_EQ(StoredToken(), player().SessionToken());
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF), accountId);
  EXPECT_EQ(player().Email(), kEmail);
  EXPECT_EQ(logs_.CountExact("[Player] Cross-device login \u2192 adopted " + accountId), 1);
  EXPECT_EQ(logs_.CountExact("[Player] Merging " + std::to_string(keptEntries) +
                             " local keys into server account"),
            1)
      << logs_.Dump();

  // Nothing of this device's was pushed over the account.
  EXPECT_EQ(backend_.RequestCount("setdata"), setdataBefore);
  EXPECT_EQ(backend_.Player(accountId)->data, accountData);
  EXPECT_EQ(backend_.Player(accountId)->saveVersion, 2);

  // The account's data, with this device's bigger number and true flag merged in, marked for
  // the next save.
  EXPECT_EQ(data().GetLong("stars", 0), 9);
  EXPECT_TRUE(data().GetBool("flag", false));
  EXPECT_EQ(data().GetString("title", ""), "first device");
  EXPECT_EQ(data().GetLong("lives", 0), 3);
  EXPECT_EQ(data().GetLong("only_here", 0), 1);
  EXPECT_EQ(player().Level(), 9);
  EXPECT_EQ(player().XP(), 70);
  // The seen version is the account's 2, not this device's higher count, so the save below builds
  // on 2 and is stored as version 3.
  EXPECT_EQ(data().SeenVersion(), 2);
  EXPECT_TRUE(data().IsDirty());
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY), 1);

  bool saved = false;
  ASSERT_TRUE(second.RunToEnd(data().SaveNow([&](bool ok) { saved = ok; })));
  EXPECT_TRUE(saved);
  const nlohmann::ordered_json stored = backend_.Player(accountId)->data;
  EXPECT_EQ(stored["stars"], 9);
  EXPECT_EQ(stored["flag"], true);
  EXPECT_EQ(stored["title"], "first device");
  EXPECT_EQ(stored["lives"], 3);
  EXPECT_EQ(backend_.Player(accountId)->saveVersion, 3);
  EXPECT_FALSE(data().IsDirty());

  // The next start on this device loads the account it moved onto.
  StartGameOnDevice(second_device_.path());
  EXPECT_EQ(player().PlayerId(), accountId);
  // Two registrations over three starts: the third start found the stored session and did not make
  // another account.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 2) << "one per device";
  EXPECT_EQ(data().GetLong("stars", 0), 9);
  ExpectNoCredentialsInLog();
}

TEST_F(AccountMoveTest, CrossDeviceRepliesThatNameNoAccountChangeNothing) {
  GameRun& run = StartGame();
  const std::string playerId = player().PlayerId();
  const std::string token = player().SessionToken();
  // A local value of 4 against the 1 in otherProfile, and a version read after the write, show
  // whether a refused reply touched the data.
  data().Set("stars", std::int64_t{4});
  const int version = data().LocalVersion();
  const std::string otherProfile =
      R"("profile":{"player_id":"999999","save_version":7,"data":{"stars":1}})";
  const std::string replies[] = {
      // A token but no profile.
      R"({"ok":true,"is_recovery":true,"session_token":"cross-device-token-without-profile"})",
      // A token and a profile without a player id.
      R"({"ok":true,"is_recovery":true,"session_token":"cross-device-token-no-id","profile":{}})",
      // No token and another player's profile.
      R"({"ok":true,"is_recovery":true,"session_token":"",)" + otherProfile + "}",
  };
  for (const std::string& reply : replies) {
    // One faked reply per pass. Status 200 and ok true make it look like a success, so the refusal
    // has to come from the account the reply fails to name, not from the transport.
    backend_.SetFault("verify_otp", kvtest::Fault::Status(200, reply).Times(1));
    const VerifyAnswer answer = Verify(run, kEmail, "123456");
    EXPECT_EQ(answer.calls, 1) << reply;
    EXPECT_FALSE(answer.ok) << reply;
    EXPECT_EQ(answer.error, "Verification failed") << reply;
    EXPECT_EQ(player().PlayerId(), playerId);
    EXPECT_EQ(player().SessionToken(), token);
    EXPECT_EQ(StoredToken(), token);
    EXPECT_EQ(data().LocalVersion(), version);
    EXPECT_EQ(data().GetLong("stars", 0), 4);
  }
  EXPECT_FALSE(logs_.Has("Cross-device login"));
}

TEST_F(AccountMoveTest, CrossDeviceWithoutATokenKeepsTheSessionAndMerges) {
  GameRun& run = StartGame();
  const std::string playerId = player().PlayerId();
  const std::string token = player().SessionToken();
  data().Set("stars", std::int64_t{8});
  data().Set("flag", true);
  // The token is empty as in the third refused reply of the test above, but the profile carries
  // the player id already held here, so the answer counts as a success without a new session.
  const std::string reply = R"({"ok":true,"is_recovery":true,"session_token":"","profile":{)"
                            R"("player_id":")" +
                            playerId +
                            R"(","email":"ann@example.com","email_verified":1,"save_version":6,)"
                            R"("data":{"stars":2,"flag":false,"kept":"server"}}})";
  backend_.SetFault("verify_otp", kvtest::Fault::Status(200, reply).Times(1));
  EXPECT_TRUE(Verify(run, kEmail, "123456").ok);
  EXPECT_EQ(player().SessionToken(), token) << "the old token stays";
  EXPECT_EQ(StoredToken(), token);
  EXPECT_TRUE(player().EmailVerified());
  EXPECT_EQ(data().GetLong("stars", 0), 8);
  EXPECT_TRUE(data().GetBool("flag", false));
  EXPECT_EQ(data().GetString("kept", ""), "server");
  EXPECT_TRUE(data().IsDirty());
  EXPECT_FALSE(logs_.Has("Cross-device login")) << "neither the adoption nor the store";
  EXPECT_TRUE(logs_.Has("[Player] Merging "));
}

TEST_F(AccountMoveTest, RecoverTakesTheAccountsDataOverUnsentProgress) {
  GameRun& first = StartGame();
  const std::string accountId = player().PlayerId();
  const std::string recoveryCode = player().RecoveryCode();
  ASSERT_FALSE(recoveryCode.empty());
  const nlohmann::ordered_json accountData =
      nlohmann::ordered_json::parse(R"({"stars":7,"flag":false,"title":"account"})");
  // The first run is needed only for its account, so the cast keeps the otherwise unused reference
  // from causing a warning.
  static_cast<void>(first);
  // After the quit's save, which records the level.
  EndRun();
  Edit(accountId, [&](kvtest::StoredPlayer& p) {
    p.data = accountData;
    p.saveVersion = 2;
    p.coins = 300;
    p.level = 5;
  });

  GameRun& second = StartGameOnDevice(second_device_.path());
  UnsentProgress();
  const int setdataBefore = backend_.RequestCount("setdata");
  // The code goes in as lower case, so the check on the request body can tell whether Recover
  // upper-cased it. The cast to unsigned char is required: std::tolower has undefined behaviour
  // for a negative char.
  std::string lowerCode = recoveryCode;
  for (char& c : lowerCode)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  std::vector<std::string> order;
  int calls = 0;
  bool ok = false;
  std::string message;
  // This handler and the callback both append to order, which shows that the callback comes before
  // OnLoaded. The profile passed here must already be the account's, with its 300 coins.
  const auto subscription = player().OnLoaded.Subscribe([&](const PlovanSDK::PlayerProfile& p) {
    order.push_back("loaded");
    EXPECT_EQ(p.PlayerId, accountId);
    EXPECT_EQ(p.Coins, 300);
  });
  ASSERT_TRUE(second.RunToEnd(player().Recover(lowerCode, [&](bool result, const std::string& m) {
    ++calls;
    ok = result;
    message = m;
    order.push_back("callback");
  })));
  player().OnLoaded.Unsubscribe(subscription);

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ok) << message;
  EXPECT_EQ(message, "Progress restored!");
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "loaded"}));

  const kvtest::RecordedRequest recover = backend_.RequestsFor("recover").back();
  const auto body = platform::json::Parse(recover.body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["recovery_code"], recoveryCode) << "sent upper-cased";
  EXPECT_EQ((*body)["device_id"], platform::Device::Current().deviceUniqueIdentifier());

  // The account's session, stored with its id.
  EXPECT_EQ(player().PlayerId(), accountId);
  EXPECT_TRUE(backend_.IsSessionValid(player().SessionToken()));
  EXPECT_EQ(StoredToken(), player().SessionToken());
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF), accountId);

  // The account's data, whatever this device held; nothing pushed over it.
  EXPECT_EQ(data().GetLong("stars", 0), 7);
  EXPECT_FALSE(data().GetBool("flag", true));
  EXPECT_EQ(data().GetString("title", ""), "account");
  EXPECT_EQ(player().Coins(), 300);
  EXPECT_EQ(player().Level(), 5);
  EXPECT_FALSE(data().IsDirty());
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY, -1), 0);
  // The local version drops from above 2 back to the account's 2, so both counts agree and nothing
  // is waiting to be sent.
  EXPECT_EQ(data().LocalVersion(), 2);
  EXPECT_EQ(data().SeenVersion(), 2);
  EXPECT_EQ(backend_.RequestCount("setdata"), setdataBefore);
  EXPECT_EQ(backend_.Player(accountId)->data, accountData);

  // A later start on this device is on the account.
  StartGameOnDevice(second_device_.path());
  EXPECT_EQ(player().PlayerId(), accountId);
  EXPECT_EQ(data().GetLong("stars", 0), 7);
  ExpectNoCredentialsInLog();
}

TEST_F(AccountMoveTest, RecoverRepliesWithoutAnAccountChangeNothing) {
  GameRun& run = StartGame();
  const std::string playerId = player().PlayerId();
  const std::string token = player().SessionToken();
  // In turn: a token without a profile, an empty token with another player's profile, and a token
  // with a profile that lacks an id. Each says ok true, and each must leave the player id, the
  // session token and the stored token as they were.
  const std::string replies[] = {
      R"({"ok":true,"session_token":"recovered-token-without-profile"})",
      R"({"ok":true,"session_token":"","profile":{"player_id":"999999"}})",
      R"({"ok":true,"session_token":"recovered-token-no-id","profile":{"coins":5}})",
  };
  for (const std::string& reply : replies) {
    backend_.SetFault("recover", kvtest::Fault::Status(200, reply).Times(1));
    int calls = 0;
    std::string message;
    ASSERT_TRUE(run.RunToEnd(player().Recover("ABCDEF", [&](bool ok, const std::string& m) {
      ++calls;
      EXPECT_FALSE(ok);
      message = m;
    })));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(message, "Invalid code") << reply;
    EXPECT_EQ(player().PlayerId(), playerId);
    EXPECT_EQ(player().SessionToken(), token);
    EXPECT_EQ(StoredToken(), token);
  }
}

}  // namespace
}  // namespace sdktest
