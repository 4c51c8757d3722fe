// The loopback backend's sessions, data set, request forms and observation, spoken to over HTTP.

#include <gtest/gtest.h>

#include "tests/backend/game_backend.h"
#include "tests/backend/test_client.h"

namespace kvtest {
namespace {

using nlohmann::json;

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(backend.Start()); }

  GameBackend backend;
  TestClient client{backend};
};

TEST_F(BackendTest, BaseUrlNamesTheLoopbackPortWithoutTrailingSlash) {
  EXPECT_GT(backend.Port(), 0);
  EXPECT_EQ(backend.BaseUrl(), "http://127.0.0.1:" + std::to_string(backend.Port()));
}

TEST_F(BackendTest, RegisterAnswersTokenRecoveryCodeAndProfileOfTheNewPlayer) {
  HttpReply reply = client.Post(kPlayerApi, "register",
                                {{"device_id", "device-0001"},
                                 {"game_id", 1},
                                 {"device_model", "Test"},
                                 {"platform", "Linux"},
                                 {"os_version", "6.1"},
                                 {"app_version", "1.2.3"}});
  ASSERT_EQ(reply.status, 200);
  ASSERT_TRUE(reply.Ok()) << reply.body;
  EXPECT_EQ(reply.contentType, "application/json");
  EXPECT_TRUE(reply.json["is_new"].get<bool>());
  EXPECT_FALSE(reply.json["session_token"].get<std::string>().empty());
  EXPECT_FALSE(reply.json["recovery_code"].get<std::string>().empty());

  const json& profile = reply.json["profile"];
  std::string playerId = profile["player_id"].get<std::string>();
  EXPECT_FALSE(playerId.empty());
  EXPECT_EQ(profile["recovery_code"], reply.json["recovery_code"]);
  EXPECT_EQ(profile["avatar_id"], 1);
  EXPECT_EQ(profile["level"], 1);
  EXPECT_EQ(profile["email_verified"], 0);
  EXPECT_EQ(profile["save_version"], 0);
  EXPECT_EQ(profile["cohort"], "control");
  EXPECT_EQ(profile["data"], json::object());
  // Every field of the profile record, with its JSON kind.
  for (const char* text : {"player_id", "recovery_code", "username", "email", "cohort"}) {
    EXPECT_TRUE(profile[text].is_string()) << text;
  }
  for (const char* number :
       {"coins", "gems", "level", "xp", "email_verified", "avatar_id", "save_version"}) {
    EXPECT_TRUE(profile[number].is_number_integer()) << number;
  }

  std::optional<StoredPlayer> stored = backend.Player(playerId);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->deviceId, "device-0001");
  EXPECT_EQ(stored->appVersion, "1.2.3");
  EXPECT_EQ(stored->platform, "Linux");
}

TEST_F(BackendTest, ReplyStartsWithOk) {
  HttpReply reply = client.Get(kTimeApi, "now");
  EXPECT_EQ(reply.body.rfind("{\"ok\":true", 0), 0u) << reply.body;
}

TEST_F(BackendTest, LoadWithTheSessionAnswersTheStoredProfile) {
  Account account = RegisterDevice(client, "device-0001");
  HttpReply reply = client.Post(kPlayerApi, "load",
                                Credentials(account, {{"app_version", "1.0"},
                                                      {"device_model", "Test"},
                                                      {"platform", "Linux"},
                                                      {"os_version", "6.1"}}));
  ASSERT_TRUE(reply.Ok()) << reply.body;
  EXPECT_EQ(reply.json["profile"]["player_id"], account.playerId);
  EXPECT_EQ(reply.json["profile"]["recovery_code"], account.recoveryCode);
}

