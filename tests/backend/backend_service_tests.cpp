// Clock, remote configuration, invites, timed rewards, analytics batches and error reports.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace kvtest {
namespace {

using nlohmann::json;

// A midnight: 1767225600 is exactly 20454 * 86400, so adding 86400 lands on the next midnight and
// a claim's next_claim can be compared as a round time.
constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

// gtest builds a new fixture object for each test, so every test starts with a GameBackend and a
// TestClient of its own.
class BackendServiceTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to talk to a
  // backend that did not start.
  void SetUp() override { ASSERT_TRUE(backend.Start()); }

  // Sends an invite action in the name of `who`. An omitted `extra` is a JSON null, which the
  // object check passes over. The members of `extra` are written after session_token, so one with
  // that name would replace it.
  HttpReply Invite(const std::string& action, const Account& who, const json& extra = {}) {
    json body = {{"session_token", who.sessionToken}};
    if (extra.is_object()) {
      for (const auto& [key, value] : extra.items())
        body[key] = value;
    }
    return client.Post(kInviteApi, action, body);
  }

  // Registers by player id alone, without a session, so each call yields a new token with its own
  // reward record, even for the same id. The check is an EXPECT because gtest's ASSERT macros
  // return without a value and do not compile in a function that returns a string.
  std::string RewardToken(const std::string& playerId) {
    HttpReply reply = client.Post(kTimeApi, "register", {{"player_id", playerId}, {"game_id", 1}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
    return reply.json.value("token", "");
  }

  GameBackend backend;
  // Must stay declared after `backend`: members are built in declaration order and destroyed in
  // reverse, so the backend exists before the client that is given it and outlives it.
  TestClient client{backend};
};

TEST_F(BackendServiceTest, NowAnswersTheSetClockOrTheRealOne) {
  // Both the HTTP answer and the direct accessor have to report this value, so they read the same
  // clock.
  backend.SetServerTime(1000);
  HttpReply reply = client.Get(kTimeApi, "now");
  ASSERT_TRUE(reply.Ok());
  EXPECT_EQ(reply.json["unix"], 1000);
  EXPECT_EQ(backend.ServerTime(), 1000);

  backend.UseRealClock();
  std::int64_t real = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  std::int64_t answered = client.Get(kTimeApi, "now").json["unix"];
  EXPECT_GE(answered, real - 60);  // a generous margin: the two clocks are read apart
  EXPECT_LE(answered, real + 60);
}

TEST_F(BackendServiceTest, FetchAnswersTheFlatConfigAsTheLastMember) {
  // The keys are given in alphabetical order, so the exact text compared below is the same whether
  // the object sorts its keys or keeps the order of insertion.
  backend.SetRemoteConfig({{"a", 1}, {"b", 2.5}, {"c", "x"}, {"d", true}});
  HttpReply reply = client.Get(kConfigApi, "fetch", "&game_id=1&env=prod");
  ASSERT_TRUE(reply.Ok()) << reply.body;
  // The clients scan the text: "config":{ with no blank, and its brace second to last.
  EXPECT_EQ(reply.body, R"({"ok":true,"config":{"a":1,"b":2.5,"c":"x","d":true}})");

  // A game_id that is absent and one that is not a number are told apart by the error's prefix.
  EXPECT_EQ(client.Get(kConfigApi, "fetch", "&env=prod").Error(), "missing_field: game_id");
  EXPECT_EQ(client.Get(kConfigApi, "fetch", "&game_id=one&env=prod").Error(),
            "invalid_field: game_id");
}

TEST_F(BackendServiceTest, InviteCodeIsMadeOnceAndCountsWhoAppliedIt) {
  Account inviter = RegisterDevice(client, "device-0001");
  Account friendOne = RegisterDevice(client, "device-0002");

  HttpReply code = Invite("get_code", inviter);
  ASSERT_TRUE(code.Ok()) << code.body;
  std::string inviteCode = code.json["code"];
  EXPECT_EQ(inviteCode.size(), 6u);
  EXPECT_EQ(code.json["invite_url"], backend.BaseUrl() + "/invite/?c=" + inviteCode);
  EXPECT_EQ(code.json["total_converted"], 0);
  // Asking again must return the code made on the first call, or codes already handed to friends
  // would stop matching.
  EXPECT_EQ(Invite("get_code", inviter).json["code"], inviteCode);

  // The code is applied in lower case. It must still be accepted, and the reply gives it back in
  // the spelling get_code returned.
  std::string lower = inviteCode;
  for (char& c : lower)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  HttpReply applied = Invite("apply", friendOne, {{"invite_code", lower}});
  ASSERT_TRUE(applied.Ok()) << applied.body;
  EXPECT_TRUE(applied.json["applied"].get<bool>());
  EXPECT_EQ(applied.json["code"], inviteCode);

  // One apply raises the count from 0 to 1, and get_code and status report it under different
  // names: total_converted and converted.
  EXPECT_EQ(Invite("get_code", inviter).json["total_converted"], 1);
  HttpReply status = Invite("status", inviter);
  EXPECT_EQ(status.json["code"], inviteCode);
  EXPECT_EQ(status.json["converted"], 1);
}

TEST_F(BackendServiceTest, ApplyRefusals) {
  Account inviter = RegisterDevice(client, "device-0001");
  Account friendOne = RegisterDevice(client, "device-0002");
  std::string inviteCode = Invite("get_code", inviter).json["code"];
  // Uses up friendOne's single apply, which the "applied before" case needs. The inviter has
  // applied nothing, so its two cases are refused for the code itself and not with
  // already_applied.
  Invite("apply", friendOne, {{"invite_code", inviteCode}});

  struct Case {
    const char* name;
    Account who;
    std::string code;
    std::string error;
  };
  const Case cases[] = {
      {"applied before", friendOne, inviteCode, "already_applied"},
      {"own code", inviter, inviteCode, "own_code"},
      {"unknown code", inviter, "ZZZZZZ", "invalid_code"},
      {"bad session", Account{"", "nope", "", ""}, inviteCode, "invalid_session"},
  };
  for (const Case& c : cases) {
    HttpReply reply = Invite("apply", c.who, {{"invite_code", c.code}});
    // These refusals come with HTTP 200, so a caller has to look at the body to notice them.
    EXPECT_EQ(reply.status, 200) << c.name;
    EXPECT_FALSE(reply.Ok()) << c.name;
    EXPECT_EQ(reply.Error(), c.error) << c.name;
  }
}

TEST_F(BackendServiceTest, MilestonePaysInviteeAndInviterOncePerName) {
  Account inviter = RegisterDevice(client, "device-0001");
  Account invitee = RegisterDevice(client, "device-0002");
  // Tried before any code was applied. The refusal must not use up the milestone, since the same
  // name is paid further down.
  EXPECT_EQ(Invite("milestone", invitee, {{"milestone", "level_5"}}).Error(), "no_referral");
  std::string inviteCode = Invite("get_code", inviter).json["code"];
  Invite("apply", invitee, {{"invite_code", inviteCode}});

  HttpReply paid = Invite("milestone", invitee, {{"milestone", "level_5"}});
  ASSERT_TRUE(paid.Ok()) << paid.body;
  EXPECT_FALSE(paid.json["already_claimed"].get<bool>());
  EXPECT_EQ(paid.json["invitee_reward_coins"], 100);
  EXPECT_EQ(paid.json["inviter_reward_coins"], 100);
  // The invitee's balance after the payment: 0 + 100.
  EXPECT_EQ(paid.json["new_coins"], 100);
  EXPECT_EQ(paid.json["invitee_reward"]["coins"], 100);
  // The reply shows the inviter's reward but not the inviter's balance, so that is read from the
  // backend's own record.
  EXPECT_EQ(backend.Player(inviter.playerId)->coins, 100);

  // A repeat is a success with already_claimed set, not an error. Both balances have to stay at
  // 100, so neither side is paid twice.
  HttpReply again = Invite("milestone", invitee, {{"milestone", "level_5"}});
  EXPECT_TRUE(again.Ok());
  EXPECT_TRUE(again.json["already_claimed"].get<bool>());
  EXPECT_EQ(again.json["new_coins"], 100);
  EXPECT_EQ(backend.Player(inviter.playerId)->coins, 100);
}

TEST_F(BackendServiceTest, ARewardTokenIsThePlayersOnlyWithASession) {
  const Account ann = RegisterDevice(client, "device-0001");
  const Account bob = RegisterDevice(client, "device-0002");
  auto withSession = [this](const Account& who) {
    HttpReply reply = client.Post(kTimeApi, "register",
                                  {{"player_id", who.playerId},
                                   {"game_id", 1},
                                   {"device_id", who.deviceId},
                                   {"session_token", who.sessionToken}});
    EXPECT_TRUE(reply.Ok()) << reply.body;
    return reply.json.value("token", "");
  };
  const std::string token = withSession(ann);
  // With a session the token belongs to the player: registering again returns the same one, and
  // another player gets a different one.
  EXPECT_EQ(withSession(ann), token);
  EXPECT_NE(withSession(bob), token);
  EXPECT_EQ(client.Post(kTimeApi, "register", {{"player_id", ""}, {"game_id", 1}}).status, 400);

  // Without a session, naming the id gets a fresh token with a reward record of its own.
  backend.SetServerTime(kNewYear2026);
  const json daily = {{"reward_type", "daily"}};
  // Returns the `result` of a daily claim, or "" when the reply has none. The clock is fixed
  // above, so no cooldown can run out between the claims.
  auto claim = [&](const std::string& with) {
    json body = daily;
    body["token"] = with;
    return client.Post(kTimeApi, "claim", body).json.value("result", "");
  };
  // This claim has to come first. If reward records were shared by player, the claims with the
  // fresh tokens below would answer too_soon instead of granted.
  EXPECT_EQ(claim(token), "granted");
  const std::string first = RewardToken("100001");
  const std::string second = RewardToken("100001");
  EXPECT_NE(first, token);
  EXPECT_NE(second, first);
  EXPECT_EQ(claim(first), "granted") << "the player's claim is not this token's";
  EXPECT_EQ(claim(first), "too_soon");
  EXPECT_EQ(claim(second), "granted");
  // The claims made with the other tokens neither reset nor replaced the record of this one.
  EXPECT_EQ(claim(token), "too_soon");
}

TEST_F(BackendServiceTest, ARewardRegisterWithASessionNamesThatSessionsPlayer) {
  const Account ann = RegisterDevice(client, "device-ann-0001");
  const Account bob = RegisterDevice(client, "device-bob-0001");
  // The device id is ann's in every call, so the outcome depends just on the player id and the
  // session token.
  auto reg = [this](const std::string& playerId, const std::string& token) {
    return client.Post(kTimeApi, "register",
                       {{"player_id", playerId},
                        {"game_id", 1},
                        {"device_id", "device-ann-0001"},
                        {"session_token", token}});
  };
  HttpReply own = reg(ann.playerId, ann.sessionToken);
  ASSERT_TRUE(own.Ok()) << own.body;
  EXPECT_FALSE(own.json.value("token", "").empty());
  // The session is valid but belongs to ann, so naming bob with it is refused just like a forged
  // token.
  EXPECT_EQ(reg(bob.playerId, ann.sessionToken).Error(), "invalid_session");
  EXPECT_EQ(reg(ann.playerId, "forged-token").Error(), "invalid_session");
  // An empty player id beside a session is an invalid_session, while without a session it is
  // answered with status 400.
  EXPECT_EQ(reg("", ann.sessionToken).Error(), "invalid_session");
  backend.RevokeSessions(ann.playerId);
  // The same request as `own`, which succeeded. The revocation alone makes it fail.
  EXPECT_EQ(reg(ann.playerId, ann.sessionToken).Error(), "invalid_session");
}

TEST_F(BackendServiceTest, ClaimGrantsThenTooSoonUntilTheCooldownPasses) {
  backend.SetServerTime(kNewYear2026);
  std::string token = RewardToken("100001");
  json claim = {{"token", token}, {"reward_type", "daily"}};

  HttpReply first = client.Post(kTimeApi, "claim", claim);
  ASSERT_TRUE(first.Ok()) << first.body;
  EXPECT_EQ(first.json["result"], "granted");
  EXPECT_EQ(first.json["streak"], 1);
  EXPECT_EQ(first.json["claim_count"], 1);
  EXPECT_EQ(first.json["wait_seconds"], 86400);
  EXPECT_EQ(first.json["next_claim"], "2026-01-02T00:00:00Z");
  EXPECT_EQ(first.json["server_time"], kNewYear2026);

  // One hour into the cooldown: 86400 - 3600 leaves 82800 seconds to wait. The early try must not
  // count as a claim, so claim_count stays at 1.
  backend.SetServerTime(kNewYear2026 + 3600);
  HttpReply early = client.Post(kTimeApi, "claim", claim);
  EXPECT_EQ(early.json["result"], "too_soon");
  EXPECT_EQ(early.json["wait_seconds"], 86400 - 3600);
  EXPECT_EQ(early.json["claim_count"], 1);

  // Exactly at the end of the cooldown the wait is 0 and the claim is granted, so the limit itself
  // is already allowed. Claiming on time takes the streak from 1 to 2.
  backend.SetServerTime(kNewYear2026 + 86400);
  HttpReply next = client.Post(kTimeApi, "claim", claim);
  EXPECT_EQ(next.json["result"], "granted");
  EXPECT_EQ(next.json["streak"], 2);

  // Three days after the last granted claim, four after the first. The gap is too long to continue
  // the streak, so it starts again at 1 instead of going to 3.
  backend.SetServerTime(kNewYear2026 + 86400 + 3 * 86400);
  EXPECT_EQ(client.Post(kTimeApi, "claim", claim).json["streak"], 1);  // the streak broke

  EXPECT_EQ(client.Post(kTimeApi, "claim", {{"token", "nope"}, {"reward_type", "daily"}}).Error(),
            "invalid_token");
  EXPECT_EQ(client.Post(kTimeApi, "claim", {{"token", token}, {"reward_type", "lottery"}}).Error(),
            "unknown_reward_type");
}

TEST_F(BackendServiceTest, StatusListsEveryTypeWithItsWaitInTheScannedForm) {
  backend.SetServerTime(kNewYear2026);
  // Short cooldowns keep the sums small: claimed at 0 with 600 seconds to wait, then asked at 100,
  // ads_bonus has 500 left.
  backend.SetRewardCooldown("ads_bonus", 600);
  backend.SetRewardCooldown("spin", 60);
  std::string token = RewardToken("100001");
  client.Post(kTimeApi, "claim", {{"token", token}, {"reward_type", "ads_bonus"}});
  backend.SetServerTime(kNewYear2026 + 100);

  HttpReply status = client.Post(kTimeApi, "status", {{"token", token}});
  ASSERT_TRUE(status.Ok()) << status.body;
  const json& rewards = status.json["rewards"];
  // Just ads_bonus was claimed, yet the other types must be listed too, so a client can find the
  // wait of a type it has not used.
  for (const char* type :
       {"daily", "weekly", "ads_bonus", "friend_gift", "tournament", "daily_puzzle", "spin"}) {
    EXPECT_TRUE(rewards.contains(type)) << type;
  }
  EXPECT_EQ(rewards["ads_bonus"]["wait_seconds"], 500);
  EXPECT_FALSE(rewards["ads_bonus"]["available"].get<bool>());
  // A type that was not claimed has no cooldown running: wait 0 and available.
  EXPECT_EQ(rewards["daily"]["wait_seconds"], 0);
  EXPECT_TRUE(rewards["daily"]["available"].get<bool>());
  // Checked on the raw text because parsed JSON would hide the order of the members. `available`
  // has to come first, directly followed by `wait_seconds`, with no blanks.
  EXPECT_NE(status.body.find(R"("ads_bonus":{"available":false,"wait_seconds":500)"),
            std::string::npos)
      << status.body;
}

TEST_F(BackendServiceTest, BatchRecordsEveryEventInOrder) {
  // nlohmann::json turns a braced list into an object when each element is a pair starting with a
  // string, and into an array otherwise. So the inner lists become objects and `events` an array
  // of two.
  json first = {
      {"events",
       {{{"g", 1}, {"e", 1}, {"v", 1}, {"v2", 0}, {"s", 123456}, {"t", 1000}, {"p", ""}},
        {{"g", 1}, {"e", 10}, {"v", 3}, {"v2", 0}, {"s", 123456}, {"t", 1001}, {"p", "100001"}}}}};
  HttpReply reply = client.Post(kAnalyticsApi, "batch", first);
  ASSERT_TRUE(reply.Ok()) << reply.body;
  // The standalone sender has no player field.
  json second = {{"events", {{{"g", 1}, {"e", 11}, {"v", 0}, {"v2", 0}, {"s", 9}, {"t", 1002}}}}};
  ASSERT_TRUE(client.Post(kAnalyticsApi, "batch", second).Ok());

  // The list runs on across requests: two events from the first batch, then the one from the
  // second.
  std::vector<ReceivedEvent> events = backend.AnalyticsEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].e, 1);
  // An empty `p` is kept as an empty string, which differs from the nullopt of an event that had
  // no such field.
  EXPECT_EQ(events[0].p, "");
  EXPECT_EQ(events[1].e, 10);
  EXPECT_EQ(events[1].v, 3);
  EXPECT_EQ(events[1].s, 123456);
  EXPECT_EQ(events[1].t, 1001);
  EXPECT_EQ(events[1].p, "100001");
  EXPECT_EQ(events[2].e, 11);
  EXPECT_EQ(events[2].p, std::nullopt);
  // Compared as parsed JSON, so the order of the keys in the stored text does not matter.
  EXPECT_EQ(json::parse(events[1].json), first["events"][1]);
}

