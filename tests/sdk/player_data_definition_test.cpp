// The preference sync of the player data definition: the game's asset, the sync after start-up
// (never over this device's newer progress), the merge after a cross-device sign-in, the reset
// at sign-out, the push, and the syncing flag around each.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/resources.h"
#include "platform/core/engine.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/backend_origin.h"
#include "sdk/core/core.h"
#include "sdk/host/plovan_sdk_manager.h"
#include "sdk/player/player_module.h"
#include "sdk/player_data/player_data_definition.h"
#include "sdk/player_data/player_data_module.h"
#include "tests/sdk/player_data_test_support.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/temp_dir.h"

namespace sdktest {
namespace {

using platform::PlayerPrefs;
using PlovanSDK::MergeRule;
using PlovanSDK::PlayerDataDefinition;
using PlovanSDK::PlayerDataEntry;
using PlovanSDK::PlayerDataModule;
using PlovanSDK::PlayerDataType;
using PlovanSDK::PlayerDataValue;
using PlovanSDK::ValueMap;

// Sets the three fields that each row needs. The other fields keep the defaults of
// PlayerDataEntry, so a row syncs unless its test turns syncToServer off, and a default value is
// set on the returned row.
PlayerDataEntry Row(std::string key, PlayerDataType type, MergeRule rule) {
  PlayerDataEntry row;
  row.key = std::move(key);
  row.type = type;
  row.mergeRule = rule;
  return row;
}

// One row of each kind a designer can make.
PlayerDataDefinition TestDefinition() {
  // The numbers in the tests below rest on this list. It has 8 rows, so a reset reports 8 keys.
  // Seven have syncToServer on, so a full push is 7 writes. Leaving out the Skip row gives the 6
  // rows that SyncFromServer prints. A row added here changes all of these.
  PlayerDataDefinition definition;
  definition.entries.push_back(Row("lvl", PlayerDataType::Int, MergeRule::TakeMax));
  PlayerDataEntry coins = Row("coins_pref", PlayerDataType::Int, MergeRule::TakeMax);
  coins.defaultInt = 100;
  definition.entries.push_back(coins);
  PlayerDataEntry ratio = Row("ratio", PlayerDataType::Float, MergeRule::TakeMax);
  ratio.defaultFloat = 0.5f;
  definition.entries.push_back(ratio);
  definition.entries.push_back(Row("music", PlayerDataType::Bool, MergeRule::TakeServer));
  definition.entries.push_back(Row("flag", PlayerDataType::Bool, MergeRule::TakeOr));
  PlayerDataEntry name = Row("name", PlayerDataType::String, MergeRule::TakeServer);
  name.defaultString = "anon";
  definition.entries.push_back(name);
  // Skip and syncToServer = false are different things: this row takes no part in the sync or the
  // merge but is still sent by a push, while local_only below is left out of all three.
  PlayerDataEntry skipped = Row("skipme", PlayerDataType::Int, MergeRule::Skip);
  skipped.defaultInt = 3;
  definition.entries.push_back(skipped);
  PlayerDataEntry localOnly = Row("local_only", PlayerDataType::Int, MergeRule::TakeMax);
  localOnly.syncToServer = false;
  localOnly.defaultInt = 1;
  definition.entries.push_back(localOnly);
  return definition;
}

// Calls the definition's operations directly against a running engine, without the SDK's own
// start-up, so each test chooses the server's data, the save version and the preference keys
// itself. Every change of the syncing flag is recorded in order, which lets a test check both that
// the flag was raised and that it came down again.
class PreferenceSyncTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // The hook is static and captures this fixture, so it would outlive the test if TearDown did
    // not clear it.
    PlayerDataDefinition::SetSyncingFlagHook([this](bool syncing) { flags_.push_back(syncing); });
  }
  void TearDown() override {
    // Cleared before the base teardown, so that nothing done there can call into a fixture that is
    // going away.
    PlayerDataDefinition::SetSyncingFlagHook(nullptr);
    SdkTest::TearDown();
  }

  // The module is a singleton, so it is fetched on each use and not kept in the fixture.
  PlayerDataModule& data() { return PlayerDataModule::Instance(); }
  // A profile applied with this data set and save version (no account: a push stays local).
  void ApplyServer(GameRun& run, std::optional<ValueMap> server, int version) {
    // The data set has to be in place before the reconcile, which compares it with what this
    // device holds under the given version. A nullopt stands for a profile without data.
    data().SetServerData(std::move(server));
    // A failed ASSERT returns from this helper, not from the test that called it; the test is
    // still marked as failed.
    ASSERT_TRUE(run.RunToEnd(data().ReconcileWithServer(version)));
  }
  // Returns the first sync report in the log, so it suits tests that sync once. Without a report
  // it returns an empty string, in which every find gives npos.
  std::string SyncMessage() {
    for (const platform::LogMessage& line : logs_.Lines()) {
      if (line.text.starts_with("[PlayerData] SyncFromServer")) return line.text;
    }
    return "";
  }

