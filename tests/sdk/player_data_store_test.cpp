// The player data against the loopback backend: writes and their snapshot, the save 30 s after
// the last change, the answers a save can get, unsent changes across restarts and reconciles,
// the merge of a kept copy, and the grants sent with earn.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/player_data_test_support.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerDataValue;
using PlovanSDK::PlayerModule;
using PlovanSDK::ValueMap;

// StartGame and AddHost run this before the host becomes active. An interval of 0 keeps the 60 s
// auto-save out, so that it cannot send the data before the 30 s timer under test does.
void NoAutoSave(PlovanSDK::PlovanSDKManager& host) {
  host.autoSaveInterval = 0;
}

// Sets the SDK's copy, data(), beside the backend's copy of the same player, ServerData(), so a
// test can tell whether a save really arrived.
class PlayerDataStoreTest : public SdkTest {
 protected:
  PlayerDataModule& data() { return PlayerDataModule::Instance(); }
  std::string PlayerId() { return PlayerModule::Instance().PlayerId(); }
  // An unknown player fails the test without stopping it; the empty object lets the caller's
  // comparison go on.
  platform::json::JsonValue ServerData() {
    std::optional<kvtest::StoredPlayer> stored = backend_.Player(PlayerId());
    EXPECT_TRUE(stored.has_value());
    return stored ? stored->data : platform::json::JsonValue::object();
  }
  // The ASSERT leaves Edit alone, not the calling test, which runs on after a failure. EndRun does
  // not call Core::Reset, so an edit between two runs still finds the player id.
  void Edit(const std::function<void(kvtest::StoredPlayer&)>& edit) {
    ASSERT_TRUE(backend_.UpdatePlayer(PlayerId(), edit));
  }
  // Ends the run with its quit saves refused, so whatever is unsent stays unsent.
  void EndRunWithoutSaving() {
    // The fault must be in place before EndRun, since the quit saves go out while the run is
    // destroyed. It is lifted afterwards so that the next run can save again.
    backend_.SetFault("setdata", kvtest::Fault::Status(503));
    EndRun();
    backend_.ClearFault("setdata");
  }
};

// The first write at 0 s would be due at 30 s; the second at 20 s moves that to 50 s. At 49.5 s
// nothing has gone out, and at 50.5 s one request carries the last value, 2.
TEST_F(PlayerDataStoreTest, AProfileWriteReachesTheBackendOnce30SecondsAfterTheLastChange) {
  GameRun& run = StartGame(NoAutoSave);
  MirrorProfileWrite("_LevelWon", 1);
  run.StepSeconds(20.0);
  MirrorProfileWrite("_LevelWon", 2);
  run.StepSeconds(29.5);
  EXPECT_EQ(backend_.RequestCount("setdata"), 0) << "every write restarts the 30 s";
  run.StepSeconds(1.0);
  ASSERT_EQ(backend_.RequestCount("setdata"), 1);
  EXPECT_EQ(ServerData()["_LevelWon"], 2);
  EXPECT_FALSE(data().IsDirty());
  // Two writes had raised the local version twice, yet it ends at 1: the version in the answer
  // replaces the local count.
  EXPECT_EQ(data().LocalVersion(), 1) << "the save version setdata answered";
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY, -1), 0);

  const platform::json::JsonValue body = SetDataBodies(backend_)[0];
  std::vector<std::string> fields;
  for (const auto& [name, value] : body.items())
    fields.push_back(name);
  EXPECT_EQ(fields, (std::vector<std::string>{"player_id", "device_id", "session_token", "data"}));
  EXPECT_EQ(body["session_token"], PlayerModule::Instance().SessionToken());
  EXPECT_FALSE(body["data"].contains("coins")) << "reserved keys are never sent";
  const kvtest::RecordedRequest request = backend_.RequestsFor("setdata")[0];
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_FALSE(request.Header("Cache-Control").has_value());

  run.StepSeconds(90.0);
  EXPECT_EQ(backend_.RequestCount("setdata"), 1) << "nothing new, nothing sent";
}

