// Account actions: e-mail one-time code, recovery, currency, name, avatar, purchases, Google.

#include <cctype>

#include <gtest/gtest.h>

#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace kvtest {
namespace {

using nlohmann::json;

// Each test gets its own running backend with one registered account, held in account. Further
// devices are registered by the tests that need them.
class BackendAccountTest : public ::testing::Test {
 protected:
  // The server must be up before the device can register, so a failed start ends the setup here.
  void SetUp() override {
    ASSERT_TRUE(backend.Start());
    account = RegisterDevice(client, "device-0001");
  }

  // Sends the address exactly as given, which lets a test pass untidy input and see what the
  // backend makes of it.
  HttpReply SendOtp(const Account& who, const std::string& email) {
    return client.Post(kPlayerApi, "send_otp", Credentials(who, {{"email", email}}));
  }
  HttpReply VerifyOtp(const Account& who, const std::string& email, const std::string& otp) {
    return client.Post(kPlayerApi, "verify_otp",
                       Credentials(who, {{"email", email}, {"otp", otp}}));
  }

  // Declared before the client, which is built from it and is therefore also destroyed first.
  GameBackend backend;
  TestClient client{backend};
  Account account;
};

TEST_F(BackendAccountTest, SendOtpStoresACodeThatVerifyOtpAcceptsOnce) {
  // The spaces and capitals are deliberate: the code must be filed under the trimmed, lower-case
  // address.
  HttpReply sent = SendOtp(account, "  Ann@Example.com ");
  ASSERT_TRUE(sent.Ok()) << sent.body;
  std::optional<std::string> code = backend.LastOtpFor("ann@example.com");
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(code->size(), 6u);
  // Looking up a code ignores case as well.
  EXPECT_EQ(backend.LastOtpFor("ANN@example.com"), code);

  HttpReply verified = VerifyOtp(account, "ann@example.com", *code);
  ASSERT_TRUE(verified.Ok()) << verified.body;
  // The address belonged to no other account, so this is a plain verification and the player stays
  // the same.
  EXPECT_FALSE(verified.json["is_recovery"].get<bool>());
  EXPECT_EQ(verified.json["profile"]["email"], "ann@example.com");
  EXPECT_EQ(verified.json["profile"]["email_verified"], 1);
  EXPECT_EQ(verified.json["profile"]["player_id"], account.playerId);
  EXPECT_TRUE(backend.Player(account.playerId)->emailVerified);

  // Used up.
  HttpReply again = VerifyOtp(account, "ann@example.com", *code);
  // The same address and code that were just accepted are refused the second time.
  EXPECT_EQ(again.status, 400);
  EXPECT_EQ(again.Error(), "invalid_otp");
}

TEST_F(BackendAccountTest, OtpRefusalsAreStatus400WithAReadableError) {
  struct Case {
    const char* name;
    std::string action;
    json extra;
    std::string error;
  };
  // Puts a real code in place, so the wrong-code row fails on the comparison and not because
  // nothing was sent.
  SendOtp(account, "ann@example.com");
  // "000000x" has seven characters and so can never equal a six-character code. The last row uses
  // an address that was never sent one.
  const Case cases[] = {
      {"no at sign", "send_otp", {{"email", "ann.example.com"}}, "invalid_email"},
      {"empty address", "send_otp", {{"email", ""}}, "invalid_email"},
      {"wrong code",
       "verify_otp",
       {{"email", "ann@example.com"}, {"otp", "000000x"}},
       "invalid_otp"},
      {"never sent",
       "verify_otp",
       {{"email", "bob@example.com"}, {"otp", "123456"}},
       "invalid_otp"},
  };
  for (const Case& c : cases) {
    HttpReply reply = client.Post(kPlayerApi, c.action, Credentials(account, c.extra));
    EXPECT_EQ(reply.status, 400) << c.name;
    EXPECT_EQ(reply.Error(), c.error) << c.name;
  }
  // Refusals leave things as they were: the address stays unverified and the code sent to it is
  // still on record.
  EXPECT_FALSE(backend.Player(account.playerId)->emailVerified);
  EXPECT_TRUE(backend.LastOtpFor("ann@example.com").has_value());
}

TEST_F(BackendAccountTest, FirstVerificationPaysTheRewardOnce) {
  // Set before the first verification, which is the one that pays it out.
  backend.SetVerifyReward(250, 5);
  SendOtp(account, "ann@example.com");
  HttpReply first = VerifyOtp(account, "ann@example.com", *backend.LastOtpFor("ann@example.com"));
  EXPECT_EQ(first.json["reward_coins"], 250);
  EXPECT_EQ(first.json["reward_gems"], 5);
  EXPECT_EQ(first.json["profile"]["coins"], 250);

  // A fresh code for the same address is still accepted, but the reward reads 0 and the balance
  // stays at 250 instead of reaching 500.
  SendOtp(account, "ann@example.com");
  HttpReply second = VerifyOtp(account, "ann@example.com", *backend.LastOtpFor("ann@example.com"));
  EXPECT_EQ(second.json["reward_coins"], 0);
  EXPECT_EQ(second.json["profile"]["coins"], 250);
}

TEST_F(BackendAccountTest, VerifiedAddressOnAnotherAccountMovesTheDeviceOntoIt) {
  SendOtp(account, "ann@example.com");
  VerifyOtp(account, "ann@example.com", *backend.LastOtpFor("ann@example.com"));
  // Stores progress on the first account, so that the profile returned to the second device can be
  // recognised by its data as well as its id.
  client.Post(kPlayerApi, "setdata", Credentials(account, {{"data", {{"_LevelWon", 12}}}}));

  // The second device starts with an account of its own, which it leaves when it verifies the
  // address.
  Account phone = RegisterDevice(client, "device-0002");
  SendOtp(phone, "ann@example.com");
  HttpReply moved = VerifyOtp(phone, "ann@example.com", *backend.LastOtpFor("ann@example.com"));
  ASSERT_TRUE(moved.Ok()) << moved.body;
  EXPECT_TRUE(moved.json["is_recovery"].get<bool>());
  EXPECT_EQ(moved.json["profile"]["player_id"], account.playerId);
  EXPECT_EQ(moved.json["profile"]["data"]["_LevelWon"], 12);

  // The new session is the first account's, bound to the second device.
  Account adopted{account.playerId, moved.json["session_token"].get<std::string>(), "device-0002",
                  ""};
  EXPECT_TRUE(client.Post(kPlayerApi, "load", Credentials(adopted)).Ok());
  // Moving the second device in does not end the session of the first, so both can load.
  EXPECT_TRUE(client.Post(kPlayerApi, "load", Credentials(account)).Ok());
  // Registering the second device again returns the first player, which shows that the device
  // binding itself moved and not just the session.
  EXPECT_EQ(client.Post(kPlayerApi, "register", {{"device_id", "device-0002"}, {"game_id", 1}})
                .json["profile"]["player_id"],
            account.playerId);
}

TEST_F(BackendAccountTest, RecoverUpperCasesTheCodeAndOpensASessionOnTheSendingDevice) {
  std::string lower = account.recoveryCode;
  // The character goes through unsigned char because tolower is undefined for negative values
  // other than EOF.
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The sending device has never registered, and the request carries no session: the recovery code
  // alone identifies the account.
  HttpReply reply =
      client.Post(kPlayerApi, "recover", {{"recovery_code", lower}, {"device_id", "device-0009"}});
  ASSERT_TRUE(reply.Ok()) << reply.body;
  EXPECT_EQ(reply.json["profile"]["player_id"], account.playerId);
  Account recovered{account.playerId, reply.json["session_token"].get<std::string>(), "device-0009",
                    ""};
  EXPECT_TRUE(client.Post(kPlayerApi, "load", Credentials(recovered)).Ok());

  HttpReply wrong =
      client.Post(kPlayerApi, "recover", {{"recovery_code", "NOPE"}, {"device_id", "device-0009"}});
  // Unlike the one-time code refusals, this one comes with status 200, so a caller has to read the
  // error and not rely on the status.
  EXPECT_EQ(wrong.status, 200);
  EXPECT_EQ(wrong.Error(), "invalid_recovery_code");
}

TEST_F(BackendAccountTest, EarnAddsCurrencyAndSetsProgressSpendTakesIt) {
  // Coins and gems are amounts to add, while level and xp are the values to store.
  HttpReply earned = client.Post(
      kPlayerApi, "earn",
      Credentials(account,
                  {{"coins", 300}, {"gems", 4}, {"level", 3}, {"xp", 90}, {"reason", "test"}}));
  ASSERT_TRUE(earned.Ok()) << earned.body;
  EXPECT_EQ(earned.json["profile"]["coins"], 300);
  EXPECT_EQ(earned.json["profile"]["gems"], 4);
  EXPECT_EQ(earned.json["profile"]["level"], 3);
  EXPECT_EQ(earned.json["profile"]["xp"], 90);

  // Leaves 300 - 100 = 200 coins and 4 - 4 = 0 gems, so spending a balance down to exactly zero is
  // allowed.
  HttpReply spent = client.Post(
      kPlayerApi, "spend", Credentials(account, {{"coins", 100}, {"gems", 4}, {"reason", "x"}}));
  ASSERT_TRUE(spent.Ok()) << spent.body;
  EXPECT_EQ(spent.json["profile"]["coins"], 200);
  EXPECT_EQ(spent.json["profile"]["gems"], 0);

  // One coin more than the 200 left. The whole request is refused and the stored balance does not
  // change.
  HttpReply tooMuch = client.Post(
      kPlayerApi, "spend", Credentials(account, {{"coins", 201}, {"gems", 0}, {"reason", "x"}}));
  EXPECT_EQ(tooMuch.Error(), "insufficient_funds");
  EXPECT_EQ(tooMuch.json["code"], "INSUFFICIENT_FUNDS");
  EXPECT_EQ(backend.Player(account.playerId)->coins, 200);

  // Negative amounts are refused in both directions; otherwise an earn could take currency and a
  // spend could add it.
  EXPECT_EQ(client.Post(kPlayerApi, "earn", Credentials(account, {{"coins", -5}})).status, 400);
  EXPECT_EQ(
      client.Post(kPlayerApi, "spend", Credentials(account, {{"coins", -5}, {"gems", 0}})).status,
      400);
}

TEST_F(BackendAccountTest, UsernameAndAvatarAreCheckedAndStored) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // The rows sit on the limits: 2 characters fail and 3 pass, 20 pass and 21 fail. "ab!" is long
  // enough, so it fails for its character and not its length.
  const Case names[] = {{"ab", false},
                        {"abc", true},
                        {"a_b9", true},
                        {"ab!", false},
                        {"with space", false},
                        {"abcdefghijklmnopqrst", true},
                        {"abcdefghijklmnopqrstu", false}};
  for (const Case& c : names) {
    HttpReply reply =
        client.Post(kPlayerApi, "set_username", Credentials(account, {{"username", c.name}}));
    EXPECT_EQ(reply.Ok(), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(reply.json["username"], c.name);
    } else {
      EXPECT_EQ(reply.Error(), "invalid_username") << c.name;
    }
  }
  // The last name tried was refused, so the 20-letter one accepted before it must still be stored.
  EXPECT_EQ(backend.Player(account.playerId)->username, "abcdefghijklmnopqrst");