  // GoogleTest builds a new fixture for each test, so changes to these rows or flags do not reach
  // the next test.
  PlayerDataDefinition definition_ = TestDefinition();
  std::vector<bool> flags_;
};

// With server and local both at version 0 the comparison is a tie, and a tie goes to the server: 0
// >= 0, so nothing is pushed although all six rows fell back to the preferences.
TEST_F(PreferenceSyncTest, ANewPlayerFallsBackEverywhereAndPushesNothing) {
  GameRun& run = NewRun();
  ApplyServer(run, std::nullopt, 0);
  definition_.SyncFromServer();
  // The whole report is compared, so the row order, the type names, the spelling False and the
  // quotes around text are all fixed here. skipme and local_only must not appear.
  EXPECT_EQ(SyncMessage(),
            "[PlayerData] SyncFromServer \u2014 _server has 0 keys\n"
            "  lvl (int) = 0 [PREFS_FALLBACK]\n"
            "  coins_pref (int) = 100 [PREFS_FALLBACK]\n"
            "  ratio (float) = 0.5 [PREFS_FALLBACK]\n"
            "  music (bool) = False [PREFS_FALLBACK]\n"
            "  flag (bool) = False [PREFS_FALLBACK]\n"
            "  name (string) = \"anon\" [PREFS_FALLBACK]");
  EXPECT_EQ(
      logs_.CountExact("[PlayerData] server v0 >= local v0 \u2014 server wins, NOT pushing local."),
      1);
  EXPECT_EQ(data().LocalVersion(), 0);
  EXPECT_FALSE(data().IsDirty());
  // The fallback writes each key back with its own value, or its default.
  EXPECT_EQ(PlayerPrefs::GetInt("coins_pref", -1), 100);
  EXPECT_EQ(PlayerPrefs::GetString("name", "?"), "anon");
  // HasKey, not a value, is checked: the fallback writes a key even when it held nothing, so a row
  // that was wrongly included would leave its key behind.
  EXPECT_FALSE(PlayerPrefs::HasKey("skipme"));
  EXPECT_FALSE(PlayerPrefs::HasKey("local_only"));
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
}

// ApplyServer is left out on purpose. Until a profile has been applied the server's state is
// unknown, so a push might replace data that this device has not seen yet; the sync keeps lvl at 6
// and leaves the version at 0.
TEST_F(PreferenceSyncTest, BeforeAnyProfileNothingIsPushed) {
  NewRun();
  PlayerPrefs::SetInt("lvl", 6);
  definition_.SyncFromServer();
  EXPECT_EQ(logs_.CountExact("[PlayerData] Server profile not applied yet \u2014 skipping push "
                             "to avoid clobbering server data."),
            1);
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 6);
  EXPECT_EQ(data().LocalVersion(), 0);
}

TEST_F(PreferenceSyncTest, TheServersValuesReplaceThePreferenceKeys) {
  GameRun& run = NewRun();
  PlayerPrefs::SetInt("lvl", 1);
  PlayerPrefs::SetString("name", "old");
  ValueMap server;
  server.Set("lvl", std::int64_t{12});
  // A value that is present but of the wrong kind gives the row's default, 100. That is not the
  // same as a missing key: no PREFS_FALLBACK mark is printed for it, as the check near the end
  // shows.
  server.Set("coins_pref", std::string("not a number"));
  server.Set("ratio", 2.25);
  server.Set("music", true);
  // A number for a Bool row converts, so 1 is read as true and stored as the preference value 1.
  server.Set("flag", std::int64_t{1});
  server.Set("name", std::string("Rani"));
  server.Set("skipme", std::int64_t{9});
  server.Set("local_only", std::int64_t{5});
  ApplyServer(run, server, 3);
  definition_.SyncFromServer();

  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("coins_pref"), 100) << "a value that does not convert: default";
  // 2.25 has an exact binary form, so the step from double to float loses nothing.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 2.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Rani");
  EXPECT_FALSE(PlayerPrefs::HasKey("skipme")) << "a Skip row is not synced";
  EXPECT_FALSE(PlayerPrefs::HasKey("local_only")) << "a row that does not sync is not synced";
  const std::string message = SyncMessage();
  EXPECT_NE(message.find("  lvl (int) = 12\n"), std::string::npos) << message;
  EXPECT_NE(message.find("  name (string) = \"Rani\""), std::string::npos) << message;
  EXPECT_EQ(message.find("PREFS_FALLBACK"), std::string::npos);
  EXPECT_FALSE(logs_.Has("server wins")) << "nothing fell back: no closing line";
}