// The write comes 45 s in, so its own timer would fire at 75 s. The auto-save at 60 s gets there
// first, and the last 30 s step past 75 s to show that the timer does not send the same data
// again.
TEST_F(PlayerDataStoreTest, TheAutoSaveSendsAPendingChangeAndTheTimerThenHasNothingToSend) {
  GameRun& run = StartGame();
  run.StepSeconds(45.0);
  MirrorProfileWrite("_Coins", 2100);
  run.StepSeconds(16.0);
  EXPECT_EQ(backend_.RequestCount("save"), 1);
  // The auto-save runs the data save after the profile save, without more time passing.
  ASSERT_TRUE(run.StepUntil([&] { return !data().IsDirty(); }, 0.0));
  ASSERT_EQ(backend_.RequestCount("setdata"), 1) << "the 60 s auto-save came first";
  EXPECT_EQ(ServerData()["_Coins"], 2100);
  run.StepSeconds(30.0);
  EXPECT_EQ(backend_.RequestCount("setdata"), 1);
}

// The version, the coins and the stored snapshot are read beforehand and must be unchanged at the
// end, so a refused write leaves no trace beyond its log line. Increment has to refuse a reserved
// key just as Set does.
TEST_F(PlayerDataStoreTest, ReservedAndEmptyKeysAreRefused) {
  StartGame(NoAutoSave);
  const int version = data().LocalVersion();
  const std::string snapshot = PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT);
  const std::int64_t coins = data().GetLong("coins", -1);
  for (const std::string_view key : PlayerDataModule::kReserved) {
    data().Set(std::string(key), std::int32_t{5});
    EXPECT_EQ(logs_.CountExact("[PlayerData] '" + std::string(key) + "' is reserved or invalid."),
              1)
        << key;
  }
  data().Set("", std::int32_t{5});
  EXPECT_EQ(logs_.CountExact("[PlayerData] '' is reserved or invalid."), 1);
  data().Increment("gems", 3);
  EXPECT_EQ(data().LocalVersion(), version);
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(data().GetLong("coins", -1), coins);
  EXPECT_FALSE(data().Has("email"));
  EXPECT_EQ(PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT), snapshot);
}

TEST_F(PlayerDataStoreTest, EachWriteBumpsTheVersionAndSavesTheSnapshotAtOnce) {
  StartGame(NoAutoSave);
  const int version = data().LocalVersion();
  // One write stores the snapshot, the version and the dirty mark together. A run that ended right
  // here would leave all three for the next one.
  data().Set("stars", std::int32_t{3});
  EXPECT_EQ(data().LocalVersion(), version + 1);
  EXPECT_TRUE(data().IsDirty());
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges()) << "the store was saved";
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_VERSION), version + 1);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY), 1);
  const auto snapshot =
      platform::json::Parse(PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT));
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ((*snapshot)["stars"], 3);

  ValueMap many;
  many.Set("a", std::int32_t{1});
  many.Set("coins", std::int32_t{1});
  many.Set("b", std::string("x"));
  data().SetMany(many);
  EXPECT_EQ(data().LocalVersion(), version + 3) << "the reserved entry was refused";
  EXPECT_EQ(data().GetString("b", ""), "x");

  data().Increment("stars", 4);
  // Compares the kind of value, not the number: stars was set as an int32 and is held as an int64
  // once Increment has added to it.
  EXPECT_EQ(data().GetAll().Find("stars")->index(), PlayerDataValue(std::int64_t{7}).index());
  EXPECT_EQ(data().GetLong("stars", 0), 7);
  data().Increment("fresh", -2);
  EXPECT_EQ(data().GetLong("fresh", 0), -2);
  // Starts one below the int64 limit, so adding 10 would overflow; the sum is clamped instead of
  // wrapping to a negative number.
  data().Set("big", std::numeric_limits<std::int64_t>::max() - 1);
  data().Increment("big", 10);
  EXPECT_EQ(data().GetLong("big", 0), std::numeric_limits<std::int64_t>::max())
      << "held at the limit";
}

// One answer to setdata and what SaveNow must make of it. accepted stands for the callback's
// result and for a cleared dirty mark; an empty warning means that no log line is checked.
struct SaveAnswer {
  const char* name;
  std::function<kvtest::Fault()> fault;  // none: the backend's own answer
  bool accepted;
  const char* warning;
};