  HttpReply avatar =
      client.Post(kPlayerApi, "set_avatar", Credentials(account, {{"avatar_id", 7}}));
  EXPECT_EQ(avatar.json["avatar_id"], 7);
  // Zero is refused, and the avatar stored just before stays.
  EXPECT_EQ(client.Post(kPlayerApi, "set_avatar", Credentials(account, {{"avatar_id", 0}})).Error(),
            "invalid_avatar");
  EXPECT_EQ(backend.Player(account.playerId)->avatarId, 7);
}

TEST_F(BackendAccountTest, PurchasesComeNewestFirstWithTheirSummary) {
  // Writes the purchases straight into the stored record, oldest first, so the reply has to
  // reverse them. The third is not credited and has no crediting time.
  backend.UpdatePlayer(account.playerId, [](StoredPlayer& player) {
    player.purchases.push_back(
        {"coins_small", "order-1", 100, 0, true, "2026-01-01 10:00:00", "2026-01-01 09:59:00"});
    player.purchases.push_back(
        {"gems_pack", "order-2", 0, 5, true, "2026-01-02 10:00:00", "2026-01-02 09:59:00"});
    player.purchases.push_back({"coins_big", "order-3", 900, 0, false, "", "2026-01-03"});
  });
  // This action is a GET, so the credentials travel in the query string instead of a JSON body.
  std::string query = "&limit=2&session_token=" + account.sessionToken +
                      "&player_id=" + account.playerId + "&device_id=" + account.deviceId;
  HttpReply reply = client.Get(kPlayerApi, "player_purchases", query);
  ASSERT_TRUE(reply.Ok()) << reply.body;
  // The limit shortens the list only: the summary still counts all three purchases.
  ASSERT_EQ(reply.json["purchases"].size(), 2u);
  EXPECT_EQ(reply.json["purchases"][0]["order_id"], "order-3");
  EXPECT_EQ(reply.json["purchases"][0]["credited"], 0);
  EXPECT_EQ(reply.json["purchases"][1]["order_id"], "order-2");
  EXPECT_EQ(reply.json["summary"]["total_purchases"], 3);
  // The 900 coins of order-3 are left out because it was not credited, which leaves the 100 of
  // order-1.
  EXPECT_EQ(reply.json["summary"]["total_coins"], 100);
  EXPECT_EQ(reply.json["summary"]["total_gems"], 5);

  // The same query with only the token changed, so the refusal can come from nothing else.
  HttpReply refused = client.Get(kPlayerApi, "player_purchases",
                                 "&limit=2&session_token=bad&player_id=" + account.playerId +
                                     "&device_id=" + account.deviceId);
  EXPECT_EQ(refused.Error(), "invalid_session");
}