TEST_F(BackendTest, RejectedSessionsAnswerInvalidSession) {
  Account account = RegisterDevice(client, "device-0001");
  Account other = RegisterDevice(client, "device-0002");
  struct Case {
    const char* name;
    json body;
  };
  const Case cases[] = {
      {"wrong token", Credentials(account, {{"session_token", "not-a-token"}})},
      {"empty token", Credentials(account, {{"session_token", ""}})},
      {"another player's token", Credentials(account, {{"session_token", other.sessionToken}})},
      {"wrong player id", Credentials(account, {{"player_id", other.playerId}})},
      {"empty player id", Credentials(account, {{"player_id", ""}})},
      {"another device", Credentials(account, {{"device_id", "device-0003"}})},
  };
  for (const Case& c : cases) {
    for (const char* action : {"load", "setdata", "logout", "session_end"}) {
      json body = c.body;
      if (std::string(action) == "setdata") body["data"] = json::object();
      HttpReply reply = client.Post(kPlayerApi, action, body);
      EXPECT_EQ(reply.status, 200) << c.name << " / " << action;
      EXPECT_FALSE(reply.Ok()) << c.name << " / " << action;
      EXPECT_EQ(reply.Error(), "invalid_session") << c.name << " / " << action;
    }
  }
  // Nothing of the refused calls reached the account, and its session lives on.
  EXPECT_EQ(backend.Player(account.playerId)->saveVersion, 0);
  EXPECT_TRUE(client.Post(kPlayerApi, "load", Credentials(account)).Ok());
}

TEST_F(BackendTest, SetDataBumpsTheVersionAndLoadAnswersTheData) {
  Account account = RegisterDevice(client, "device-0001");
  json first = {{"_LevelWon", 3}, {"_PlayerName", "Ann \"A\""}, {"_MUSIC", true}};
  HttpReply reply = client.Post(kPlayerApi, "setdata", Credentials(account, {{"data", first}}));
  ASSERT_TRUE(reply.Ok()) << reply.body;
  EXPECT_EQ(reply.json["save_version"], 1);

  json second = {{"levelOn", 7}, {"ratio", 2.5}};
  reply = client.Post(kPlayerApi, "setdata", Credentials(account, {{"data", second}}));
  EXPECT_EQ(reply.json["save_version"], 2);

  reply = client.Post(kPlayerApi, "load", Credentials(account));
  ASSERT_TRUE(reply.Ok());
  EXPECT_EQ(reply.json["profile"]["save_version"], 2);
  // The set setdata stored last, whole: nothing of the first set is left.
  EXPECT_EQ(reply.json["profile"]["data"], second);
  EXPECT_EQ(backend.Player(account.playerId)->data, second);
}

TEST_F(BackendTest, SetDataKeepsTheOrderOfTheSentKeys) {
  Account account = RegisterDevice(client, "device-0001");
  std::string body = Credentials(account).dump();
  body.back() = ',';
  body += "\"data\":{\"zeta\":1,\"alpha\":2}}";
  ASSERT_TRUE(client.PostText(kPlayerApi, "setdata", body).Ok());
  HttpReply reply = client.Post(kPlayerApi, "load", Credentials(account));
  EXPECT_NE(reply.body.find("\"data\":{\"zeta\":1,\"alpha\":2}"), std::string::npos) << reply.body;
}

TEST_F(BackendTest, SaveChangesNeitherDataNorSaveVersion) {
  Account account = RegisterDevice(client, "device-0001");
  json data = {{"_Coins", 2500}};
  client.Post(kPlayerApi, "setdata", Credentials(account, {{"data", data}}));

  HttpReply reply = client.Post(
      kPlayerApi, "save",
      Credentials(account,
                  {{"save_version", 1}, {"level", 4}, {"xp", 120}, {"data", json::object()}}));
  ASSERT_TRUE(reply.Ok()) << reply.body;
  EXPECT_EQ(reply.json["save_version"], 1);

  json profile = client.Post(kPlayerApi, "load", Credentials(account)).json["profile"];
  EXPECT_EQ(profile["data"], data);
  EXPECT_EQ(profile["save_version"], 1);
  EXPECT_EQ(profile["level"], 4);
  EXPECT_EQ(profile["xp"], 120);
}

TEST_F(BackendTest, StaleSaveIsAnsweredOnlyWhileSwitchedOn) {
  Account account = RegisterDevice(client, "device-0001");
  json save = Credentials(account,
                          {{"save_version", 0}, {"level", 1}, {"xp", 0}, {"data", json::object()}});
  EXPECT_TRUE(client.Post(kPlayerApi, "save", save).Ok());

  backend.AnswerStaleSave(true);
  HttpReply reply = client.Post(kPlayerApi, "save", save);
  EXPECT_EQ(reply.status, 200);
  EXPECT_FALSE(reply.Ok());
  EXPECT_EQ(reply.json["code"], "STALE_SAVE");

  backend.AnswerStaleSave(false);
  EXPECT_TRUE(client.Post(kPlayerApi, "save", save).Ok());
}