// Confirmation needs a readable reply with ok set to true. Status 200 alone is not enough, as the
// "ok missing" row shows, while a save version of 0 does not spoil it.
TEST_F(PlayerDataStoreTest, OnlyAConfirmedSaveClearsTheDirtyMark) {
  GameRun& run = StartGame(NoAutoSave);
  const SaveAnswer answers[] = {
      {"status 500", [] { return kvtest::Fault::Status(500); }, false,
       "[PlayerData] Save failed: "},
      {"dropped", [] { return kvtest::Fault::Drop(); }, false, "[PlayerData] Save failed: "},
      {"not JSON", [] { return kvtest::Fault::Garbage(); }, false,
       "[PlayerData] Save refused: the reply could not be read"},
      {"ok false", [] { return kvtest::Fault::Refuse("quota_exceeded"); }, false,
       "[PlayerData] Save refused: quota_exceeded"},
      {"ok missing", [] { return kvtest::Fault::Status(200, R"({"save_version":4})"); }, false,
       "[PlayerData] Save refused: the server did not confirm it"},
      {"ok true, version 0",
       [] { return kvtest::Fault::Status(200, R"({"ok":true,"save_version":0})"); }, true, ""},
      {"the backend's own answer", nullptr, true, ""},
  };
  int value = 0;
  for (const SaveAnswer& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Times(1) uses the fault up on this one request, so the second SaveNow further down meets the
    // backend itself.
    if (answer.fault) backend_.SetFault("setdata", answer.fault().Times(1));
    data().Set("attempt", std::int32_t{++value});
    const int versionBefore = data().LocalVersion();
    // The log runs on through the rows and two of them share the "Save failed: " text, so the
    // count is compared with the one taken before the save.
    const int warningsBefore = answer.warning[0] ? logs_.Count(answer.warning) : 0;
    // Stays empty if the callback does not run, and an empty optional equals neither true nor
    // false.
    std::optional<bool> result;
    ASSERT_TRUE(run.RunToEnd(data().SaveNow([&](bool ok) { result = ok; })));
    EXPECT_EQ(result, answer.accepted);
    EXPECT_EQ(data().IsDirty(), !answer.accepted);
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY), answer.accepted ? 0 : 1);
    if (answer.warning[0]) {
      EXPECT_EQ(logs_.Count(answer.warning), warningsBefore + 1);
    }
    if (!answer.accepted) {
      EXPECT_EQ(data().LocalVersion(), versionBefore);
      // Nothing is lost: the next attempt sends the data the refused one carried.
      ASSERT_TRUE(run.RunToEnd(data().SaveNow()));
      EXPECT_FALSE(data().IsDirty());
      EXPECT_EQ(ServerData()["attempt"], value);
    } else if (answer.fault) {
      EXPECT_EQ(data().LocalVersion(), versionBefore) << "a save version 0 keeps the local one";
    } else {
      EXPECT_EQ(data().LocalVersion(), backend_.Player(PlayerId())->saveVersion);
      EXPECT_EQ(ServerData()["attempt"], value);
    }
  }
}

// The refusal leaves the mark set, and the next write starts a new 30 s. The second request then
// carries both keys, since setdata sends the whole data and not just the latest change.
TEST_F(PlayerDataStoreTest, ARefusedSaveIsRetriedLaterAndNothingIsLost) {
  GameRun& run = StartGame(NoAutoSave);
  backend_.SetFault("setdata", kvtest::Fault::Refuse("server_busy").Times(1));
  MirrorProfileWrite("_LevelWon", 4);
  run.StepSeconds(30.5);
  ASSERT_EQ(backend_.RequestCount("setdata"), 1);
  EXPECT_TRUE(data().IsDirty());
  EXPECT_EQ(logs_.Count("[PlayerData] Save refused: server_busy"), 1);
  EXPECT_FALSE(ServerData().contains("_LevelWon"));
  MirrorProfileWrite("_PlayerName", std::string("Ann"));
  run.StepSeconds(30.5);
  ASSERT_EQ(backend_.RequestCount("setdata"), 2);
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(ServerData()["_LevelWon"], 4);
  EXPECT_EQ(ServerData()["_PlayerName"], "Ann");
}

