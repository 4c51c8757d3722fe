// The player session against the loopback backend: profile application and reconcile, save
// replies, sign-out, and the credentials a reconcile push carries.

#include <gtest/gtest.h>

#include <string>

#include "platform/json/json.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::Core;
using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerModule;
using PlovanSDK::PlayerProfileData;

// The accessors look the modules up at each call and keep no reference, so a test can start the
// game a second time and go on using them.
class PlayerSessionTest : public SdkTest {
 protected:
  PlayerModule& player() { return PlayerModule::Instance(); }
  PlayerDataModule& data() { return PlayerDataModule::Instance(); }
  std::string PlayerId() { return player().PlayerId(); }
  // Changes the player as the backend stores it; the client notices nothing until its next
  // request. The player must already be registered, so this belongs after StartGame. A failed
  // assertion in here only leaves this helper, and the calling test goes on.
  void Edit(const std::function<void(kvtest::StoredPlayer&)>& edit) {
    ASSERT_TRUE(backend_.UpdatePlayer(PlayerId(), edit));
  }
};

// The first load covers the floors: avatar 0 and level 0 both arrive as 1. The coin balance is
// above the 32-bit range, so a narrowing anywhere on the way would show. The second load covers
// values above the floors and fields that come back empty.
TEST_F(PlayerSessionTest, ProfileFieldsApplyWithTheirFloors) {
  GameRun& run = StartGame();
  Edit([](kvtest::StoredPlayer& p) {
    p.avatarId = 0;
    p.level = 0;
    p.coins = 9000000000LL;
    p.gems = 12;
    p.xp = 345;
    p.username = "Rani";
    p.email = "rani@example.com";
    p.emailVerified = true;
    p.cohort = "fast_track";
    p.saveVersion = 2;
  });
  int loaded = 0;
  const auto subscription =
      player().OnLoaded.Subscribe([&](const PlovanSDK::PlayerProfile& profile) {
        ++loaded;
        EXPECT_EQ(profile.Coins, 9000000000LL);
        EXPECT_EQ(profile.Level, 1);
        EXPECT_EQ(profile.AvatarId, 1);
      });
  ASSERT_TRUE(run.RunToEnd(player().LoadProfile()));
  EXPECT_EQ(loaded, 1);
  // The callback expects level 1 and avatar 1, so it has to be gone before the second load brings
  // level 7 and avatar 3.
  player().OnLoaded.Unsubscribe(subscription);
  EXPECT_EQ(player().AvatarId(), 1);
  EXPECT_EQ(player().Level(), 1);
  // The floored level has to reach the player data as well, otherwise the two modules would
  // disagree about it.
  EXPECT_EQ(data().GetInt("level", -1), 1);
  EXPECT_EQ(player().Coins(), 9000000000LL);
  EXPECT_EQ(player().Gems(), 12);
  EXPECT_EQ(player().XP(), 345);
  EXPECT_EQ(player().Username(), "Rani");
  EXPECT_EQ(player().Email(), "rani@example.com");
  EXPECT_TRUE(player().EmailVerified());
  EXPECT_EQ(player().SaveVersion(), 2);
  EXPECT_EQ(player().Cohort(), "fast_track");
  EXPECT_TRUE(logs_.Has("[Player] p.save_version = 2, local_version = 0"));

  Edit([](kvtest::StoredPlayer& p) {
    p.avatarId = 3;
    p.level = 7;
    p.recoveryCode = "";
    p.cohort = "";
  });
  const std::string heldCode = player().RecoveryCode();
  // Without this check the comparison below could pass with two empty codes and prove nothing.
  ASSERT_FALSE(heldCode.empty());
  ASSERT_TRUE(run.RunToEnd(player().LoadProfile()));
  EXPECT_EQ(player().AvatarId(), 3);
  EXPECT_EQ(player().Level(), 7);
  EXPECT_EQ(player().RecoveryCode(), heldCode) << "an empty code keeps the one held";
  EXPECT_EQ(player().Cohort(), "fast_track") << "an empty cohort keeps the stored one";
}

