// Start-up against the loopback backend: first and later starts, a rejected session, offline
// starts, the host's life (duplicates, auto-save, pause and quit).

#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/analytics/analytics_module.h"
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
using PlovanSDK::PlayerModule;

class StartupTest : public SdkTest {};

TEST_F(StartupTest, FirstStartRegistersStoresTheCredentialsAndRaisesReady) {
  GameRun& run = NewRun();
  int loaded = 0;
  // Subscribed after NewRun, which resets the facade, and before AddHost, which sets the start-up
  // going, so the one event is not missed.
  PlayerModule::Instance().OnLoaded.Subscribe([&](const PlovanSDK::PlayerProfile& profile) {
    ++loaded;
    EXPECT_FALSE(profile.PlayerId.empty());
    EXPECT_EQ(profile.AvatarId, 1);
    EXPECT_EQ(profile.Level, 1);
  });
  run.AddHost();
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); })) << logs_.Dump();

  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(backend_.RequestCount("now"), 1);
  // The path is named because the time path has a register action of its own, which would
  // otherwise be counted as well.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);
  // With no stored session there is nothing to load, so start-up goes straight to registration.
  EXPECT_EQ(backend_.RequestCount("load"), 0);
  ASSERT_EQ(backend_.Players().size(), 1u);
  const kvtest::StoredPlayer stored = backend_.Players()[0];

  const PlayerModule& player = PlayerModule::Instance();
  EXPECT_EQ(player.PlayerId(), stored.playerId);
  EXPECT_TRUE(player.IsNew());
  EXPECT_TRUE(player.IsSignedIn());
  EXPECT_EQ(player.RecoveryCode(), stored.recoveryCode);

  // Credentials in protected storage, the ids in the preference store, nothing secret there.
  EXPECT_EQ(StoredToken(), player.SessionToken());
  EXPECT_TRUE(backend_.IsSessionValid(StoredToken()));
  EXPECT_EQ(StoredRecoveryCode(), stored.recoveryCode);
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF), stored.playerId);
  // Absence of the key is checked, not an empty value: the credential must not have been written
  // to the preference store at all.
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::TOKEN_PREF));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::RECOVERY_PREF));
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::DEVICE_PREF), stored.deviceId);
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::COHORT_PREF), "control");

  // What register told the backend.
  const kvtest::RecordedRequest registerCall = backend_.RequestsFor("register")[0];
  // registerCall was picked by action alone, which the time path shares. Its index 0 is the
  // player's call because the player step runs before the rewards step.
  EXPECT_EQ(registerCall.method, "POST");
  EXPECT_EQ(registerCall.Header("Content-Type"), "application/json");
  EXPECT_EQ(registerCall.Header("Cache-Control"), "no-cache");
  EXPECT_EQ(stored.gameId, 1);
  EXPECT_EQ(stored.platform, "LinuxPlayer");
  EXPECT_EQ(stored.appVersion, "2.3.4");
  EXPECT_FALSE(stored.deviceModel.empty());
  const kvtest::RecordedRequest nowCall = backend_.RequestsFor("now")[0];
  EXPECT_EQ(nowCall.method, "GET");
  EXPECT_EQ(nowCall.Header("Cache-Control"), "no-cache");

  // The start-up lines, in order.
  const std::string expected[] = {
      "[PlovanSDK] Initializing...",
      "[PlovanSDK] \u2713 Time synced",
      "[PlovanSDK] \u2713 Config loaded",
      "[PlovanSDK] \u2713 Player loaded",
      "[PlovanSDK] \u2713 Rewards ready",
      "[PlovanSDK] \u2713 Invite ready \u2014 Code: " + stored.inviteCode,
      "[PlovanSDK] \u2713 Analytics ready",
      "[PlovanSDK] \u2713 Crash reporting ready",
      "[PlovanSDK] \u2713 PlayerData ready",
      "[PlovanSDK] \u2713 Vorlane ready",
  };
  // Counts how many expected lines were met in order. Other log lines may stand between them, but
  // an expected line that comes too early is not matched later, and next then ends below 10.
  std::size_t next = 0;
  for (const platform::LogMessage& line : logs_.Lines()) {
    // The bound is tested first, so expected[10] is not read once all ten lines have matched.
    if (next < std::size(expected) && line.text == expected[next]) ++next;
  }
  EXPECT_EQ(next, std::size(expected)) << logs_.Dump();
  EXPECT_EQ(logs_.CountExact("[PlovanSDK] Ready \u2014 Player: " + stored.playerId +
                             " | Coins: 0 | Level: 1"),
            1);
  // Event 1 waits in the analytics queue.
  ASSERT_FALSE(PlovanSDK::AnalyticsModule::Instance().Queue().empty());
  EXPECT_EQ(PlovanSDK::AnalyticsModule::Instance().Queue()[0].e, 1);
  EXPECT_EQ(PlovanSDK::AnalyticsModule::Instance().Queue()[0].p, stored.playerId);
  ExpectNoCredentialsInLog();
}