TEST_F(PlayerDataStoreTest, AnExpiredSessionKeepsTheDataUntilTheNextSessionSendsIt) {
  GameRun& run = StartGame(NoAutoSave);
  const std::string firstToken = PlayerModule::Instance().SessionToken();
  // The SDK still holds the old token and finds out from the refused save, which must leave the
  // change marked as unsent.
  backend_.RevokeSessions(PlayerId());
  MirrorProfileWrite("_LevelWon", 6);
  run.StepSeconds(30.5);
  EXPECT_EQ(logs_.Count("[PlayerData] Save refused: invalid_session"), 1);
  EXPECT_TRUE(data().IsDirty());
  EndRunWithoutSaving();

  // The next start finds the session rejected and registers again; the unsent data goes out
  // with the new session.
  StartGame(NoAutoSave);
  EXPECT_NE(PlayerModule::Instance().SessionToken(), firstToken);
  EXPECT_EQ(ServerData()["_LevelWon"], 6);
  EXPECT_FALSE(data().IsDirty());
}

// A save confirms what its body carried, not what memory holds when the answer arrives. Here the
// body has moves 1 while memory has gone on to 2, so clearing the mark would strand the second
// write.
TEST_F(PlayerDataStoreTest, AWriteDuringAnInFlightSaveStaysDirtyAndGoesOutAgain) {
  GameRun& run = StartGame(NoAutoSave);
  backend_.SetFault("setdata", kvtest::Fault::Slow(std::chrono::milliseconds(300)).Times(1));
  data().Set("moves", std::int32_t{1});
  std::optional<bool> result;
  // Started by hand because RunToEnd would return after the answer, too late to write in between.
  platform::Coroutine save =
      run.runner().StartCoroutine(data().SaveNow([&](bool ok) { result = ok; }));
  // Waits until the backend has the request, so the body is already fixed with moves at 1.
  ASSERT_TRUE(run.StepUntil([&] { return backend_.RequestCount("setdata") == 1; }));
  data().Set("moves", std::int32_t{2});
  ASSERT_TRUE(run.StepUntil([&] { return save.IsDone(); }));
  EXPECT_EQ(result, true);
  EXPECT_TRUE(data().IsDirty()) << "the second write is not on the server";
  EXPECT_EQ(ServerData()["moves"], 1);
  // The answered version 1 is noted as seen but not taken as the local one, which stays ahead
  // because something is left to send.
  EXPECT_EQ(data().SeenVersion(), 1);
  EXPECT_GT(data().LocalVersion(), data().SeenVersion());

  // The second write needs no further trigger: it is still unsent after 29 s and has gone out
  // after 30.5 s.
  run.StepSeconds(29.0);
  EXPECT_EQ(backend_.RequestCount("setdata"), 1);
  run.StepSeconds(1.5);
  EXPECT_EQ(backend_.RequestCount("setdata"), 2);
  EXPECT_EQ(ServerData()["moves"], 2);
  EXPECT_FALSE(data().IsDirty());
}

// The snapshot does not keep the exact kind of a number. A whole number comes back as int64, so
// the double 2.0 and the int32 7 change kind on reload, while 2.5 comes back as a float.
TEST_F(PlayerDataStoreTest, TheSnapshotReloadsEveryKindOfValue) {
  StartGame(NoAutoSave);
  data().Set("f", 2.5f);
  data().Set("d", 2.0);
  data().Set("b", true);
  data().Set("n", nullptr);
  data().Set("t", std::string("say \"hi\"\\ \f"));
  data().Set("i", std::int32_t{7});
  const int version = data().LocalVersion();
  EndRunWithoutSaving();

  // No host is added, so no sync runs and the values can come from nowhere but the stored
  // snapshot.
  NewRun();
  const ValueMap all = data().GetAll();
  EXPECT_EQ(data().LocalVersion(), version);
  EXPECT_TRUE(data().IsDirty()) << "the dirty mark was stored beside the snapshot";
  EXPECT_EQ(*all.Find("f"), PlayerDataValue(2.5f));
  EXPECT_EQ(*all.Find("d"), PlayerDataValue(std::int64_t{2}));
  EXPECT_EQ(*all.Find("b"), PlayerDataValue(true));
  EXPECT_EQ(*all.Find("n"), PlayerDataValue(nullptr));
  EXPECT_EQ(*all.Find("t"), PlayerDataValue(std::string("say \"hi\"\\ \f")));
  EXPECT_EQ(*all.Find("i"), PlayerDataValue(std::int64_t{7}));
}