TEST_F(PreferenceSyncTest, UnsentLocalChangesAreNeverReplacedByOlderServerValues) {
  GameRun& run = NewRun();
  // This device won a level; the save has not reached the server.
  PlayerPrefs::SetInt("lvl", 7);
  // The preference key alone is not an unsent change. This mirrors the write into the player data,
  // which makes it dirty and gives the reconcile something to weigh against the server's 3.
  MirrorProfileWrite("lvl", 7);
  ValueMap server;
  server.Set("lvl", std::int64_t{3});
  server.Set("name", std::string("Server"));
  ApplyServer(run, server, 5);
  ASSERT_TRUE(data().IsDirty());
  definition_.SyncFromServer();
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 7);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Server")
      << "a key this device never changed takes the server's value through the merge";
  // The LOCAL_DATA mark shows that 7 was read from the player data held on this device. coins_pref
  // is on neither side, so it takes its default from the fallback.
  EXPECT_NE(SyncMessage().find("  lvl (int) = 7 [LOCAL_DATA]"), std::string::npos) << SyncMessage();
  EXPECT_NE(SyncMessage().find("  coins_pref (int) = 100 [PREFS_FALLBACK]"), std::string::npos)
      << SyncMessage();
  EXPECT_EQ(data().GetInt("lvl", 0), 7);
}

TEST_F(PreferenceSyncTest, UnsentChangesWaitForTheirSaveWhenTheServerIsNotOlder) {
  GameRun& run = NewRun();
  // Seen v5, then one change (v6) not sent; the server is still at v6 from this device's point
  // of view: only local changed and nothing newer is pushed by the sync.
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 5);
  // The stored version is 5 and the mirrored write below raises it to 6, which equals both the
  // seen version and the server's. The server therefore has nothing new, and the dirty state alone
  // must protect lvl from the older 3.
  PlayerPrefs::SetInt(PlayerDataModule::PREF_SEEN_VERSION, 6);
  PlayerPrefs::SetInt("lvl", 7);
  MirrorProfileWrite("lvl", 7);
  ValueMap server;
  server.Set("lvl", std::int64_t{3});
  ApplyServer(run, server, 6);
  ASSERT_TRUE(data().IsDirty());
  // Taken after the reconcile, so the later comparison measures the sync alone.
  const int version = data().LocalVersion();
  definition_.SyncFromServer();
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 7);
  EXPECT_TRUE(logs_.Has("has unsent changes \u2014 keeping local values")) << logs_.Dump();
  EXPECT_EQ(data().LocalVersion(), version) << "no push of its own";
}

// Two things must hold before the sync pushes: the local version is above the server's, here 7 >
// 2, and some synced row differs from its default, here lvl with 4 against 0.
TEST_F(PreferenceSyncTest, NewerLocalProgressIsPushedRowByRow) {
  NewRun();
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 7);
  PlayerPrefs::SetInt("lvl", 4);
  PlayerPrefs::SetInt("local_only", 8);
  GameRun& run = *run_;
  ApplyServer(run, std::nullopt, 2);
  definition_.SyncFromServer();
  EXPECT_TRUE(
      logs_.Has("[PlayerData] local v7 > server v2 with real progress \u2014 migrating "
                "local \u2192 server."));
  // Each write raises the version by one, so the seven rows with syncToServer on take it from 7 to
  // 14.
  EXPECT_EQ(data().LocalVersion(), 7 + 7) << "one write per row that syncs, Skip rows included";
  EXPECT_EQ(data().GetInt("lvl", 0), 4);
  // The key was never set on this device, so the push sends the row's default.
  EXPECT_EQ(data().GetInt("skipme", 0), 3);
  EXPECT_EQ(*data().GetAll().Find("ratio"), PlayerDataValue(0.5f));
  EXPECT_EQ(*data().GetAll().Find("music"), PlayerDataValue(false));
  EXPECT_EQ(*data().GetAll().Find("name"), PlayerDataValue(std::string("anon")));
  EXPECT_FALSE(data().Has("local_only"));
  EXPECT_TRUE(data().IsDirty());
  EXPECT_EQ(flags_, (std::vector<bool>{true, false})) << "the push raises no flag";
}

// The version test passes as before, 7 > 2, but there is no progress: coins_pref holds 100, which
// is its default, and local_only differs from its default but is not a synced row. Pushing here
// would fill the server with defaults.
TEST_F(PreferenceSyncTest, NewerLocalVersionWithoutProgressPushesNoDefaults) {
  NewRun();
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 7);
  PlayerPrefs::SetInt("coins_pref", 100);
  PlayerPrefs::SetInt("local_only", 8);
  GameRun& run = *run_;
  ApplyServer(run, std::nullopt, 2);
  definition_.SyncFromServer();
  EXPECT_EQ(logs_.CountExact("[PlayerData] New player (empty server + no real local progress) "
                             "\u2014 NOT pushing defaults."),
            1);
  EXPECT_EQ(data().LocalVersion(), 7);
}