TEST_F(BackendTest, SaveWithRejectedSessionCarriesTheExpiryCode) {
  Account account = RegisterDevice(client, "device-0001");
  backend.RevokeSessions(account.playerId);
  HttpReply reply = client.Post(
      kPlayerApi, "save",
      Credentials(account,
                  {{"save_version", 0}, {"level", 1}, {"xp", 0}, {"data", json::object()}}));
  EXPECT_EQ(reply.Error(), "invalid_session");
  EXPECT_EQ(reply.json["code"], "SESSION_EXPIRED");
}

TEST_F(BackendTest, RegisterAgainFromTheSameDeviceReturnsItsAccountWithANewSession) {
  Account first = RegisterDevice(client, "device-0001");
  HttpReply reply =
      client.Post(kPlayerApi, "register", {{"device_id", "device-0001"}, {"game_id", 1}});
  ASSERT_TRUE(reply.Ok());
  EXPECT_FALSE(reply.json["is_new"].get<bool>());
  EXPECT_EQ(reply.json["profile"]["player_id"], first.playerId);
  std::string token = reply.json["session_token"];
  EXPECT_NE(token, first.sessionToken);
  EXPECT_FALSE(backend.IsSessionValid(first.sessionToken));
  EXPECT_TRUE(backend.IsSessionValid(token));

  Account other = RegisterDevice(client, "device-0002");
  EXPECT_NE(other.playerId, first.playerId);
  EXPECT_EQ(backend.Players().size(), 2u);
}

TEST_F(BackendTest, LogoutEndsTheSessionAndTheDeviceRegistersAfresh) {
  Account account = RegisterDevice(client, "device-0001");
  ASSERT_TRUE(client.Post(kPlayerApi, "logout", Credentials(account)).Ok());
  EXPECT_FALSE(backend.IsSessionValid(account.sessionToken));
  EXPECT_EQ(client.Post(kPlayerApi, "load", Credentials(account)).Error(), "invalid_session");

  Account next = RegisterDevice(client, "device-0001");
  EXPECT_NE(next.playerId, account.playerId);
}

TEST_F(BackendTest, MalformedRequestsAreRefusedWithoutTouchingState) {
  Account account = RegisterDevice(client, "device-0001");
  std::string credentials = Credentials(account).dump();
  struct Case {
    const char* name;
    std::string action;
    std::string body;
    std::string contentType;
    int status;
    std::string error;
  };
  const Case cases[] = {
      {"not JSON", "setdata", "<html>", "application/json", 400, "invalid_json"},
      {"JSON array", "setdata", "[1,2]", "application/json", 400, "invalid_json"},
      {"no content type", "setdata", credentials, "text/plain", 415, "unsupported_media_type"},
      {"data missing", "setdata", credentials, "application/json", 400, "missing_field: data"},
      {"data not an object", "setdata", Credentials(account, {{"data", "{}"}}).dump(),
       "application/json", 400, "invalid_field: data"},
      {"player id as number", "load", Credentials(account, {{"player_id", 100001}}).dump(),
       "application/json; charset=utf-8", 400, "invalid_field: player_id"},
      {"game id as text", "register", R"({"device_id":"device-9","game_id":"1"})",
       "application/json", 400, "invalid_field: game_id"},
      {"empty device id", "register", R"({"device_id":"","game_id":1})", "application/json", 400,
       "invalid_field: device_id"},
      {"unknown action", "teleport", credentials, "application/json", 400, "unknown_action"},
  };
  for (const Case& c : cases) {
    HttpReply reply = client.PostText(kPlayerApi, c.action, c.body, c.contentType);
    EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body;
    EXPECT_EQ(reply.Error(), c.error) << c.name;
    EXPECT_FALSE(reply.Ok()) << c.name;
  }
  EXPECT_EQ(backend.Players().size(), 1u);
  EXPECT_EQ(backend.Player(account.playerId)->saveVersion, 0);
}