// The first run just gives the test a store to write to. The SDK's data is not touched in it, so
// the second run is the one that meets the cut-off JSON.
TEST_F(PlayerDataStoreTest, ADamagedSnapshotEmptiesTheDataAndKeepsTheVersion) {
  NewRun();
  PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, "{\"a\":1,");
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 6);
  PlayerPrefs::Save();
  EndRun();
  NewRun();
  EXPECT_TRUE(data().GetAll().empty());
  EXPECT_EQ(data().LocalVersion(), 6);
  EXPECT_EQ(logs_.Count("[PlayerData] Snapshot load failed: "), 1);
}

// Both writes would add 1 to a version that is already the largest int, which would overflow. The
// version stands still while the value goes on changing, from 3 to 4.
TEST_F(PlayerDataStoreTest, AStoredVersionAtTheTopOfTheRangeStaysThereOnWrites) {
  NewRun();
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, std::numeric_limits<int>::max());
  PlayerPrefs::Save();
  EndRun();
  NewRun();
  data().Set("stars", std::int32_t{3});
  data().Increment("stars", 1);
  EXPECT_EQ(data().LocalVersion(), std::numeric_limits<int>::max());
  EXPECT_EQ(data().GetLong("stars", 0), 4);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_VERSION), std::numeric_limits<int>::max());
}

TEST_F(PlayerDataStoreTest, AWriteBeforeStartUpKeepsTheStoredEntries) {
  NewRun();
  PlayerPrefs::SetString(PlayerDataModule::PREF_SNAPSHOT, R"({"a":1,"b":"two"})");
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 4);
  PlayerPrefs::Save();
  EndRun();

  // The game writes in its first frames, long before the start-up's player step.
  GameRun& run = NewRun();
  // The write has to load the stored entries first. Otherwise the snapshot saved with it would
  // hold _LevelWon alone, and a and b would be gone. The version likewise goes on from the stored
  // 4 to 5.
  MirrorProfileWrite("_LevelWon", 3);
  EXPECT_EQ(data().LocalVersion(), 5);
  const auto snapshot =
      platform::json::Parse(PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT));
  ASSERT_TRUE(snapshot.has_value());
  EXPECT_EQ(*snapshot, platform::json::JsonValue::parse(R"({"a":1,"b":"two","_LevelWon":3})"));

  run.AddHost(NoAutoSave);
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  ASSERT_EQ(backend_.RequestCount("setdata"), 1) << "the new account gets the local data";
  EXPECT_EQ(ServerData(), platform::json::JsonValue::parse(
                              R"({"a":1,"b":"two","_LevelWon":3,"level":1,"xp":0})"));
}

// The first save leaves both sides at version 1, the other device takes the server to 3, and the
// offline write takes the local copy to 2. Online again, the server's 3 is above the 1 last seen
// and a local change is unsent, so the two are merged and the push is answered with 4.
TEST_F(PlayerDataStoreTest, UnsentChangesSurviveARestartAndMergeWithANewerServerVersion) {
  GameRun& first = StartGame(NoAutoSave);
  MirrorProfileWrite("_LevelWon", 1);
  ASSERT_TRUE(first.RunToEnd(data().SaveNow()));
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_SEEN_VERSION, -1), 1);
  EndRun();
  // Meanwhile another device saved twice more, with keys of its own.
  Edit([](kvtest::StoredPlayer& p) {
    p.saveVersion = 3;
    p.data = platform::json::JsonValue::parse(R"({"_LevelWon":2,"other_device":true})");
  });

  // An offline run changes the data; it cannot be sent.
  PlovanSDK::SetBackendOrigin("");
  StartGame(NoAutoSave);
  MirrorProfileWrite("_LevelWon", 5);
  EXPECT_LT(data().LocalVersion(), 3) << "below the server's: only the marks tell the story";
  EndRun();

  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
  GameRun& online = NewRun();
  // The stored mark and the version last seen survive Init: both sides changed since v1.
  online.AddHost(NoAutoSave);
  ASSERT_TRUE(online.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  EXPECT_TRUE(
      logs_.Has("has unsent changes and server v3 is newer than v1 last seen \u2192 "
                "merging server data into local and pushing"))
      << logs_.Dump();
  EXPECT_EQ(data().GetInt("_LevelWon", 0), 5);
  EXPECT_EQ(ServerData()["_LevelWon"], 5);
  EXPECT_EQ(ServerData()["other_device"], true) << "the other device's key was kept";
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(data().LocalVersion(), 4);
  EXPECT_EQ(data().SeenVersion(), 4);
  EXPECT_EQ(data().ServerVersion(), 3) << "the profile's version";
}