TEST_F(PreferenceSyncTest, MergeTakesTheLargerNumbersAndTheTrueFlagsThenPushes) {
  GameRun& run = NewRun();
  ApplyServer(run, std::nullopt, 0);
  PlayerPrefs::SetInt("lvl", 4);
  PlayerPrefs::SetInt("coins_pref", 9);
  PlayerPrefs::SetFloat("ratio", 0.5f);
  PlayerPrefs::SetInt("flag", 0);
  PlayerPrefs::SetInt("music", 0);
  PlayerPrefs::SetInt("local_only", 1);
  PlayerPrefs::SetInt("skipme", 0);
  // Each pair is chosen so that the two sides differ. lvl, ratio and flag are better in the player
  // data, coins_pref is better in the preferences, and the last three rows would change visibly if
  // the merge wrongly took them in.
  data().Set("lvl", std::int64_t{9});
  data().Set("coins_pref", std::int64_t{4});
  data().Set("ratio", 1.5f);
  data().Set("flag", true);
  data().Set("music", true);
  data().Set("local_only", std::int64_t{9});
  data().Set("skipme", std::int64_t{9});
  const int version = data().LocalVersion();

  definition_.MergeWithLocal();
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("coins_pref"), 9);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 0) << "TakeServer is not merged";
  EXPECT_EQ(PlayerPrefs::GetInt("local_only"), 1) << "a row that does not sync is not merged";
  EXPECT_EQ(PlayerPrefs::GetInt("skipme"), 0) << "a Skip row is not merged";
  // In this report "server" is the preference key and "local" is the player data. A row is listed
  // when its merge changes the preference key, so coins_pref is absent: max(9, 4) is the 9 it
  // already held.
  const std::string expected =
      "[PlayerData] MergeWithLocal \u2014 merging plr_temp local data into server account\n"
      "  lvl: server=4 local=9 \u2192 merged=9\n"
      "  ratio: server=0.5 local=1.5 \u2192 merged=1.5\n"
      "  flag: server=False local=True \u2192 merged=True";
  EXPECT_EQ(logs_.CountExact(expected), 1) << logs_.Dump();
  EXPECT_EQ(logs_.CountExact("[PlayerData] Merge produced changes \u2014 pushing to server"), 1);
  EXPECT_EQ(data().LocalVersion(), version + 7) << "the merge pushed every row that syncs";
  // The merge left the preference key at 9, and the push then replaced the smaller 4 in the player
  // data.
  EXPECT_EQ(data().GetInt("coins_pref", 0), 9);

  // After the push both sides hold the same values, so a repeated merge finds no change and does
  // not push, but it still raises and lowers the flag.
  definition_.MergeWithLocal();
  EXPECT_EQ(logs_.Count("[PlayerData] Merge produced changes"), 1) << "nothing to merge now";
  EXPECT_EQ(flags_, (std::vector<bool>{true, false, true, false}));
}

// Follows the order of a cross-device sign-in: reconcile with the account, merge the kept copy,
// sync the keys, then merge with local. The sync must come before the last merge, since the merge
// compares the preference keys, by then the account's, with the player data that carries this
// device's progress.
TEST_F(PreferenceSyncTest, AfterAMoveTheKeysTakeTheAccountsValuesAndTheMergeTheLargerProgress) {
  GameRun& run = NewRun();
  // This device's own progress, not yet sent, when the sign-in moves it onto another account.
  const struct {
    const char* key;
    ProfileValue value;
  } mine[] = {{"lvl", 7}, {"flag", true}, {"music", true}, {"name", std::string("mine")}};
  for (const auto& [key, value] : mine)
    MirrorProfileWrite(key, value);
  PlayerPrefs::SetInt("lvl", 7);
  PlayerPrefs::SetInt("flag", 1);
  PlayerPrefs::SetInt("music", 1);
  PlayerPrefs::SetString("name", "mine");
  PlayerPrefs::SetInt("coins_pref", 250);
  ASSERT_TRUE(data().IsDirty());
  // Copied before the account's data is applied, because the reconcile for the Account side would
  // otherwise leave nothing of this device's progress to merge back.
  const ValueMap kept = data().GetAll();

  // The move as the cross-device sign-in makes it: the account's data, then this device's kept
  // copy merged in, which leaves the data dirty and newer than the account's.
  ValueMap account;
  account.Set("lvl", std::int64_t{3});
  account.Set("ratio", 2.0);
  account.Set("music", false);
  account.Set("flag", false);
  account.Set("name", std::string("Account"));
  data().SetServerData(account);
  ASSERT_TRUE(run.RunToEnd(data().ReconcileWithServer(4, PlovanSDK::ProfileSide::Account)));
  data().MergeSnapshot(kept);
  // A precondition for the checks below: with newer local data an ordinary sync would keep the
  // local values or push them, so the Account side has to be what changes the outcome.
  ASSERT_TRUE(data().LocalIsNewer());
  const int version = data().LocalVersion();

  // The Account side makes the sync read the account's own values even though the player data is
  // dirty and newer. Hence lvl goes from 7 down to 3 for the moment, and the merge brings it back.
  definition_.SyncFromServer(PlovanSDK::ProfileSide::Account);
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 0) << "a TakeServer row is the account's";
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Account");
  EXPECT_EQ(PlayerPrefs::GetInt("coins_pref"), 250) << "a key the account lacks keeps its own";
  EXPECT_NE(SyncMessage().find("  lvl (int) = 3\n"), std::string::npos) << SyncMessage();
  EXPECT_EQ(SyncMessage().find("LOCAL_DATA"), std::string::npos) << SyncMessage();
  EXPECT_EQ(logs_.CountExact("[PlayerData] moved onto another account \u2014 the merge decides "
                             "what is pushed."),
            1);
  EXPECT_EQ(data().LocalVersion(), version) << "the sync pushes nothing of its own";

  definition_.MergeWithLocal();
  // TakeMax gives max(3, 7) = 7 and TakeOr gives false or true = true. music and name are
  // TakeServer rows, so the merge leaves the account's values in their keys.
  EXPECT_EQ(PlayerPrefs::GetInt("lvl"), 7) << "this device's larger progress comes back";
  EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("music"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Account");
  EXPECT_EQ(data().GetInt("lvl", 0), 7);
  // The push copies the preference keys into the player data, so TakeServer rows end there with
  // the account's values too.
  EXPECT_EQ(data().GetString("name", ""), "Account") << "the push carries the account's text";
  EXPECT_EQ(*data().GetAll().Find("music"), PlayerDataValue(false));
}