// Local version 0 against server version 3 means the server wins: its data is applied, both
// versions become 3 and no setdata goes out.
TEST_F(PlayerSessionTest, ServerDataNewerThanLocalReplacesIt) {
  GameRun& run = StartGame();
  Edit([](kvtest::StoredPlayer& p) {
    // The quote inside the name follows the value through the reply, the server map and the
    // snapshot; a missed escape in any of them would break one of the checks below.
    p.data = nlohmann::ordered_json::parse(R"({"stars":4,"name":"R\"q","flags":{"a":true}})");
    p.saveVersion = 3;
  });
  ASSERT_TRUE(run.RunToEnd(player().LoadProfile()));
  EXPECT_TRUE(data().ServerApplied());
  EXPECT_EQ(data().ServerVersion(), 3);
  EXPECT_EQ(data().LocalVersion(), 3);
  EXPECT_EQ(data().GetInt("stars", 0), 4);
  EXPECT_EQ(data().GetString("name", ""), "R\"q");
  EXPECT_TRUE(data().HasServerKey("flags"));
  EXPECT_TRUE(logs_.Has("[PlayerData] local v0 <= server v3 \u2192 applying server data"));
  EXPECT_TRUE(logs_.Has("[PlayerData] _server raw (3 keys):"));
  EXPECT_EQ(backend_.RequestCount("setdata"), 0);

  // The snapshot holds the data, reserved keys left out, and reads back.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_VERSION), 3);
  const auto snapshot =
      platform::json::Parse(PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT));
  ASSERT_TRUE(snapshot.has_value()) << PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT);
  EXPECT_EQ((*snapshot)["stars"], 4);
  EXPECT_EQ((*snapshot)["name"], "R\"q");
  EXPECT_FALSE(snapshot->contains("coins"));
  EXPECT_FALSE(snapshot->contains("gems"));
  // The level is not among the keys left out of the snapshot, unlike coins and gems.
  EXPECT_EQ((*snapshot)["level"], 1);

  // Starting again over the same preferences has to bring back both the version and the values
  // written by the first run.
  StartGame();
  EXPECT_EQ(data().LocalVersion(), 3);
  EXPECT_EQ(data().GetInt("stars", 0), 4);
}

// An empty set replaces the map and is not merged into it, so the key from the first load must be
// gone after the second.
TEST_F(PlayerSessionTest, AnEmptyDataSetClearsTheServerMap) {
  GameRun& run = StartGame();
  Edit([](kvtest::StoredPlayer& p) { p.data = nlohmann::ordered_json::parse(R"({"k":1})"); });
  ASSERT_TRUE(run.RunToEnd(player().LoadProfile()));
  ASSERT_TRUE(data().HasServerKey("k"));
  Edit([](kvtest::StoredPlayer& p) { p.data = nlohmann::ordered_json::object(); });
  // The message checked below must come from the second load, so whatever the start and the first
  // load logged is dropped.
  logs_.Clear();
  ASSERT_TRUE(run.RunToEnd(player().LoadProfile()));
  EXPECT_FALSE(data().HasServerKey("k"));
  EXPECT_TRUE(logs_.Has("[PlayerData] SetServerData: null (new player or empty blob)"));
}

// The profile is handed straight to the player module, because the backend keeps its data as
// parsed JSON and could not serve broken text. After one warning, the unreadable set is treated
// like an empty one.
TEST_F(PlayerSessionTest, UnreadableServerDataIsWarnedAboutAndCleared) {
  GameRun& run = StartGame();
  PlayerProfileData profile;
  profile.player_id = PlayerId();
  profile.data = PlovanSDK::RawJson("{\"broken\":");
  ASSERT_TRUE(run.RunToEnd(player().ApplyProfileAndReconcile(profile)));
  EXPECT_EQ(logs_.Count("[Player] Failed to parse server data: "), 1);
  EXPECT_FALSE(data().HasServerKey("broken"));
  // Only the profile's own balances, level and experience are left in the server map.
  EXPECT_EQ(data().ServerData().size(), 4u);
  EXPECT_TRUE(logs_.Has("[PlayerData] SetServerData: null (new player or empty blob)"));
}