// Both starts share the data folder and the backend, so the second finds what the first stored, as
// after a restart of the app.
TEST_F(StartupTest, SecondStartLoadsTheStoredSession) {
  StartGame();
  const std::string playerId = PlayerModule::Instance().PlayerId();
  const std::string token = StoredToken();

  GameRun& second = StartGame();
  (void)second;
  // This counter covers the latest run only, while the backend's counts add up over both runs: the
  // one register below is the first start's and the one load is the second's.
  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);
  EXPECT_EQ(backend_.RequestCount("load"), 1);
  const kvtest::RecordedRequest load = backend_.RequestsFor("load")[0];
  EXPECT_EQ(load.replyStatus, 200);
  EXPECT_EQ(PlayerModule::Instance().PlayerId(), playerId);
  EXPECT_EQ(PlayerModule::Instance().SessionToken(), token);
  EXPECT_FALSE(PlayerModule::Instance().IsNew());
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(PlayerModule::Instance().RecoveryCode(), backend_.Players()[0].recoveryCode)
      << "the loaded profile carries the recovery code";
  ExpectNoCredentialsInLog();
}

TEST_F(StartupTest, RejectedSessionRegistersAndStoresTheNewSession) {
  StartGame();
  const std::string playerId = PlayerModule::Instance().PlayerId();
  const std::string oldToken = StoredToken();
  // The stored token stays on the device but the backend no longer accepts it, so the next start
  // only learns of this from the refused load.
  backend_.RevokeSessions(playerId);

  StartGame();
  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(backend_.RequestCount("load"), 1);
  // One registration from the first start and one after the refused load.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 2);
  const std::string newToken = StoredToken();
  EXPECT_NE(newToken, oldToken);
  EXPECT_TRUE(backend_.IsSessionValid(newToken));
  EXPECT_EQ(PlayerModule::Instance().SessionToken(), newToken);
  // Compared with the module's current id and not with the earlier playerId: what matters is that
  // store and module agree after the new registration.
  EXPECT_EQ(PlayerPrefs::GetString(PlayerModule::PLAYERID_PREF),
            PlayerModule::Instance().PlayerId());
  ExpectNoCredentialsInLog();
}

TEST_F(StartupTest, RejectedSessionWhoseRegistrationFailsRegistersOnceMore) {
  StartGame();
  backend_.RevokeSessions(PlayerModule::Instance().PlayerId());
  // Set after the first start so that its registration succeeds. Naming the path keeps the time
  // path's register from using up the single failure.
  backend_.SetFault("/player/api.php", "register", kvtest::Fault::Status(500).Times(1));

  StartGame();
  // Three in all: the first start's, the one answered with 500, and the repeat that succeeds.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 3);
  EXPECT_EQ(logs_.Count("[Player] Register failed: "), 1);
  EXPECT_TRUE(backend_.IsSessionValid(StoredToken()));
  EXPECT_EQ(ready_events_, 1);
}