TEST_F(PreferenceSyncTest, ResetWritesEveryRowsDefaultAndSaves) {
  NewRun();
  for (const PlayerDataEntry& row : definition_.entries)
    PlayerPrefs::SetInt(row.key, 42);
  // The loop stored an int under each key. These two rows are read as text and as a float, so they
  // are given a value of their own type that differs from the default.
  PlayerPrefs::SetString("name", "someone");
  PlayerPrefs::SetFloat("ratio", 9.0f);
  definition_.ResetToDefaults();
  // The -1 passed as fallback tells a key that was written as 0 from a key that is missing.
  EXPECT_EQ(PlayerPrefs::GetInt("lvl", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("coins_pref", -1), 100);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio", -1), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "anon");
  EXPECT_EQ(PlayerPrefs::GetInt("skipme", -1), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("local_only", -1), 1) << "reset whatever the sync flag";
  // The reset has to save the preferences itself; a caller need not do it afterwards.
  EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_EQ(logs_.CountExact("[PlayerData] ResetToDefaults \u2014 8 keys reset."), 1);
  EXPECT_EQ(flags_, (std::vector<bool>{true, false}));
  EXPECT_EQ(data().LocalVersion(), 0) << "the reset writes the keys only";
}

TEST_F(PreferenceSyncTest, TheFlagIsLoweredWhenAnOperationFails) {
  NewRun();
  EndRun();
  // An engine without a preference store: every preference call throws.
  platform::Engine bare;
  // Each of the three operations raises the flag before it touches a preference, and the exception
  // must not leave it raised. Three failures therefore give three true, false pairs.
  ASSERT_ANY_THROW(definition_.SyncFromServer());
  ASSERT_ANY_THROW(definition_.MergeWithLocal());
  ASSERT_ANY_THROW(definition_.ResetToDefaults());
  EXPECT_EQ(flags_, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(PreferenceSyncTest, TheGamesAssetListsEverySyncedProfileKeyWithTheProfilesDefaults) {
  const std::shared_ptr<PlayerDataDefinition> asset = PlayerDataDefinition::LoadAsset();
  ASSERT_NE(asset, nullptr) << logs_.Dump();
  struct Expected {
    const char* key;
    PlayerDataType type;
    int defaultInt;
  };
  // The order counts, since the rows are compared by position. A change to the asset's rows has to
  // be made here as well.
  const Expected expected[] = {
      {"_Booster_Undo", PlayerDataType::Int, 2},  {"_Booster_Eraser", PlayerDataType::Int, 2},
      {"_Booster_Hint", PlayerDataType::Int, 2},  {"_LevelWon", PlayerDataType::Int, 0},
      {"_MUSIC", PlayerDataType::Bool, 0},        {"_Coins", PlayerDataType::Int, 2000},
      {"_PlayerName", PlayerDataType::String, 0}, {"levelOn", PlayerDataType::Int, 0},
      {"SklevelOn", PlayerDataType::Int, 0},
  };
  // An ASSERT, because the loop below indexes the asset's rows by the size of the expected list.
  ASSERT_EQ(asset->entries.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const PlayerDataEntry& row = asset->entries[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.key, expected[i].key);
    EXPECT_EQ(row.type, expected[i].type);
    EXPECT_TRUE(row.IsSynced());
    EXPECT_EQ(row.defaultInt, expected[i].defaultInt);
    EXPECT_FALSE(row.defaultBool);
    EXPECT_EQ(row.defaultString, "");
    EXPECT_FALSE(PlayerDataModule::IsReserved(row.key));
    // The rule follows from the type: numbers can be compared, so they take the larger, while
    // flags and text have no larger value here and take the server's.
    if (row.type == PlayerDataType::Bool || row.type == PlayerDataType::String) {
      EXPECT_EQ(row.mergeRule, MergeRule::TakeServer);
    } else {
      EXPECT_EQ(row.mergeRule, MergeRule::TakeMax);
    }
  }
}

TEST_F(PreferenceSyncTest, AMissingOrBrokenAssetGivesNoDefinition) {
  kvtest::TempDir root;
  // Valid JSON with a key of the wrong type, so the failure comes from reading the row and not
  // from parsing the text. Both failures give a null pointer and a log line of their own, not an
  // exception.
  std::ofstream(root.File("broken.json")) << R"({"entries":[{"key":5}]})";
  platform::Resources::SetSearchRoots({root.path()});
  EXPECT_EQ(PlayerDataDefinition::LoadAsset("missing.json"), nullptr);
  EXPECT_EQ(PlayerDataDefinition::LoadAsset("broken.json"), nullptr);
  // The search roots are shared by the whole process, so they are put back before later tests load
  // the game's asset.
  platform::Resources::ResetSearchRoots();
  EXPECT_EQ(logs_.CountExact("Player data definition missing.json is missing"), 1);
  EXPECT_EQ(logs_.CountExact("Player data definition broken.json cannot be read"), 1);
}

// With the game's asset on the host, as the splash scene sets it.
void WithTheGamesDefinition(PlovanSDK::PlovanSDKManager& host) {
  host.autoSaveInterval = 0;
  host.playerDataDefinition = PlayerDataDefinition::LoadAsset();
}

// Here the sync runs as part of a whole SDK start against the loopback backend. StartGame and
// EndRun stand for launching and quitting the app, and what the device stored carries over from
// one run to the next.
class ReadySyncTest : public SdkTest {
 protected:
  std::string PlayerId() { return PlovanSDK::PlayerModule::Instance().PlayerId(); }
  // Changes the stored player on the backend directly, as if another device had saved. This device
  // learns of it at its next start.
  void Edit(const std::function<void(kvtest::StoredPlayer&)>& edit) {
    ASSERT_TRUE(backend_.UpdatePlayer(PlayerId(), edit));
  }
  // A synced profile write as the profile store makes it: the key, then the mirror.
  static void ProfileWrite(const std::string& key, int value) {
    // Both halves are needed: the game reads the preference key, while the mirror marks the player
    // data as changed and so gets the value sent.
    PlayerPrefs::SetInt(key, value);
    MirrorProfileWrite(key, value);
  }
};

TEST_F(ReadySyncTest, ServerDataOverwritesThePreferenceKeysAtReady) {
  StartGame(WithTheGamesDefinition);
  EndRun();
  Edit([](kvtest::StoredPlayer& p) {
    // Applying the profile brings the local version to 3 as well, so the sync sees 3 >= 3 and the
    // server wins without a push.
    p.saveVersion = 3;
    p.data = platform::json::JsonValue::parse(
        R"({"_LevelWon":12,"_MUSIC":true,"_PlayerName":"Rani","_Coins":5000,"levelOn":4})");
  });
  StartGame(WithTheGamesDefinition);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), 12);
  EXPECT_EQ(PlayerPrefs::GetInt("_MUSIC"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("_PlayerName"), "Rani");
  EXPECT_EQ(PlayerPrefs::GetInt("_Coins"), 5000);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("_Booster_Hint"), 2) << "not on the server: its own value";
  EXPECT_TRUE(logs_.Has("  _Booster_Hint (int) = 2 [PREFS_FALLBACK]"));
  EXPECT_EQ(
      logs_.CountExact("[PlayerData] server v3 >= local v3 \u2014 server wins, NOT pushing local."),
      1);
  // The count covers both starts, so neither of them sent a save.
  EXPECT_EQ(backend_.RequestCount("setdata"), 0);
}

TEST_F(ReadySyncTest, WithoutADefinitionNoPreferenceKeyIsTouched) {
  StartGame();
  EndRun();
  Edit([](kvtest::StoredPlayer& p) {
    p.saveVersion = 2;
    p.data = platform::json::JsonValue::parse(R"({"_LevelWon":12})");
  });
  StartGame();
  EXPECT_FALSE(PlayerPrefs::HasKey("_LevelWon"));
  EXPECT_FALSE(logs_.Has("SyncFromServer"));
}

TEST_F(ReadySyncTest, ProgressMadeOfflineSurvivesTheNextOnlineStartAndReachesTheServer) {
  GameRun& first = StartGame(WithTheGamesDefinition);
  ProfileWrite("_LevelWon", 3);
  // Long enough for the pending save to go out; the next check confirms that the server holds 3
  // before the offline part begins.
  first.StepSeconds(31.0);
  ASSERT_EQ(backend_.Player(PlayerId())->data["_LevelWon"], 3);
  EndRun();

  PlovanSDK::SetBackendOrigin("");
  StartGame(WithTheGamesDefinition);
  ProfileWrite("_LevelWon", 7);
  ProfileWrite("_Coins", 2500);
  EndRun();

  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
  GameRun& online = StartGame(WithTheGamesDefinition);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), 7) << "the server's older 3 must not come back";
  EXPECT_EQ(PlayerPrefs::GetInt("_Coins"), 2500);
  kvtest::StoredPlayer stored = *backend_.Player(PlayerId());
  EXPECT_EQ(stored.data["_LevelWon"], 7);
  EXPECT_EQ(stored.data["_Coins"], 2500);
  PlayerDataModule& data = PlayerDataModule::Instance();
  // The reconcile's push was accepted, so the seen version has moved up to the one now stored.
  // ServerVersion still tells the version of the profile as it arrived, which is why the sync
  // judges the local side newer and pushes again.
  EXPECT_EQ(data.SeenVersion(), stored.saveVersion);
  EXPECT_LT(data.ServerVersion(), data.LocalVersion()) << "the profile was older";
  EXPECT_EQ(data.GetServerInt("_LevelWon", 0), 7);
  // The sync then pushes every synced key, which goes out with the next save.
  EXPECT_TRUE(logs_.Has("with real progress")) << logs_.Dump();
  EXPECT_TRUE(data.IsDirty());
  // Counted here so that the check below covers the sync's own push and not the saves made before
  // it.
  const int saves = backend_.RequestCount("setdata");
  online.StepSeconds(31.0);
  EXPECT_EQ(backend_.RequestCount("setdata"), saves + 1);
  stored = *backend_.Player(PlayerId());
  EXPECT_EQ(stored.data["_LevelWon"], 7);
  EXPECT_EQ(stored.data["_Booster_Undo"], 2);
  EXPECT_FALSE(data.IsDirty());
  EXPECT_EQ(data.SeenVersion(), stored.saveVersion);
}