// Local version 5 against the new account's version 0 makes the reconcile go the other way: the
// client's data is sent up. The preferences have to be in place before StartGame, as the push
// already happens during the start.
TEST_F(PlayerSessionTest, NewerLocalDataIsPushedWithTheNewSessionAtRegister) {
  // Progress made offline before any account existed.
  {
    GameRun& run = NewRun();
    (void)run;
    PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 5);
    PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, R"({"stars":7,"seen_intro":true})");
    PlayerPrefs::Save();
  }
  StartGame();
  // This stops the test before the first element of an empty list is read.
  ASSERT_EQ(backend_.RequestCount("setdata"), 1);
  const kvtest::RecordedRequest push = backend_.RequestsFor("setdata")[0];
  EXPECT_EQ(push.replyStatus, 200);
  const auto reply = platform::json::Parse(push.replyBody);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ((*reply)["ok"], true) << "the push carried the new session: " << push.replyBody;
  const auto body = platform::json::Parse(push.body);
  ASSERT_TRUE(body.has_value());
  // Token and id are compared with those held after registration. No account existed before it, so
  // a push built from earlier credentials could not match.
  EXPECT_EQ((*body)["session_token"], StoredToken());
  EXPECT_EQ((*body)["player_id"], PlayerId());
  EXPECT_EQ((*body)["data"]["stars"], 7);
  EXPECT_EQ(backend_.Player(PlayerId())->data["stars"], 7);
  EXPECT_EQ(backend_.Player(PlayerId())->data["seen_intro"], true);
  EXPECT_TRUE(logs_.Has("[PlayerData] local v5 > server v0 \u2192 pushing client data"));
  // The local version drops from 5 to the server's 1. Keeping 5 would make the local data look
  // newer than the server's at the next reconcile and push it again.
  EXPECT_EQ(data().LocalVersion(), 1) << "the version setdata answered";
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_VERSION), 1);
}

// The stored version is raised to 4 behind the client's back, so the client can only learn it from
// the save reply.
TEST_F(PlayerSessionTest, SaveAdoptsTheServersSaveVersion) {
  GameRun& run = StartGame();
  Edit([](kvtest::StoredPlayer& p) { p.saveVersion = 4; });
  ASSERT_TRUE(run.RunToEnd(player().Save()));
  EXPECT_EQ(player().SaveVersion(), 4);
  const auto body = platform::json::Parse(backend_.RequestsFor("save")[0].body);
  ASSERT_TRUE(body.has_value());
  // Keys are gathered in the order they were sent, so an added, missing or moved field fails the
  // comparison.
  std::vector<std::string> keys;
  for (const auto& [key, value] : body->items())
    keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"player_id", "device_id", "session_token",
                                            "save_version", "level", "xp", "data"}));
  // The save carries an empty object here; the key and value progress checked in the other tests
  // travels by setdata.
  EXPECT_EQ((*body)["data"], nlohmann::ordered_json::object());
  EXPECT_EQ((*body)["level"], 1);
}

// The reload is part of the save's own routine, so it is done when RunToEnd returns. A count of
// one also shows that registering a new player makes no load request.
TEST_F(PlayerSessionTest, StaleSaveReloadsTheProfile) {
  GameRun& run = StartGame();
  backend_.AnswerStaleSave(true);
  ASSERT_TRUE(run.RunToEnd(player().Save()));
  EXPECT_EQ(logs_.Count("[Player] Stale save \u2014 reloading from server"), 1);
  EXPECT_EQ(backend_.RequestCount("load"), 1);
}