// level lives both in the data and as a field of the profile. The unsent 9 has to win over the
// profile's 2 in the player module, in the body that is sent and on the server.
TEST_F(PlayerDataStoreTest, ALevelWonOfflineIsNotReplacedByTheProfilesOlderLevel) {
  StartGame(NoAutoSave);
  data().Set("level", std::int32_t{9});
  EndRunWithoutSaving();
  Edit([](kvtest::StoredPlayer& p) { p.level = 2; });

  StartGame(NoAutoSave);
  EXPECT_EQ(PlayerModule::Instance().Level(), 9);
  EXPECT_EQ(SetDataBodies(backend_).back()["data"]["level"], 9);
  EXPECT_EQ(ServerData()["level"], 9);
}

// With nothing unsent, the server's version 5 against the local 1 decides, and its values win.
// They are laid over the local keys rather than replacing the whole, and nothing is pushed back:
// the one setdata is the SaveNow above the edit.
TEST_F(PlayerDataStoreTest, AnOlderLocalCopyTakesTheServersValuesWhenNothingIsUnsent) {
  GameRun& run = StartGame(NoAutoSave);
  data().Set("stars", std::int32_t{1});
  data().Set("local_only", true);
  ASSERT_TRUE(run.RunToEnd(data().SaveNow()));
  Edit([](kvtest::StoredPlayer& p) {
    p.saveVersion = 5;
    p.level = 3;
    p.data = platform::json::JsonValue::parse(R"({"stars":8})");
  });
  ASSERT_TRUE(run.RunToEnd(PlayerModule::Instance().LoadProfile()));
  EXPECT_EQ(data().GetInt("stars", 0), 8);
  EXPECT_EQ(data().GetBool("local_only", false), true) << "keys only local stay";
  EXPECT_EQ(data().GetInt("level", 0), 3);
  EXPECT_EQ(data().LocalVersion(), 5);
  EXPECT_FALSE(data().IsDirty());
  EXPECT_EQ(backend_.RequestCount("setdata"), 1);
}

TEST_F(PlayerDataStoreTest, MergingAKeptCopyKeepsTheBestValues) {
  StartGame(NoAutoSave);
  data().Set("n", std::int64_t{9});
  data().Set("f", false);
  data().Set("s", std::string("mine"));
  data().Set("same", std::int32_t{4});
  const int version = data().LocalVersion();

  // The entries try one rule after another: 7 loses to the larger 9, true beats false, a text
  // leaves the current one in place, an int64 4 equals an int32 4, a reserved key is skipped, and
  // a missing key is added with its kind kept.
  ValueMap kept;
  kept.Set("n", std::int32_t{7});
  kept.Set("f", true);
  kept.Set("s", std::string("kept"));
  kept.Set("same", std::int64_t{4});
  kept.Set("coins", std::int64_t{999});
  kept.Set("new_key", 1.5f);
  data().MergeSnapshot(kept);
  EXPECT_EQ(data().GetLong("n", 0), 9);
  EXPECT_TRUE(data().GetBool("f", false));
  EXPECT_EQ(data().GetString("s", ""), "mine") << "a text is no number: the current value stays";
  EXPECT_EQ(*data().GetAll().Find("new_key"), PlayerDataValue(1.5f));
  EXPECT_NE(data().GetLong("coins", 0), 999);
  // f and new_key both change, yet the version moves once; a bump for each would make it version +
  // 2.
  EXPECT_EQ(data().LocalVersion(), version + 1) << "one bump for the whole merge";
  EXPECT_TRUE(data().IsDirty());
  EXPECT_EQ(logs_.Count("[PlayerData] MergeSnapshot applied changes \u2014 queued server push"), 1);

  // Nothing better in the copy, or no copy: nothing changes.
  data().MergeSnapshot(kept);
  data().MergeSnapshot(ValueMap{});
  EXPECT_EQ(data().LocalVersion(), version + 1);
  EXPECT_EQ(logs_.Count("[PlayerData] MergeSnapshot applied"), 1);
}