TEST_F(BackendAccountTest, GoogleAuthLinksAnyCodeAndRefusesAnEmptyOne) {
  // Any non-empty text will do as the code here. Linking adds a Google id and keeps the same
  // player.
  HttpReply linked =
      client.Post(kPlayerApi, "google_auth",
                  Credentials(account, {{"server_auth_code", "4/abc"}, {"game_id", 1}}));
  ASSERT_TRUE(linked.Ok()) << linked.body;
  EXPECT_FALSE(linked.json["google_player_id"].get<std::string>().empty());
  EXPECT_EQ(linked.json["profile"]["player_id"], account.playerId);

  HttpReply empty = client.Post(kPlayerApi, "google_auth",
                                Credentials(account, {{"server_auth_code", ""}, {"game_id", 1}}));
  EXPECT_EQ(empty.status, 400);
  EXPECT_EQ(empty.Error(), "invalid_auth_code");
}

TEST_F(BackendAccountTest, SessionEndKeepsTheSession) {
  EXPECT_TRUE(client.Post(kPlayerApi, "session_end", Credentials(account)).Ok());
  // Asks the backend directly, because a successful reply alone would not show that the token
  // still works.
  EXPECT_TRUE(backend.IsSessionValid(account.sessionToken));
}

}  // namespace
}  // namespace kvtest
