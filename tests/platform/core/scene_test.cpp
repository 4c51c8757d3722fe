/*
 * Loads and unloads small registered scenes and checks which objects and which active scene
 * remain. LoadNow puts the first scene in place at once; the asynchronous calls return a handle
 * and take effect in a later harness step. Each scene makes one root object, so finding it by name
 * tells whether the scene is loaded.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace {

using platform::CreateGameObject;
using platform::GameObject;
using platform::LoadSceneMode;
using platform::SceneManager;

class Marker : public platform::Component {};

void RegisterScenes() {
  SceneManager::Register(
      "Alpha", [](platform::Scene&) { CreateGameObject("AlphaRoot")->AddComponent<Marker>(); });
  SceneManager::Register("Beta", [](platform::Scene&) { CreateGameObject("BetaRoot"); });
  SceneManager::Register("Overlay", [](platform::Scene&) { CreateGameObject("OverlayRoot"); });
  SceneManager::Register("Broken", [](platform::Scene&) {
    // Creates an object before throwing, so a test can check that a half-built scene leaves
    // nothing behind.
    CreateGameObject("Half");
    throw std::runtime_error("missing asset");
  });
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterScenes(); }
  kvtest::Harness harness;
};

TEST_F(SceneTest, ALoadCompletesOnALaterFrameAndReplacesTheLoadedScenes) {
  ASSERT_TRUE(harness.engine().LoadNow("Alpha"));
  auto load = SceneManager::LoadSceneAsync("Beta");
  EXPECT_FALSE(load.IsDone());
  // Until the step the old scene stays fully in place; the new one replaces it within the frame.
  EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
  harness.Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(load.Failed());
  EXPECT_EQ(GameObject::Find("AlphaRoot"), nullptr);
  EXPECT_NE(GameObject::Find("BetaRoot"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Beta");
}

TEST_F(SceneTest, AdditiveLoadsStackAndUnloadRemovesOnlyTheirObjects) {
  ASSERT_TRUE(harness.engine().LoadNow("Alpha"));
  SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  harness.Step();
  EXPECT_NE(GameObject::Find("OverlayRoot"), nullptr);
  // An additive load does not change the active scene.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
  auto unload = SceneManager::UnloadSceneAsync("Overlay");
  harness.Step();
  EXPECT_TRUE(unload.IsDone());
  EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
  EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveSingleLoads) {
  ASSERT_TRUE(harness.engine().LoadNow("Alpha"));
  GameObject* managers = CreateGameObject("Managers");
  CreateGameObject("Child", managers);
  // The objects were made while Alpha was loaded and would go with it. Marking the root is enough
  // to keep its child too.
  platform::DontDestroyOnLoad(managers);
  SceneManager::LoadSceneAsync("Beta");
  harness.Step();
  EXPECT_EQ(GameObject::Find("Managers/Child")->parent(), managers);
}

TEST_F(SceneTest, ASceneThatFailsToBuildLeavesTheSceneOnScreen) {
  ASSERT_TRUE(harness.engine().LoadNow("Alpha"));
  auto load = SceneManager::LoadSceneAsync("Broken");
  harness.Step();
  EXPECT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Failed());
  // A failed single load must not have removed the old scene: Alpha's object is there and Alpha is
  // still active, while the object from the failed build is gone.
  EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("Half"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Alpha");
  EXPECT_TRUE(harness.logs().Has("missing asset"));

  auto missing = SceneManager::LoadSceneAsync("NoSuchScene");
  harness.Step();
  // An unregistered name is reported through the handle as well, not by an exception to the
  // caller.
  EXPECT_TRUE(missing.Failed());
  EXPECT_NE(GameObject::Find("AlphaRoot"), nullptr);
}

TEST_F(SceneTest, FindObjectOfTypeSeesOnlyLoadedScenes) {
  ASSERT_TRUE(harness.engine().LoadNow("Alpha"));
  EXPECT_NE(platform::FindObjectOfType<Marker>(), nullptr);
  SceneManager::LoadSceneAsync("Beta");
  harness.Step();
  // The marker belonged to Alpha, which the single load of Beta removed.
  EXPECT_EQ(platform::FindObjectOfType<Marker>(), nullptr);
}

}  // namespace