// The reserved keys sit in the server's data, and LoadProfile logs that data. The key names may
// show in the log but the values must not, so the test looks for the values in each line and for
// the masked form as well.
TEST_F(PlayerDataStoreTest, TheServerDataLinesMaskReservedKeys) {
  GameRun& run = StartGame(NoAutoSave);
  Edit([](kvtest::StoredPlayer& p) {
    p.data = platform::json::JsonValue::parse(
        R"({"session_token":"tok-zz-4471","recovery_code":"RC-ZZ-9931","stars":3})");
  });
  ASSERT_TRUE(run.RunToEnd(PlayerModule::Instance().LoadProfile()));
  for (const platform::LogMessage& line : logs_.Lines()) {
    EXPECT_EQ(line.text.find("tok-zz-4471"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("RC-ZZ-9931"), std::string::npos) << line.text;
  }
  EXPECT_TRUE(logs_.Has(
      R"([Player] p.data raw = {"session_token":"***","recovery_code":"***","stars":3})"));
  EXPECT_TRUE(logs_.Has("  [session_token] = *** (string)"));
  EXPECT_TRUE(logs_.Has("  [stars] = 3 (long)"));
  // Never written to the snapshot nor sent.
  EXPECT_EQ(PlayerPrefs::GetString(PlayerDataModule::PREF_SNAPSHOT).find("tok-zz"),
            std::string::npos);
  ExpectNoCredentialsInLog();
}

TEST_F(PlayerDataStoreTest, SetAndSyncSendsAtOnce) {
  GameRun& run = StartGame(NoAutoSave);
  std::optional<bool> result;
  ASSERT_TRUE(
      run.RunToEnd(data().SetAndSync("_LevelWon", std::int32_t{8}, [&](bool ok) { result = ok; })));
  EXPECT_EQ(result, true);
  EXPECT_EQ(ServerData()["_LevelWon"], 8);
  EXPECT_FALSE(data().IsDirty());
}

// The key is removed, not set to 0. A mark left behind would make the next start take the
// signed-out player's changes for unsent ones.
TEST_F(PlayerDataStoreTest, SignOutForgetsTheStoredDirtyMark) {
  GameRun& run = StartGame(NoAutoSave);
  data().Set("stars", std::int32_t{2});
  ASSERT_EQ(PlayerPrefs::GetInt(PlayerDataModule::PREF_DIRTY), 1);
  ASSERT_TRUE(run.RunToEnd(PlayerModule::Instance().LogoutAsync()));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerDataModule::PREF_DIRTY));
  EXPECT_FALSE(data().IsDirty());
  EXPECT_TRUE(data().GetAll().empty());
}