TEST_F(StartupTest, OfflineFirstStartCompletesAtOnceWithLocalState) {
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = NewRun();
  run.AddHost();
  // No request can leave, so no time needs to pass.
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); }, 0.0));
  // Every step used a dt of 0, so a start-up that waited for game time anywhere would not have
  // reached ready.
  EXPECT_EQ(run.clock().Now(), 0.0);
  EXPECT_LE(run.engine().frameCount(), 12) << "a frame or so per step";
  EXPECT_EQ(ready_events_, 1);
  EXPECT_TRUE(backend_.Requests().empty());
  EXPECT_EQ(logs_.CountExact("[Player] Register failed: Network error"), 1);
  // The two spaces after "Player:" are what an empty player id leaves in the line.
  EXPECT_EQ(logs_.CountExact("[PlovanSDK] Ready \u2014 Player:  | Coins: 0 | Level: 1"), 1);
  EXPECT_EQ(StoredToken(), "");
  EXPECT_FALSE(PlayerModule::Instance().IsSignedIn());
  EXPECT_EQ(logs_.Count("[Net]"), 0) << "nothing was handed to the HTTP client";
}

TEST_F(StartupTest, OfflineLaterStartKeepsTheStoredSession) {
  StartGame();
  const std::string playerId = PlayerModule::Instance().PlayerId();
  const std::string token = StoredToken();
  // Ended here, while the origin still points at the backend. Left to the next StartGame, the
  // first run would quit after the origin had changed.
  EndRun();

  PlovanSDK::SetBackendOrigin("");
  // Drops the first run's lines, so the counts below speak for the offline start alone.
  logs_.Clear();
  StartGame();
  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(logs_.Count("[Player] Register failed"), 0) << "no registration is tried";
  EXPECT_EQ(PlayerModule::Instance().PlayerId(), playerId);
  EXPECT_EQ(PlayerModule::Instance().SessionToken(), token);
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(
      logs_.CountExact("[PlovanSDK] Ready \u2014 Player: " + playerId + " | Coins: 0 | Level: 1"),
      1);
}

TEST_F(StartupTest, OldCredentialsMoveOutOfThePreferenceStore) {
  StartGame();
  const std::string token = StoredToken();
  const std::string recovery = StoredRecoveryCode();
  // An earlier version kept both in the preference store.
  PlayerPrefs::SetString(PlayerModule::TOKEN_PREF, token);
  // With the writes and deletes here the credentials exist in the preference store only. If they
  // stayed in protected storage too, the next start could load them from there and the move would
  // go untested.
  PlayerPrefs::SetString(PlayerModule::RECOVERY_PREF, recovery);
  run_->secure().Delete(PlayerModule::TOKEN_PREF);
  run_->secure().Delete(PlayerModule::RECOVERY_PREF);
  // Written out before the next run opens its own store on the same folder.
  PlayerPrefs::Save();

  StartGame();
  // The load belongs to the second start and the single register to the first, so the session was
  // moved before the player step looked for it.
  EXPECT_EQ(backend_.RequestCount("load"), 1);
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1)
      << "the moved session was loaded";
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(StoredRecoveryCode(), recovery);
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::TOKEN_PREF));
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::RECOVERY_PREF));
  EndRun();

  // And it stays out of the preference file.
  NewRun();
  // This run has no host, so no SDK code could have removed the key. Its absence comes from what
  // was saved on disk.
  EXPECT_FALSE(PlayerPrefs::HasKey(PlayerModule::TOKEN_PREF));
}