TEST_F(PlayerSessionTest, ExpiredSessionOnSaveRaisesTheEventAndChangesNothingElse) {
  GameRun& run = StartGame();
  // The server's version differs from the client's 0, so the check below would notice if a refused
  // save still had its version adopted.
  Edit([](kvtest::StoredPlayer& p) { p.saveVersion = 9; });
  int expired = 0;
  const auto subscription = player().OnSessionExpired.Subscribe([&] { ++expired; });
  const std::string token = player().SessionToken();
  // Only the backend forgets the session. The client still holds its token and finds out from the
  // reply to the save.
  backend_.RevokeSessions(PlayerId());
  ASSERT_TRUE(run.RunToEnd(player().Save()));
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(player().SaveVersion(), 0);
  EXPECT_EQ(player().SessionToken(), token);
  EXPECT_EQ(backend_.RequestCount("load"), 0);
  // The quit saves of the run's end are refused the same way, after `expired` is gone.
  player().OnSessionExpired.Unsubscribe(subscription);
}

// A refusal with another code must neither raise the expiry event nor trigger a reload, which
// belong to the expired and the stale reply.
TEST_F(PlayerSessionTest, OtherRefusalsOfASaveChangeNothing) {
  GameRun& run = StartGame();
  backend_.SetFault("save", kvtest::Fault::Refuse("quota", "QUOTA"));
  int expired = 0;
  player().OnSessionExpired.Subscribe([&] { ++expired; });
  ASSERT_TRUE(run.RunToEnd(player().Save()));
  EXPECT_EQ(expired, 0);
  EXPECT_EQ(backend_.RequestCount("load"), 0);
  // The total of [Player] lines must equal the two expected sorts added up, so one extra message
  // of another sort makes the sides differ. The dump then shows which it was.
  EXPECT_EQ(logs_.Count("[Player]"), logs_.Count("[Player] p.") + logs_.Count("[Player] Logged"))
      << logs_.Dump();
}

// The profile is applied directly to give the client an id holding both a quote and a backslash.
// The raw text is searched for the escaped form, and the parsed body must give the original id
// back.
TEST_F(PlayerSessionTest, SaveBodyEscapesAQuoteInThePlayerId) {
  GameRun& run = StartGame();
  PlayerProfileData profile;
  profile.player_id = "odd\"id\\x";
  ASSERT_TRUE(run.RunToEnd(player().ApplyProfileAndReconcile(profile)));
  ASSERT_TRUE(run.RunToEnd(player().Save()));
  // Takes the latest save, the one sent after the odd id was applied.
  const kvtest::RecordedRequest save = backend_.RequestsFor("save").back();
  EXPECT_NE(save.body.find("\"player_id\":\"odd\\\"id\\\\x\""), std::string::npos) << save.body;
  const auto body = platform::json::Parse(save.body);
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ((*body)["player_id"], "odd\"id\\x");
}

TEST_F(PlayerSessionTest, LogoutAsyncEndsTheSessionAndClearsEverything) {
  GameRun& run = StartGame();
  // Taken before sign-out, which empties the client's copy; the backend is asked about it
  // afterwards.
  const std::string token = player().SessionToken();
  // The optional tells a callback that was not called from one called with false.
  std::optional<bool> done;
  ASSERT_TRUE(run.RunToEnd(player().LogoutAsync([&](bool ok) { done = ok; })));
  EXPECT_EQ(done, true);
  EXPECT_EQ(backend_.RequestCount("logout"), 1);
  EXPECT_FALSE(backend_.IsSessionValid(token));
  EXPECT_EQ(StoredToken(), "");
  EXPECT_EQ(StoredRecoveryCode(), "");
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::PLAYERID_PREF));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerDataModule::PREF_SNAPSHOT));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerDataModule::PREF_VERSION));
  EXPECT_TRUE(PlayerPrefs::HasKey(PlayerModule::DEVICE_PREF)) << "the device id stays";
  EXPECT_EQ(player().PlayerId(), "");
  EXPECT_EQ(player().SessionToken(), "");
  EXPECT_EQ(player().AvatarId(), 1);
  EXPECT_EQ(player().SaveVersion(), 0);
  EXPECT_TRUE(player().IsNew()) << "sign-out leaves IsNew alone";
  // Sign-out gives -1 and not 0, since 0 is the version a new account has on the server.
  EXPECT_EQ(data().ServerVersion(), -1);
  EXPECT_FALSE(data().ServerApplied());
  EXPECT_TRUE(Core::IsReady());
  EXPECT_EQ(logs_.CountExact("[Player] Logged out."), 1);

  // Signed out, a second sign-out sends nothing and needs no callback.
  ASSERT_TRUE(run.RunToEnd(player().LogoutAsync()));
  // With no session left to end, the request count stays at 1, while the second log line shows
  // that the local part still ran.
  EXPECT_EQ(backend_.RequestCount("logout"), 1);
  EXPECT_EQ(logs_.CountExact("[Player] Logged out."), 2);
}