// Progress that the preference keys hold but the player data never got (an older install, a
// lost snapshot) reaches the server too: the reconcile pushes what the data holds, then the
// sync pushes every synced key.
TEST_F(ReadySyncTest, PreferenceProgressMissingFromTheSnapshotIsPushedAfterTheReconcile) {
  GameRun& run = NewRun();
  // A stored version with no stored player data beside it. The keys below hold real progress, yet
  // the reconcile cannot see it because it works from the player data.
  PlayerPrefs::SetInt(PlayerDataModule::PREF_VERSION, 3);
  PlayerPrefs::SetInt("_LevelWon", 7);
  PlayerPrefs::SetInt("_Coins", 4321);
  run.AddHost(WithTheGamesDefinition);
  ASSERT_TRUE(run.StepUntil([] { return PlovanSDK::Core::IsReady(); }));
  std::vector<platform::json::JsonValue> bodies = SetDataBodies(backend_);
  ASSERT_EQ(bodies.size(), 1u) << "the reconcile push";
  // The first body shows the gap: the level is not in the player data yet. The sync, which reads
  // the preference keys, adds it afterwards for the second save.
  EXPECT_FALSE(bodies[0]["data"].contains("_LevelWon"));
  EXPECT_TRUE(
      logs_.Has("[PlayerData] local v1 > server v0 with real progress \u2014 migrating "
                "local \u2192 server."))
      << logs_.Dump();

  run.StepSeconds(31.0);
  bodies = SetDataBodies(backend_);
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[1]["data"]["_LevelWon"], 7);
  EXPECT_EQ(bodies[1]["data"]["_Coins"], 4321);
  EXPECT_EQ(bodies[1]["data"]["_Booster_Hint"], 2) << "every synced key";
  const kvtest::StoredPlayer stored = *backend_.Player(PlayerId());
  EXPECT_EQ(stored.data["_LevelWon"], 7);
  EXPECT_EQ(stored.data["_Coins"], 4321);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), 7);
}