TEST_F(BackendServiceTest, BatchWithABadEventIsRefusedWhole) {
  // The event with numbers for both fields comes before the one whose `e` is a text. The empty
  // list at the end shows that the leading event was not stored either.
  json bad = {{"events", {{{"g", 1}, {"e", 1}}, {{"g", 1}, {"e", "ten"}}}}};
  EXPECT_EQ(client.Post(kAnalyticsApi, "batch", bad).status, 400);
  // An object without `events` is a bad request too, not an empty batch.
  EXPECT_EQ(client.Post(kAnalyticsApi, "batch", json::object()).status, 400);
  EXPECT_TRUE(backend.AnalyticsEvents().empty());
}

TEST_F(BackendServiceTest, LogRecordsTheReportAndRefusesInvalidJson) {
  // In these raw strings \" , \n and \t are JSON escapes, sent as a backslash and a letter or
  // quote. The parsed fields must hold the decoded characters, while `body` must keep the text
  // byte for byte.
  std::string body =
      R"({"game_id":1,"game_name":"Kivanta","app_version":"1.0","error_type":"boom \"x\"\n",)"
      R"("stack_trace":"at A\tB","player_id":"100001","device_model":"PC","os_version":"Linux 6",)"
      R"("extra":{"log_type":"Error","env":"prod","platform":"LinuxPlayer"}})";
  HttpReply reply = client.PostText(kCrashApi, "log", body);
  ASSERT_TRUE(reply.Ok()) << reply.body;
  std::vector<CrashReport> reports = backend.CrashReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].gameId, 1);
  EXPECT_EQ(reports[0].errorType, "boom \"x\"\n");
  EXPECT_EQ(reports[0].stackTrace, "at A\tB");
  EXPECT_EQ(reports[0].logType, "Error");
  EXPECT_EQ(reports[0].env, "prod");
  EXPECT_EQ(reports[0].platform, "LinuxPlayer");
  EXPECT_EQ(reports[0].body, body);

  // A raw control character inside a text is not JSON: the report is refused, not stored.
  std::string broken = R"({"game_id":1,"error_type":"form)" + std::string("\f") + R"(feed"})";
  EXPECT_EQ(client.PostText(kCrashApi, "log", broken).Error(), "invalid_json");
  // Still the one report from above: the refused text added nothing and removed nothing.
  EXPECT_EQ(backend.CrashReports().size(), 1u);
}

}  // namespace
}  // namespace kvtest