// The stored token and the player id are cleared at once, with no routine to run to its end. No
// logout request is made, so the backend is not told.
TEST_F(PlayerSessionTest, LocalLogoutSendsNothing) {
  StartGame();
  player().Logout();
  EXPECT_EQ(backend_.RequestCount("logout"), 0);
  EXPECT_EQ(StoredToken(), "");
  EXPECT_EQ(player().PlayerId(), "");
  EXPECT_EQ(logs_.CountExact("[Player] Logged out (local only)."), 1);
}

// The amounts are new balances, not additions. They must reach the player module, the server map
// and the listeners alike.
TEST_F(PlayerSessionTest, CurrencyFromTheServerReplacesTheBalances) {
  StartGame();
  std::vector<std::pair<std::int64_t, int>> changes;
  player().OnCurrencyChanged.Subscribe(
      [&](std::int64_t coins, int gems) { changes.emplace_back(coins, gems); });
  player().ApplyCurrencyFromServer(500, 3);
  EXPECT_EQ(player().Coins(), 500);
  EXPECT_EQ(player().Gems(), 3);
  EXPECT_EQ(data().GetServerLong("coins", 0), 500);
  // Comparing the whole list also proves that one call raises one event with both balances, not
  // one for each currency.
  EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, int>>{{500, 3}}));
}

TEST_F(PlayerSessionTest, PlayerDataRefusesToSaveWithoutAnAccount) {
  // Comes before StartGame, which in the other tests leaves a registered player behind.
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = StartGame();
  std::optional<bool> result;
  // A reconcile push would make the data dirty; here a profile with no id stands for it.
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 2);
  // The game is already running, so the version just written has to be read in by hand. Local 2
  // against server 0 then makes the reconcile try a push.
  data().LoadSnapshot();
  ASSERT_TRUE(run.RunToEnd(data().ReconcileWithServer(0)));
  EXPECT_TRUE(data().IsDirty());
  EXPECT_EQ(logs_.Count("[PlayerData] Cannot save \u2014 not authenticated."), 1);
  // The refused save must still finish and report false, so that a caller waiting for the answer
  // is not left hanging.
  ASSERT_TRUE(run.RunToEnd(data().SaveNow([&](bool ok) { result = ok; })));
  EXPECT_EQ(result, false);
}

TEST_F(PlayerSessionTest, FailedDataSaveWarnsAndStaysDirtyThenTheTimerSendsIt) {
  // Local data newer than the server's, and setdata unreachable at first.
  {
    NewRun();
    PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 3);
    PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, R"({"stars":2})");
    PlayerPrefs::Save();
  }
  // Set before the start because the first push happens during it. The fault is used up by that
  // one request, so the retry gets through.
  backend_.SetFault("setdata", kvtest::Fault::Status(500).Times(1));
  GameRun& run = StartGame();
  EXPECT_EQ(logs_.Count("[PlayerData] Save failed: "), 1);
  EXPECT_TRUE(data().IsDirty());
  // The host ticks the save timer in real time: 30 s later it tries again.
  run.StepSeconds(29.0);
  EXPECT_EQ(backend_.RequestCount("setdata"), 1);
  // The two steps enclose the 30 s mark: nothing has been sent after 29 s, and the second request
  // is there by 30.5 s. Only its success clears the dirty flag that the failure left set.
  run.StepSeconds(1.5);
  EXPECT_EQ(backend_.RequestCount("setdata"), 2);
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(backend_.Player(PlayerId())->data["stars"], 2);
}

}  // namespace
}  // namespace sdktest