TEST_F(ReadySyncTest, ProgressMadeOfflineSurvivesAFailedPushAndGoesOutLater) {
  GameRun& first = StartGame(WithTheGamesDefinition);
  ProfileWrite("_LevelWon", 3);
  first.StepSeconds(31.0);
  EndRun();

  PlovanSDK::SetBackendOrigin("");
  StartGame(WithTheGamesDefinition);
  ProfileWrite("_LevelWon", 7);
  EndRun();

  PlovanSDK::SetBackendOrigin(backend_.BaseUrl());
  // Fails one request, the push made during the start. The server still has 3 after it, and the
  // save within the next 31 seconds gets through with 7.
  backend_.SetFault("setdata", kvtest::Fault::Status(500).Times(1));
  GameRun& online = StartGame(WithTheGamesDefinition);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), 7);
  EXPECT_EQ(backend_.Player(PlayerId())->data["_LevelWon"], 3);
  EXPECT_TRUE(logs_.Has("with real progress"));
  online.StepSeconds(31.0);
  EXPECT_EQ(backend_.Player(PlayerId())->data["_LevelWon"], 7);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), 7);
}

// Two devices on one account, the other one's save made on the backend directly. What this
// device changed since it last heard from the server, and what the server changed since, decide:
// only local: pushed; only the server: applied; both: merged key by key (numbers the larger,
// flags or-ed, a text this device changed kept, keys of either side kept) and pushed.
struct TwoDeviceCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  bool localChanges;
  bool serverChanges;
  // After the next start, in the preference keys (and on the server).
  int undo;
  // The two numbers are won by different sides when both changed: undo is max(5, 99) = 99 from the
  // server, and this one is max(8, 6) = 8 from the device.
  int levelWon;
  // When both sides changed, this is true or false = true, although the asset gives _MUSIC the
  // TakeServer rule. The reconcile merges by the kind of value and does not use the rows' rules.
  bool music;
  // This device never writes the hint, so it is the asset's 2 unless the server's change brings 7.
  int hint;
  const char* playerName;
};