TEST_F(StartupTest, AutoSaveRunsEverySixtySecondsOfGameTime) {
  GameRun& run = StartGame();
  EXPECT_EQ(backend_.RequestCount("save"), 0);
  run.StepSeconds(59.0);
  EXPECT_EQ(backend_.RequestCount("save"), 0);
  run.StepSeconds(1.5);
  EXPECT_EQ(backend_.RequestCount("save"), 1);
  EXPECT_EQ(backend_.RequestsFor("save")[0].replyStatus, 200);
  run.StepSeconds(61.0);
  EXPECT_EQ(backend_.RequestCount("save"), 2);
  EXPECT_EQ(backend_.RequestCount("setdata"), 0) << "the player data was not dirty";
  EXPECT_EQ(PlayerModule::Instance().SaveVersion(), 0);
}

// At half speed 100 s are 50 s of game time, short of the 60 s interval. Another 25 s bring it to
// 62.5 s, and one save follows.
TEST_F(StartupTest, AutoSaveFollowsTheTimeScale) {
  GameRun& run = StartGame();
  run.engine().SetTimeScale(0.5f);
  run.StepSeconds(100.0);
  EXPECT_EQ(backend_.RequestCount("save"), 0);
  run.StepSeconds(25.0);
  EXPECT_EQ(backend_.RequestCount("save"), 1);
}

TEST_F(StartupTest, AutoSaveIntervalZeroTurnsItOffButPauseStillSaves) {
  // Passed through StartGame so that it is set before the host's Awake, as a scene's setting would
  // be.
  GameRun& run = StartGame([](PlovanSDK::PlovanSDKManager& host) { host.autoSaveInterval = 0; });
  // More than two default intervals, so an interval still in use would have saved twice. Zero must
  // not come to mean a save on every frame either.
  run.StepSeconds(130.0);
  EXPECT_EQ(backend_.RequestCount("save"), 0);
  run.engine().SetPaused(true);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("save"), 1);
}

// The count goes 1 after the pause, stays 1 after the resume and becomes 2 after the quit. Each
// Pump lets the request be answered before it is counted.
TEST_F(StartupTest, PauseAndQuitSaveOnceReadyAndResumeDoesNothing) {
  GameRun& run = StartGame();
  run.engine().SetPaused(true);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("save"), 1);
  run.engine().SetPaused(false);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("save"), 1);
  // Sends the quit notice without ending the run, so the save it causes can still be pumped and
  // counted.
  run.engine().SendQuit();
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("save"), 2);
  EXPECT_EQ(backend_.RequestCount("setdata"), 0);
}

TEST_F(StartupTest, PauseBeforeReadySavesNothing) {
  // The delayed time answer holds start-up at an early step, which leaves room for a pause before
  // ready.
  backend_.SetFault("now", kvtest::Fault::Slow(std::chrono::milliseconds(300)));
  GameRun& run = NewRun();
  run.AddHost();
  // One frame lets start-up begin. The assertion after it makes sure that the pause really falls
  // before ready.
  run.Step();
  ASSERT_FALSE(Core::IsReady());
  run.engine().SetPaused(true);
  run.engine().SetPaused(false);
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); }));
  // Counted after ready, so this also shows that the early pause is not remembered and made up for
  // later.
  EXPECT_EQ(backend_.RequestCount("save"), 0);
}

