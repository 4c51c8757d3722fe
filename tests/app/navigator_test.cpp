/*
 * Tests the scene navigator against tiny made-up scenes instead of the app's own. The fixture
 * registers the scenes, builds a navigator with a fade overlay, and steps frames until it is idle.
 * Core scenes replace one another behind a fade and leave a history for GoBack, while tabs open on
 * top without a fade and stay out of that history. Requests start work that runs over later
 * frames, so a test settles before it looks at the outcome, unless it is checking what happens at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame/yv_managers.h"
#include "app/navigation/yv_scene_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas_group.h"
#include "tests/support/harness.h"

namespace {

using hub::CoreScene;
using hub::TabScene;
using hub::YV_SceneManager;
using platform::GameObject;

// Each scene builds one object named after it, so finding "SettingsRoot" shows that Settings is
// loaded. The lambda keeps a copy of the pointer, which stays valid after the loop because it
// points to a string literal.
void RegisterTestScenes() {
  for (const char* name : {"Splash", "MainMenu", "Game", "Settings", "Stats"}) {
    platform::SceneManager::Register(
        name, [name](platform::Scene&) { platform::CreateGameObject(std::string(name) + "Root"); });
  }
  platform::SceneManager::Register(
      "Broken", [](platform::Scene&) { throw std::runtime_error("a scene asset is missing"); });
}

// The navigator as the persistent frame carries it, with its fade overlay.
class NavigatorTest : public ::testing::Test {
 protected:
  // The order matters: a scene has to be active before the navigator exists, and the overlay and
  // both scene tables have to be filled in before the first step, on which the navigator starts.
  void SetUp() override {
    RegisterTestScenes();
    ASSERT_TRUE(harness.engine().LoadNow("Splash"));
    GameObject* managers = platform::CreateGameObject("YV_Managers");
    managers->AddComponent<hub::YV_Managers>();
    navigator = managers->AddComponent<YV_SceneManager>();
    GameObject* fade = platform::CreateGameObject("Fade", managers, true);
    overlay = fade->AddComponent<platform::CanvasGroup>();
    navigator->fadeCanvas = overlay;
    // Game_Ludo is mapped to the scene that throws, for the failure test. Ids left out of the
    // tables, such as Game_Carrom, serve the test of unnamed ids.
    navigator->coreScenes = {{CoreScene::Splash, "Splash"},
                             {CoreScene::MainMenu, "MainMenu"},
                             {CoreScene::Game, "Game"},
                             {CoreScene::Game_Ludo, "Broken"}};
    navigator->tabScenes = {{TabScene::Settings, "Settings"},
                            {TabScene::Stats, "Stats"},
                            {TabScene::Calendar, "Broken"}};
    harness.Step();  // the navigator starts
  }

  // Steps frames until the navigator is idle again.
  void Settle() {
    // The limit of 600 frames turns a navigator that stays busy into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 600 && navigator->IsBusy(); ++i)
      harness.Step();
    ASSERT_FALSE(navigator->IsBusy());
  }

  std::string Active() { return platform::SceneManager::GetActiveScene()->name(); }

  kvtest::Harness harness;
  YV_SceneManager* navigator = nullptr;
  platform::CanvasGroup* overlay = nullptr;
};

TEST_F(NavigatorTest, ACoreLoadFadesOutLoadsAndFadesInWithInputBlockedThroughout) {
  EXPECT_EQ(navigator->CurrentCoreScene(), "Splash");
  EXPECT_FLOAT_EQ(overlay->alpha(), 0);
  EXPECT_FALSE(overlay->blocksRaycasts());
  navigator->LoadCoreScene(CoreScene::MainMenu);
  EXPECT_TRUE(navigator->IsBusy());  // set before the call returns
  EXPECT_TRUE(overlay->blocksRaycasts());
  bool blocked_throughout = true;
  float most_opaque = 0;
  while (navigator->IsBusy()) {
    harness.Step();
    most_opaque = std::max(most_opaque, overlay->alpha());
    // Busy is asked again after the step because the frame that ends the change also releases the
    // input, and that frame must not count as a gap.
    if (navigator->IsBusy() && !overlay->blocksRaycasts()) blocked_throughout = false;
  }
  EXPECT_TRUE(blocked_throughout);
  // The highest alpha seen must be a full 1, so the screen was completely covered at some frame of
  // the change.
  EXPECT_FLOAT_EQ(most_opaque, 1);
  EXPECT_FLOAT_EQ(overlay->alpha(), 0);
  EXPECT_FALSE(overlay->blocksRaycasts());
  EXPECT_EQ(Active(), "MainMenu");
  // The history holds the scene that was left, not the one now shown.
  EXPECT_EQ(navigator->CoreHistory(), (std::vector<std::string>{"Splash"}));
}

TEST_F(NavigatorTest, FadesRunInRealTimeWhateverTheTimeScale) {
  // Zero is the telling case: a fade that ran on game time would not move at all, and Settle would
  // run out of frames.
  for (float scale : {0.5f, 2.0f, 0.0f}) {
    platform::Engine::Current().SetTimeScale(scale);
    const double start = harness.clock().Now();
    // The target alternates because a request for the scene on screen is ignored. From Splash the
    // three passes go to Game, MainMenu and Game.
    navigator->LoadCoreScene(navigator->CurrentCoreScene() == "Game" ? CoreScene::MainMenu
                                                                     : CoreScene::Game);
    Settle();
    const double took = harness.clock().Now() - start;
    EXPECT_GE(took, 0.5 - 1e-6) << scale;
    EXPECT_LE(took, 0.5 + 0.1) << scale;  // two fades and a frame or two of loading
  }
}

TEST_F(NavigatorTest, RequestsWhileBusyOrForTheSceneShownAreDropped) {
  navigator->LoadCoreScene(CoreScene::Splash);  // on screen: ignored
  EXPECT_FALSE(navigator->IsBusy());
  EXPECT_TRUE(navigator->CoreHistory().empty());

  navigator->LoadCoreScene(CoreScene::MainMenu);
  navigator->LoadCoreScene(CoreScene::Game);  // a double tap: dropped
  navigator->OpenTab(TabScene::Settings);     // dropped too
  navigator->GoBack();
  // Had any of the three requests been queued instead of dropped, settling would carry it out and
  // end in Game, with a tab open or back at Splash.
  Settle();
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_FALSE(navigator->IsTabOpen());
  EXPECT_EQ(navigator->CoreHistory(), (std::vector<std::string>{"Splash"}));
}

TEST_F(NavigatorTest, TabsOpenOnTopReloadWhenOpenedAgainAndCloseThroughNoneOrBack) {
  navigator->OpenTab(TabScene::Settings);
  EXPECT_FLOAT_EQ(overlay->alpha(), 0);  // no fade for a tab
  Settle();
  EXPECT_TRUE(navigator->IsTabOpen());
  GameObject* first = GameObject::Find("SettingsRoot");
  ASSERT_NE(first, nullptr);
  // The core scene stays loaded beneath the tab.
  EXPECT_NE(GameObject::Find("SplashRoot"), nullptr);
  // The reloaded tab has a root of the same name, so finding it by name proves nothing. The handle
  // can tell that the first object itself is gone, which a raw pointer cannot.
  platform::Handle<GameObject> first_handle(first);

  navigator->OpenTab(TabScene::Settings);  // the open tab again: reloaded
  Settle();
  EXPECT_FALSE(first_handle.IsAlive());
  EXPECT_NE(GameObject::Find("SettingsRoot"), nullptr);

  navigator->OpenTab(TabScene::Stats);  // another tab replaces it
  Settle();
  EXPECT_EQ(GameObject::Find("SettingsRoot"), nullptr);
  EXPECT_EQ(navigator->CurrentTabScene(), "Stats");

  navigator->OpenTab(TabScene::None);
  Settle();
  EXPECT_FALSE(navigator->IsTabOpen());
  EXPECT_EQ(GameObject::Find("StatsRoot"), nullptr);

  navigator->OpenTab(TabScene::Stats);
  Settle();
  // A tab takes the first step back; the core scene beneath it stays where it is.
  navigator->GoBack();  // with a tab open: closes only the tab
  Settle();
  EXPECT_FALSE(navigator->IsTabOpen());
  EXPECT_EQ(Active(), "Splash");
}

TEST_F(NavigatorTest, GoBackWalksTheHistoryWithoutPushing) {
  for (CoreScene scene :
       {CoreScene::MainMenu, CoreScene::Game, CoreScene::MainMenu, CoreScene::Game}) {
    navigator->LoadCoreScene(scene);
    Settle();
  }
  std::vector<std::string> seen;
  // The four loads push Splash, MainMenu, Game and MainMenu, and going back takes them off from
  // the end. If going back pushed too, the walk would bounce between two scenes and not reach
  // Splash. The fifth step finds the history empty and stays put.
  for (int step = 0; step < 5; ++step) {
    navigator->GoBack();
    Settle();
    seen.push_back(Active());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"MainMenu", "Game", "MainMenu", "Splash", "Splash"}));
  EXPECT_TRUE(navigator->CoreHistory().empty());
}

TEST_F(NavigatorTest, ReloadRestartsTheSceneKeepsTheHistoryAndClosesTheTab) {
  navigator->LoadCoreScene(CoreScene::MainMenu);
  Settle();
  navigator->OpenTab(TabScene::Settings);
  Settle();
  // Held before the reload to prove that the scene was really built again and not merely left in
  // place.
  platform::Handle<GameObject> before(GameObject::Find("MainMenuRoot"));
  navigator->ReloadCurrentCoreScene();
  Settle();
  EXPECT_FALSE(before.IsAlive());
  EXPECT_NE(GameObject::Find("MainMenuRoot"), nullptr);
  EXPECT_FALSE(navigator->IsTabOpen());
  EXPECT_EQ(navigator->CurrentCoreScene(), "MainMenu");
  // Reloading adds no entry, or GoBack would lead to the same scene.
  EXPECT_EQ(navigator->CoreHistory(), (std::vector<std::string>{"Splash"}));
}

TEST_F(NavigatorTest, AnUnnamedIdEndsTheRequestWithAnError) {
  navigator->LoadCoreScene(CoreScene::Game_Carrom);
  navigator->OpenTab(TabScene::ExpertInfo);
  // With no scene name to load, the request ends within the call, so there is nothing to settle.
  EXPECT_FALSE(navigator->IsBusy());
  EXPECT_EQ(harness.logs().Count("no scene is set for CoreScene Game_Carrom"), 1);
  EXPECT_EQ(harness.logs().Count("no scene is set for TabScene ExpertInfo"), 1);
}

TEST_F(NavigatorTest, ASceneThatFailsToLoadLeavesEverythingAsItWas) {
  navigator->LoadCoreScene(CoreScene::MainMenu);
  Settle();
  navigator->OpenTab(TabScene::Settings);
  Settle();
  // Both the old scene and its open tab must survive, so neither may be given up before the new
  // scene has been built.
  navigator->LoadCoreScene(CoreScene::Game_Ludo);  // its builder throws
  Settle();
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_EQ(navigator->CurrentCoreScene(), "MainMenu");
  EXPECT_EQ(navigator->CoreHistory(), (std::vector<std::string>{"Splash"}));
  EXPECT_TRUE(navigator->IsTabOpen());
  EXPECT_NE(GameObject::Find("SettingsRoot"), nullptr);
  // A failed load has to undo the fade too; otherwise the player would be left behind an opaque
  // overlay that swallows input.
  EXPECT_FLOAT_EQ(overlay->alpha(), 0);
  EXPECT_FALSE(overlay->blocksRaycasts());
  EXPECT_TRUE(harness.logs().Has("failed to load"));

  navigator->OpenTab(TabScene::Calendar);  // a tab that fails keeps the open one
  Settle();
  EXPECT_EQ(navigator->CurrentTabScene(), "Settings");
  EXPECT_NE(GameObject::Find("SettingsRoot"), nullptr);
}

TEST_F(NavigatorTest, WithoutAnOverlayChangesRunAtOnceAndABareNavigatorFailsSoftly) {
  // Without an overlay the fades are skipped, yet the load still counts as busy until later frames
  // complete it.
  navigator->fadeCanvas.Reset();
  navigator->LoadCoreScene(CoreScene::MainMenu);
  EXPECT_TRUE(navigator->IsBusy());
  Settle();
  EXPECT_EQ(Active(), "MainMenu");

  platform::Destroy(&navigator->gameObject());
  // Lets the destruction take effect before the next lookup.
  harness.Step();
  // Instance() must yield a navigator even now that the fixture's one is gone. Its tables name no
  // scenes, so the request ends with a logged error and leaves it idle.
  YV_SceneManager* bare = YV_SceneManager::Instance();
  ASSERT_NE(bare, nullptr);
  bare->LoadCoreScene(CoreScene::Game);
  EXPECT_FALSE(bare->IsBusy());
  EXPECT_TRUE(harness.logs().Has("no scene is set for CoreScene Game"));
}

}  // namespace