class TwoDeviceTest : public ReadySyncTest, public ::testing::WithParamInterface<TwoDeviceCase> {};

TEST_P(TwoDeviceTest, NothingIsLostWhicheverSideChanged) {
  const TwoDeviceCase& c = GetParam();
  GameRun& first = StartGame(WithTheGamesDefinition);
  ProfileWrite("_Booster_Undo", 4);
  ProfileWrite("_LevelWon", 4);
  first.StepSeconds(31.0);
  // The common starting point: device and server agree on one version, so whatever follows counts
  // as a change made since then.
  ASSERT_EQ(backend_.Player(PlayerId())->saveVersion, PlayerDataModule::Instance().SeenVersion());
  if (c.localChanges) {
    ProfileWrite("_Booster_Undo", 5);
    ProfileWrite("_LevelWon", 8);
    PlayerPrefs::SetInt("_MUSIC", 1);
    // The mirror gets a bool where the preference key holds 1, so the player data keeps the type
    // that its merge depends on.
    MirrorProfileWrite("_MUSIC", true);
    PlayerPrefs::SetString("_PlayerName", "Mine");
    MirrorProfileWrite("_PlayerName", std::string("Mine"));
  }
  // The quit save does not get through: the changes stay unsent.
  backend_.SetFault("setdata", kvtest::Fault::Status(503));
  EndRun();
  backend_.ClearFaults();
  if (c.serverChanges) {
    Edit([](kvtest::StoredPlayer& p) {
      // One above the version this device has seen, which is how the reconcile can tell that the
      // server changed.
      p.saveVersion += 1;
      // Replaces the whole data set. other_device is in no row of the asset, so it shows that
      // unknown keys survive the merge and the push.
      p.data = platform::json::JsonValue::parse(
          R"({"_Booster_Undo":99,"_LevelWon":6,"_MUSIC":false,"_Booster_Hint":7,)"
          R"("_PlayerName":"Theirs","other_device":1})");
    });
  }

  const int savesBefore = backend_.RequestCount("setdata");
  GameRun& next = StartGame(WithTheGamesDefinition);
  next.StepSeconds(31.0);  // the sync's own push, when there is one
  EXPECT_EQ(PlayerPrefs::GetInt("_Booster_Undo"), c.undo);
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelWon"), c.levelWon);
  EXPECT_EQ(PlayerPrefs::GetInt("_MUSIC"), c.music ? 1 : 0);
  EXPECT_EQ(PlayerPrefs::GetInt("_Booster_Hint"), c.hint);
  EXPECT_EQ(PlayerPrefs::GetString("_PlayerName"), c.playerName);
  const platform::json::JsonValue server = backend_.Player(PlayerId())->data;
  if (c.localChanges) {
    EXPECT_EQ(server["_Booster_Undo"], c.undo) << server.dump();
    EXPECT_EQ(server["_LevelWon"], c.levelWon);
    EXPECT_EQ(server["_MUSIC"], c.music);
    EXPECT_EQ(server["_PlayerName"], c.playerName);
    EXPECT_FALSE(PlayerDataModule::Instance().IsDirty());
  } else {
    // A start that just applies the server's data must not echo it back as a save.
    EXPECT_EQ(backend_.RequestCount("setdata"), savesBefore) << "nothing of this device's to send";
  }
  if (c.serverChanges) {
    EXPECT_EQ(server["other_device"], 1) << "the other device's own key stays";
    EXPECT_EQ(server["_Booster_Hint"], 7);
  }
  if (c.localChanges && c.serverChanges) {
    // These log lines show that the merge path was taken, and not that one side simply won with
    // the same values.
    EXPECT_TRUE(logs_.Has("is newer than v")) << logs_.Dump();
    EXPECT_TRUE(logs_.Has("  _Booster_Undo: server=99 local=5 \u2192 merged=99")) << logs_.Dump();
  }
}

// LocalOnly keeps the device's 5 and 8, ServerOnly takes the server's 99 and 6, and Both mixes
// them as 99 and 8, so no case could pass with the outcome of another.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDeviceTest,
    ::testing::Values(TwoDeviceCase{"LocalOnly", true, false, 5, 8, true, 2, "Mine"},
                      TwoDeviceCase{"ServerOnly", false, true, 99, 6, false, 7, "Theirs"},
                      TwoDeviceCase{"Both", true, true, 99, 8, true, 7, "Mine"}),
    [](const ::testing::TestParamInfo<TwoDeviceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sdktest