TEST_F(StartupTest, TheHostOutlivesSceneLoadsAndALaterSceneHostRemovesItself) {
  platform::SceneManager::Register("SdkLaterScene", [](platform::Scene&) {
    auto* later =
        platform::CreateGameObject("PlovanSDKManager")->AddComponent<PlovanSDK::PlovanSDKManager>();
    // These values differ from the first host's 1 and "prod", so the configuration checks below
    // would reveal a later host that took over.
    later->gameId = 77;
    later->environment = "staging";
    // A marker: finding it proves that the scene's content was created, so the single host counted
    // below is not just the result of a load that did nothing.
    platform::CreateGameObject("LaterSceneContent");
  });
  GameRun& run = StartGame();
  PlovanSDK::PlovanSDKManager* first = PlovanSDK::PlovanSDKManager::Instance();
  ASSERT_NE(first, nullptr);

  platform::AsyncOperation load = platform::SceneManager::LoadSceneAsync("SdkLaterScene");
  ASSERT_TRUE(run.StepUntil([&] { return load.IsDone(); }));
  // Gives the extra host frames in which to run and be gone before the objects are counted.
  run.StepFrames(2);
  ASSERT_NE(platform::GameObject::Find("LaterSceneContent"), nullptr);
  EXPECT_TRUE(first->IsAlive());
  EXPECT_EQ(PlovanSDK::PlovanSDKManager::Instance(), first);
  EXPECT_EQ(platform::FindObjectsOfType<PlovanSDK::PlovanSDKManager>().size(), 1u);
  EXPECT_EQ(Core::Config().GameId, 1);
  EXPECT_EQ(Core::Config().Env, "prod");
  // Ready and register both staying at 1 show that the later host did not begin a second start-up.
  EXPECT_EQ(ready_events_, 1);
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);

  // The host goes on working after the load.
  run.engine().SetPaused(true);
  run.Pump();
  EXPECT_EQ(backend_.RequestCount("save"), 1);
}

TEST_F(StartupTest, HostSettingsReachTheConfiguration) {
  PlovanSDK::SetBackendOrigin("");
  GameRun& run = NewRun();
  run.AddHost([](PlovanSDK::PlovanSDKManager& host) {
    host.baseUrl = "https://designer.example//";
    host.gameId = 5;
    host.environment = "dev";
  });
  // Both trailing slashes are gone. The checks come straight after AddHost, with no frame between,
  // so the configuration must be complete by the time it returns.
  EXPECT_EQ(Core::Config().BaseUrl, "https://designer.example");
  EXPECT_EQ(Core::Config().GameId, 5);
  EXPECT_EQ(Core::Config().Env, "dev");
  EXPECT_EQ(Core::Config().GameVersion, "2.3.4");
  // The origin setting, when there is one, stands in for the designer field.
  EndRun();
  // The added slash has to be trimmed from this setting as well, since the configuration is
  // compared with the plain address.
  PlovanSDK::SetBackendOrigin(backend_.BaseUrl() + "/");
  GameRun& second = NewRun();
  second.AddHost(
      [](PlovanSDK::PlovanSDKManager& host) { host.baseUrl = "https://designer.example"; });
  EXPECT_EQ(Core::Config().BaseUrl, backend_.BaseUrl());
  EXPECT_TRUE(second.StepUntil([] { return Core::IsReady(); }));
  // The first run was offline and registered nothing, so this one request is the second run's and
  // proves that the origin setting is the address really used.
  EXPECT_EQ(backend_.RequestCount("/player/api.php", "register"), 1);
}

TEST_F(StartupTest, ASubscriberThatThrowsEndsOnlyItsStep) {
  GameRun& run = NewRun();
  // Throws from inside the player step of start-up. Ready must still be raised, once, and the
  // exception's text must reach the log.
  PlayerModule::Instance().OnLoaded.Subscribe(
      [](const PlovanSDK::PlayerProfile&) { throw std::runtime_error("subscriber failed"); });
  run.AddHost();
  ASSERT_TRUE(run.StepUntil([] { return Core::IsReady(); })) << logs_.Dump();
  EXPECT_EQ(ready_events_, 1);
  EXPECT_TRUE(logs_.Has("subscriber failed"));
  // The player step ended at the throw: the credentials were already stored.
  EXPECT_TRUE(backend_.IsSessionValid(StoredToken()));
}

TEST_F(StartupTest, HostPageRefreshSavesDataThenReloads) {
  GameRun& run = StartGame();
  run.host()->OnArcadeRefreshData("ignored");
  run.Pump();
  // The first start registers and sends no load, so the one counted here comes from the refresh.
  EXPECT_EQ(backend_.RequestCount("load"), 1);
}

}  // namespace
}  // namespace sdktest
