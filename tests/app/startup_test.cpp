/*
 * Drives application start-up and the frame components on a simulated engine, stepping time by
 * hand and then checking the active scene, the stored keys and the log. The start-up tests
 * register three scenes, load the splash and let its init component choose between the game and
 * the hub from what is stored. Further tests cover the two kinds of single-instance component,
 * frame pacing and the safe area fit. Session and run state is static, so the fixture resets it to
 * make a test look like a fresh process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/frame_rate_manager.h"
#include "app/frame/safe_area.h"
#include "app/frame/singleton.h"
#include "app/frame/yv_managers.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "app/startup/yv_init_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "services/ads/ads_wrapper.h"
#include "sudoku/saved/yv_back_resume.h"
#include "tests/support/harness.h"

namespace {

using hub::CoreScene;
using hub::TQ_StatsData;
using hub::YV_InitManager;
using hub::YV_SceneManager;
using platform::GameObject;
using platform::PlayerPrefs;

// A splash with the start-up component over the persistent frame, as the first scene is.
void RegisterStartupScenes() {
  // The builder runs whenever the scene loads, so returning to the splash creates a second set of
  // managers; one test below depends on that.
  platform::SceneManager::Register("StartupSplash", [](platform::Scene&) {
    GameObject* managers = platform::CreateGameObject("YV_Managers");
    managers->AddComponent<hub::YV_Managers>();
    auto* navigator = managers->AddComponent<YV_SceneManager>();
    // Maps each core scene to the name registered here; a name that differs from its registration
    // would leave the navigator with nothing to load.
    navigator->coreScenes = {{CoreScene::Splash, "StartupSplash"},
                             {CoreScene::MainMenu, "StartupHub"},
                             {CoreScene::Game, "StartupGame"}};
    managers->AddComponent<hub::YV_BackResume>();
    platform::CreateGameObject("Init")->AddComponent<YV_InitManager>();
  });
  platform::SceneManager::Register("StartupHub", [](platform::Scene&) {});
  platform::SceneManager::Register("StartupGame", [](platform::Scene&) {});
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TQ_StatsData::ResetSessionState();
    // Run state tells a first splash from a revisited one, so one left over from an earlier test
    // would change which scene is chosen.
    YV_InitManager::ResetRunState();
    RegisterStartupScenes();
  }
  // Runs one app start on the data folder and returns the scene reached after 3 s.
  std::string RunOnce(kvtest::Harness& harness) {
    EXPECT_TRUE(harness.engine().LoadNow("StartupSplash"));
    // The two steps bracket the wait: the splash is still active at 1.9 s and has to be gone by
    // 3.0 s in total.
    harness.StepSeconds(1.9);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "StartupSplash");
    harness.StepSeconds(1.1);
    return platform::SceneManager::GetActiveScene()->name();
  }
};

TEST_F(StartupTest, AFirstRunWritesTheDefaultsAndOpensAStarterGameWithoutASavedGame) {
  kvtest::Harness harness;
  // Planted before the start so that the first run has a saved game to remove; without it the
  // HasKey check below would prove nothing.
  PlayerPrefs::SetString("SUDOKU_ACTIVE_GAME", "{}");
  EXPECT_EQ(RunOnce(harness), "StartupGame");
  EXPECT_EQ(harness.logs().CountExact("First launch detected"), 1);
  EXPECT_EQ(harness.logs().CountExact("Running migration..."), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SUDOKU_FIRST_RUN"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SUDOKU_APP_VERSION"), 1);
  EXPECT_TRUE(TQ_StatsData::FirstLaunch);
  // 6 is the Starter difficulty, matching the starter game that the first run opens.
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), 6);
  EXPECT_FALSE(PlayerPrefs::HasKey("SUDOKU_ACTIVE_GAME"));
  const std::vector<std::pair<const char*, bool>> defaults = {{"sounds", true},
                                                              {"vibrations", false},
                                                              {"timer", true},
                                                              {"animated_scoring", true},
                                                              {"mistake_limit", true},
                                                              {"hightlight_areas", false},
                                                              {"highlight_identical_numbers", true},
                                                              {"auto_remove_notes", true}};
  for (const auto& [key, value] : defaults) {
    // A missing key also reads as false, so the value check alone could not tell a stored false,
    // such as vibrations, from a key that was not written.
    EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(hub::PrefBool::GetBool(key), value) << key;
  }
  // These settings must stay absent after a first run, so a default added for one of them at
  // start-up fails here.
  for (const char* unwritten :
       {"auto_lock", "statistics_message", "smart_hints", "number_first_input",
        "Auto_check_mistakes", "highlight_duplicates", "hide_used_numbers", "highlight_combos"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(unwritten)) << unwritten;
  }
}

TEST_F(StartupTest, LaterRunsOpenTheHubAndWriteNothingAgain) {
  kvtest::Harness harness;
  PlayerPrefs::SetInt("SUDOKU_FIRST_RUN", 1);
  PlayerPrefs::SetInt("SUDOKU_APP_VERSION", 1);
  // The opposite of the first-run default, so writing the defaults again would turn it back to
  // true and be noticed.
  hub::PrefBool::SetBool("timer", false);
  EXPECT_EQ(RunOnce(harness), "StartupHub");
  EXPECT_FALSE(TQ_StatsData::FirstLaunch);
  EXPECT_EQ(harness.logs().Count("First launch detected"), 0);
  EXPECT_EQ(harness.logs().Count("Running migration..."), 0);
  EXPECT_FALSE(hub::PrefBool::GetBool("timer"));
}

TEST_F(StartupTest, TheSaveVersionIsWrittenOnlyWhileItReadsZeroOrLess) {
  // Stored -3 and 0 are replaced by 1 with one migration, while 1 and 7 are kept and run none. The
  // first-run key is set in each round so that only the version matters.
  for (int stored : {-3, 0, 1, 7}) {
    kvtest::Harness harness;
    TQ_StatsData::ResetSessionState();
    PlayerPrefs::SetInt("SUDOKU_FIRST_RUN", 1);
    PlayerPrefs::SetInt("SUDOKU_APP_VERSION", stored);
    RunOnce(harness);
    EXPECT_EQ(PlayerPrefs::GetInt("SUDOKU_APP_VERSION"), stored > 0 ? stored : 1) << stored;
    EXPECT_EQ(harness.logs().Count("Running migration..."), stored > 0 ? 0 : 1) << stored;
  }
}

TEST_F(StartupTest, ASplashReachedAgainMovesOnToTheHubAndKeepsTheSavedGame) {
  kvtest::Harness harness;
  EXPECT_EQ(RunOnce(harness), "StartupGame");
  // Written after the first start because that start deletes a saved game; the second splash must
  // leave this one alone.
  PlayerPrefs::SetString("SUDOKU_ACTIVE_GAME", "{\"isActiveGame\":true}");
  YV_SceneManager::Instance()->GoBack();
  // One second is enough to complete the return but shorter than the splash's own wait, so the
  // splash can be seen before it moves on.
  harness.StepSeconds(1.0);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "StartupSplash");
  harness.StepSeconds(3.0);
  EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "StartupHub");
  EXPECT_TRUE(PlayerPrefs::HasKey("SUDOKU_ACTIVE_GAME"));
  // The duplicate frame of the revisited splash removed itself.
  EXPECT_EQ(platform::FindObjectsOfType<hub::YV_Managers>().size(), 1u);
}

// Each template instantiation has its own static registration, so these two types do not disturb
// each other. Singleton keeps its object across scene loads, while the InstanceOF registration
// goes with its scene.
class Counted : public hub::Singleton<Counted> {};
class Scoped : public hub::InstanceOF<Scoped> {};

TEST(SingletonTest, TheFirstRegistersAndSurvivesALaterDuplicateDestroysItsObject) {
  kvtest::Harness harness;
  platform::SceneManager::Register("SingletonScene", [](platform::Scene&) {
    platform::CreateGameObject("First")->AddComponent<Counted>();
    GameObject* second = platform::CreateGameObject("Second");
    second->AddComponent<Counted>();
    // A child under the duplicate shows that the whole object tree is destroyed, not just the
    // second component.
    platform::CreateGameObject("Child", second);
  });
  platform::SceneManager::Register("Other", [](platform::Scene&) {});
  ASSERT_TRUE(harness.engine().LoadNow("SingletonScene"));
  EXPECT_EQ(Counted::instance.Get()->gameObject().name(), "First");
  EXPECT_EQ(GameObject::Find("Second"), nullptr);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
  platform::SceneManager::LoadSceneAsync("Other");
  // The load is asynchronous and takes effect in this step; the checks after it prove that the
  // first object outlived its scene.
  harness.Step();
  ASSERT_NE(Counted::instance.Get(), nullptr);
  EXPECT_EQ(Counted::Instance()->gameObject().name(), "First");
}

TEST(SingletonTest, SceneInstancesRegisterOnceAndTheNextSceneRegistersAfresh) {
  kvtest::Harness harness;
  platform::SceneManager::Register("ScopedA", [](platform::Scene&) {
    platform::CreateGameObject("A1")->AddComponent<Scoped>();
    platform::CreateGameObject("A2")->AddComponent<Scoped>();
  });
  platform::SceneManager::Register("ScopedB", [](platform::Scene&) {
    platform::CreateGameObject("B1")->AddComponent<Scoped>();
  });
  ASSERT_TRUE(harness.engine().LoadNow("ScopedA"));
  EXPECT_EQ(Scoped::instance.Get()->gameObject().name(), "A1");
  EXPECT_NE(GameObject::Find("A2"), nullptr);  // the duplicate stays, unregistered
  // Once this load completes, A1 is gone with its scene and its registration no longer blocks B1.
  platform::SceneManager::LoadSceneAsync("ScopedB");
  harness.Step();
  EXPECT_EQ(Scoped::instance.Get()->gameObject().name(), "B1");
}

TEST(SingletonTest, InstanceFindsOrCreatesAndAnEmptyRegistrationWarns) {
  kvtest::Harness harness;
  EXPECT_EQ(Scoped::instance.Get(), nullptr);
  // Using the empty registration through its arrow operator ends the lambda early, so Guarded
  // returns false and one warning is logged.
  const bool reached = platform::Guarded("test", [] { Scoped::instance->enabled(); });
  EXPECT_FALSE(reached);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Warning), 1);
  // With nothing registered and none in the scene, Instance creates an object named after the
  // type; the second call returns that same component.
  Scoped* created = Scoped::Instance();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->gameObject().name(), "Scoped");
  EXPECT_EQ(Scoped::Instance(), created);
}

TEST(FrameRateManagerTest, PacesAndUndoesForeignTimeScaleChangesEachFrame) {
  kvtest::Harness harness;
  auto* pacer = platform::CreateGameObject("Pacer")->AddComponent<hub::FrameRateManager>();
  harness.Step();
  EXPECT_EQ(harness.engine().targetFrameRate, 61);
  EXPECT_EQ(harness.engine().vSyncCount, 0);
  EXPECT_EQ(platform::Screen::sleepTimeout(), -1);
  // Stands for a change made by other code; the next step puts the scale back to the pacer's own
  // TIME_SCALE, 1, and logs it once.
  platform::Time::SetTimeScale(3.0f);
  harness.Step();
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
  EXPECT_EQ(harness.logs().CountExact("Time Scale Reset"), 1);
  harness.Step();
  EXPECT_EQ(harness.logs().CountExact("Time Scale Reset"), 1);
  pacer->TIME_SCALE = 2.0f;  // a lasting change of speed
  // The first of the three frames applies the new scale and logs, and the other two find it
  // matching, so the total rises from 1 to 2.
  harness.StepFrames(3);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);
  EXPECT_EQ(harness.logs().CountExact("Time Scale Reset"), 2);
}

TEST(SafeAreaTest, KeepsTheLowerInsetAndTheBannerClearAndRefitsWhenEitherChanges) {
  kvtest::Harness harness;
  harness.engine().screen().safeAreaPixels = {0, 40, 1080, 1840};
  GameObject* panel = platform::CreateGameObject("Safe", nullptr, true);
  auto* fit = panel->AddComponent<hub::SafeArea>();
  auto& rect = panel->transformAs<platform::RectTransform>();
  EXPECT_EQ(rect.anchorMin(), (platform::Vector2{0, 0}));
  EXPECT_EQ(rect.anchorMax(), (platform::Vector2{1, 1}));
  // Read before any step, so the first fit has to happen as the component is added. The lower
  // inset of 40 becomes the bottom offset while the top offset stays 0.
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 40);
  EXPECT_FLOAT_EQ(rect.offsetMax().y, 0);
  harness.Step();

  hub::Ads_Wrapper::IsBannerLoaded = true;
  harness.Step();
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 40 + 180);
  // The banner flag stays true; removing ads alone gives back the 180 units, and the next step
  // refits without a call to Fit.
  TQ_StatsData::SetAdRemoved(true);
  harness.Step();
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 40);

  fit->simulateIphone = true;
  fit->extrabottmPadding = 10;
  fit->Fit();
  // The simulated inset of 50 counts in full at the top and as a quarter at the bottom: 40 + 12.5
  // + 10 = 62.5.
  EXPECT_FLOAT_EQ(rect.offsetMin().y, 40 + 50 * 0.25f + 10);
  EXPECT_FLOAT_EQ(rect.offsetMax().y, -50);
}

}  // namespace