TEST_F(PlayerDataStoreTest, EarnSendsGrantsAndReportsOnlyConfirmedOnes) {
  GameRun& run = StartGame(NoAutoSave);
  struct Outcome {
    bool ok = false;
    // The -1 tells a callback that did not run from one that reported 0 coins.
    int coins = -1;
    int gems = -1;
  };
  Outcome outcome;
  auto record = [&](bool ok, int coins, int gems) { outcome = {ok, coins, gems}; };

  ASSERT_TRUE(run.RunToEnd(data().Earn(0, 0, "nothing", record)));
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.coins, 0);
  EXPECT_EQ(backend_.RequestCount("earn"), 0);

  ASSERT_TRUE(run.RunToEnd(data().Earn(150, 2, "bonus", record)));
  EXPECT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.coins, 150);
  EXPECT_EQ(outcome.gems, 2);
  EXPECT_EQ(PlayerModule::Instance().Coins(), 150);
  EXPECT_EQ(PlayerModule::Instance().Gems(), 2);
  EXPECT_EQ(backend_.Player(PlayerId())->coins, 150);
  const auto body = platform::json::Parse(backend_.RequestsFor("earn")[0].body);
  ASSERT_TRUE(body.has_value());
  std::vector<std::string> fields;
  for (const auto& [name, value] : body->items())
    fields.push_back(name);
  EXPECT_EQ(fields, (std::vector<std::string>{"player_id", "device_id", "session_token", "coins",
                                              "gems", "reason"}));

  // An amount of 0 is left out of the body instead of being sent as 0.
  ASSERT_TRUE(run.RunToEnd(data().Earn(0, 3, "gems only", record)));
  EXPECT_FALSE(platform::json::Parse(backend_.RequestsFor("earn")[1].body)->contains("coins"));

  backend_.SetFault("earn", kvtest::Fault::Refuse("limit_reached").Times(1));
  ASSERT_TRUE(run.RunToEnd(data().Earn(10, 0, "refused", record)));
  EXPECT_FALSE(outcome.ok);
  // The callback gets 0, not the 10 asked for: a refused grant must not look like coins in hand,
  // and the balance stays at 150.
  EXPECT_EQ(outcome.coins, 0);
  EXPECT_EQ(logs_.Count("[PlayerData] Earn refused: limit_reached"), 1);
  EXPECT_EQ(PlayerModule::Instance().Coins(), 150);

  backend_.SetFault("earn", kvtest::Fault::Status(500).Times(1));
  ASSERT_TRUE(run.RunToEnd(data().Earn(10, 0, "offline", record)));
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(logs_.Count("[PlayerData] Earn failed: "), 1);
}

TEST_F(PlayerDataStoreTest, ProgressIsSentWithEarnAndNeedsAnAccount) {
  GameRun& run = StartGame(NoAutoSave);
  std::optional<bool> result;
  auto record = [&](bool ok) { result = ok; };

  ASSERT_TRUE(run.RunToEnd(data().SetProgress(std::nullopt, std::nullopt, record)));
  EXPECT_EQ(result, true);
  EXPECT_EQ(backend_.RequestCount("earn"), 0);

  ASSERT_TRUE(run.RunToEnd(data().SetProgress(4, 90, record)));
  EXPECT_EQ(result, true);
  EXPECT_EQ(backend_.Player(PlayerId())->level, 4);
  EXPECT_EQ(backend_.Player(PlayerId())->xp, 90);
  // SetProgress goes out through the earn endpoint with a reason of its own, without the caller
  // naming one.
  EXPECT_EQ((*platform::json::Parse(backend_.RequestsFor("earn")[0].body))["reason"], "progress");

  ASSERT_TRUE(run.RunToEnd(data().EarnAndProgress(10, 0, 5, std::nullopt, "level_up", record)));
  EXPECT_EQ(result, true);
  EXPECT_EQ(backend_.Player(PlayerId())->coins, 10);
  EXPECT_EQ(backend_.Player(PlayerId())->level, 5);
  EXPECT_FALSE(platform::json::Parse(backend_.RequestsFor("earn")[1].body)->contains("gems"));

  backend_.SetFault("earn", kvtest::Fault::Refuse("nope").Times(2));
  ASSERT_TRUE(run.RunToEnd(data().SetProgress(6, std::nullopt, record)));
  EXPECT_EQ(result, false);
  ASSERT_TRUE(run.RunToEnd(data().EarnAndProgress(1, 1, 6, 1, "x", record)));
  EXPECT_EQ(result, false);

  PlayerModule::Instance().Logout();
  // Read after the logout, so the final comparison shows that the three calls below reach no
  // backend: without an account they report false and send nothing.
  const int sent = backend_.RequestCount("earn");
  ASSERT_TRUE(run.RunToEnd(data().SetProgress(7, 1, record)));
  EXPECT_EQ(result, false);
  ASSERT_TRUE(run.RunToEnd(data().EarnAndProgress(1, 0, 7, 1, "x", record)));
  EXPECT_EQ(result, false);
  bool earned = true;
  ASSERT_TRUE(run.RunToEnd(data().Earn(5, 0, "x", [&](bool ok, int, int) { earned = ok; })));
  EXPECT_FALSE(earned);
  EXPECT_EQ(backend_.RequestCount("earn"), sent);
}

}  // namespace
}  // namespace sdktest