TEST_F(BackendTest, RoutesAnswerWrongMethodsAndUnknownPaths) {
  EXPECT_EQ(client.Get(kPlayerApi, "register").status, 405);
  EXPECT_EQ(client.Post(kTimeApi, "now", json::object()).status, 405);
  EXPECT_EQ(client.Post(kPlayerApi, "chat_poll", json::object()).status, 405);
  HttpReply unknownPath = client.Get("/nowhere.php", "now");
  EXPECT_EQ(unknownPath.status, 404);
  EXPECT_EQ(unknownPath.Error(), "not_found");
  EXPECT_EQ(client.Get("/player/leaderboard.php", "teleport").Error(), "unknown_action");
  // Every one of them was still recorded.
  EXPECT_EQ(backend.Requests().size(), 5u);
}

TEST_F(BackendTest, RequestLogHoldsMethodPathActionQueryHeadersBodyAndReply) {
  backend.SetServerTime(1767268800);
  client.Get(kConfigApi, "fetch", "&game_id=1&env=prod&cohort=a%2Bb%20c+d");
  Account account = RegisterDevice(client, "device-0001");

  std::vector<RecordedRequest> requests = backend.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const RecordedRequest& fetch = requests[0];
  EXPECT_EQ(fetch.index, 0);
  EXPECT_EQ(fetch.method, "GET");
  EXPECT_EQ(fetch.path, kConfigApi);
  EXPECT_EQ(fetch.action, "fetch");
  EXPECT_EQ(fetch.target, "/config/api.php?action=fetch&game_id=1&env=prod&cohort=a%2Bb%20c+d");
  ASSERT_EQ(fetch.query.size(), 4u);
  EXPECT_EQ(fetch.query[0], (std::pair<std::string, std::string>("action", "fetch")));
  EXPECT_EQ(fetch.Query("cohort"), "a+b c+d");
  EXPECT_EQ(fetch.Query("missing"), std::nullopt);
  EXPECT_EQ(fetch.serverTime, 1767268800);
  EXPECT_EQ(fetch.replyStatus, 200);

  const RecordedRequest& registration = requests[1];
  EXPECT_EQ(registration.method, "POST");
  EXPECT_EQ(registration.Header("content-type"), "application/json");
  EXPECT_EQ(json::parse(registration.body)["device_id"], "device-0001");
  EXPECT_EQ(json::parse(registration.replyBody)["session_token"], account.sessionToken);

  EXPECT_EQ(backend.RequestCount("register"), 1);
  EXPECT_EQ(backend.RequestCount(kConfigApi, "fetch"), 1);
  EXPECT_EQ(backend.RequestCount(kTimeApi, "fetch"), 0);
  EXPECT_EQ(backend.RequestCounts(), (std::map<std::string, int>{{"fetch", 1}, {"register", 1}}));
  EXPECT_EQ(backend.RequestsFor("register").size(), 1u);
}

TEST_F(BackendTest, StateSurvivesStopAndStartOnTheSamePort) {
  Account account = RegisterDevice(client, "device-0001");
  int port = backend.Port();
  backend.Stop();
  EXPECT_FALSE(backend.IsRunning());
  EXPECT_FALSE(client.Get(kTimeApi, "now").delivered);
  ASSERT_TRUE(backend.Start(port));
  EXPECT_EQ(backend.Port(), port);
  EXPECT_TRUE(client.Post(kPlayerApi, "load", Credentials(account)).Ok());
}

TEST_F(BackendTest, UpdatePlayerSeedsWhatLoadAnswers) {
  Account account = RegisterDevice(client, "device-0001");
  EXPECT_TRUE(backend.UpdatePlayer(account.playerId, [](StoredPlayer& player) {
    player.coins = 750;
    player.saveVersion = 5;
    player.data = {{"_LevelWon", 9}};
  }));
  EXPECT_FALSE(backend.UpdatePlayer("no-such-player", [](StoredPlayer&) {}));
  json profile = client.Post(kPlayerApi, "load", Credentials(account)).json["profile"];
  EXPECT_EQ(profile["coins"], 750);
  EXPECT_EQ(profile["save_version"], 5);
  EXPECT_EQ(profile["data"]["_LevelWon"], 9);
}

}  // namespace
}  // namespace kvtest
