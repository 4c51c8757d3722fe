/*
 * Checks when and in what order the engine calls component hooks. Recorder components write
 * "label.Hook" lines through the global journal pointer, which the fixture aims at its own list
 * while a test runs. Tests build objects directly or through a registered scene, step frames and
 * compare the list, often clearing it first so that only the hooks in question remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace {

using platform::CreateGameObject;
using platform::GameObject;

std::vector<std::string>* journal = nullptr;

class Recorder : public platform::Component {
 public:
  std::string label;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    // The harness is destroyed after TearDown has cleared journal, so hooks that run that late are
    // dropped instead of noted.
    if (journal != nullptr) journal->push_back(label + "." + hook);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  // Declared before the harness, so the list outlives the engine and its objects.
  std::vector<std::string> lines;
  kvtest::Harness harness;
};

// The label is set only after AddComponent returns, so a hook that ran inside that call would be
// noted without one. While a scene is being built Awake is held back, which is why the scene test
// sees full labels.
Recorder* AddRecorder(GameObject* object, std::string label) {
  auto* recorder = object->AddComponent<Recorder>();
  recorder->label = std::move(label);
  return recorder;
}

TEST_F(LifecycleTest, SceneObjectsWakeInHierarchyOrderBeforeAnyStart) {
  platform::SceneManager::Register("LifecycleScene", [](platform::Scene&) {
    GameObject* root = CreateGameObject("Root");
    AddRecorder(root, "root");
    GameObject* child = CreateGameObject("Child", root);
    AddRecorder(child, "child");
    AddRecorder(CreateGameObject("Second"), "second");
  });
  platform::SceneManager::LoadSceneAsync("LifecycleScene");
  harness.Step();  // the load completes at the end of this frame
  // Each object gets Awake and OnEnable together, parent before child, and no Start has run
  // although the load is complete.
  EXPECT_EQ(lines, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                             "child.OnEnable", "second.Awake", "second.OnEnable"}));
  lines.clear();
  harness.Step();
  // Start runs for all three objects before the first Update of any of them.
  EXPECT_EQ(lines, (std::vector<std::string>{"root.Start", "child.Start", "second.Start",
                                             "root.Update", "child.Update", "second.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  GameObject* object = CreateGameObject("Sleeper");
  // The object must be inactive before the recorder is added; that is what holds its Awake back.
  object->SetActive(false);
  AddRecorder(object, "s");
  harness.StepFrames(2);
  EXPECT_TRUE(lines.empty());
  object->SetActive(true);
  // No frame is stepped between SetActive and this check, so both hooks have to run inside the
  // call.
  EXPECT_EQ(lines, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  harness.Step();
  EXPECT_EQ(lines.back(), "s.Update");
}

TEST_F(LifecycleTest, DestroyLeavesLookupsAtOnceAndRunsHooksAtEndOfFrame) {
  GameObject* object = CreateGameObject("Doomed");
  AddRecorder(object, "d");
  platform::Handle<GameObject> handle(object);
  harness.Step();
  lines.clear();
  platform::Destroy(object);
  // The handle and the lookups already treat the object as gone, though its OnDisable and
  // OnDestroy are still to come.
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
  EXPECT_EQ(platform::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_TRUE(lines.empty());
  harness.Step();
  EXPECT_EQ(lines, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

class SelfDestroyingOnAwake : public platform::Component {
 public:
  // Destroys its own object while the scene is still waking, before the child has had its turn.
  void Awake() override { platform::Destroy(&gameObject()); }
};

TEST_F(LifecycleTest, ObjectDestroyedInAwakeNeverStartsNorDoItsChildren) {
  platform::SceneManager::Register("DuplicateScene", [](platform::Scene&) {
    GameObject* root = CreateGameObject("Dup");
    root->AddComponent<SelfDestroyingOnAwake>();
    AddRecorder(root, "root");
    AddRecorder(CreateGameObject("Kid", root), "kid");
  });
  platform::SceneManager::LoadSceneAsync("DuplicateScene");
  harness.StepFrames(3);
  // The loop rules out only Start, Update and the child's Awake; what else the root's recorder
  // notes is left open.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("Start"), std::string::npos) << line;
    EXPECT_EQ(line.find("Update"), std::string::npos) << line;
    EXPECT_NE(line, "kid.Awake");
  }
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
  GameObject* object = CreateGameObject("Toggle");
  Recorder* first = AddRecorder(object, "a");
  AddRecorder(object, "b");
  harness.Step();
  lines.clear();
  first->SetEnabled(false);
  harness.Step();
  // The OnDisable line comes from SetEnabled itself, as the list was cleared before it. The second
  // component on the same object still updates.
  EXPECT_EQ(lines, (std::vector<std::string>{"a.OnDisable", "b.Update"}));
}

class Thrower : public platform::Component {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the number shows how often the hook was entered, not how often
    // it finished.
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  GameObject* object = CreateGameObject("Bad");
  auto* thrower = object->AddComponent<Thrower>();
  AddRecorder(CreateGameObject("Good"), "good");
  harness.StepFrames(2);
  // Two entries in two frames: a throwing component is not switched off and is called again.
  EXPECT_EQ(thrower->updates, 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "good.Update"), 2);
  // The logged line names the component type, the object, the hook and the exception text, once
  // per frame.
  EXPECT_EQ(harness.logs().Count("Thrower (Bad).Update: boom"), 2);
}

TEST_F(LifecycleTest, DeadHandleAccessIsALoggedErrorNotACrash) {
  GameObject* object = CreateGameObject("Gone");
  platform::Handle<GameObject> handle(object);
  platform::Destroy(object);
  harness.Step();
  // Using the dead handle fails inside the callback; Guarded logs that and returns false, so the
  // test runs on.
  const bool ok = platform::Guarded("test", [&] { handle->SetName("x"); });
  EXPECT_FALSE(ok);
  EXPECT_TRUE(harness.logs().Has("Missing object: GameObject has been destroyed"))
      << harness.logs().Dump();
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
  GameObject* canvas = CreateGameObject("Canvas");
  GameObject* panel = CreateGameObject("Panel", canvas);
  GameObject* button = CreateGameObject("Button", panel);
  button->SetTag("Player");
  AddRecorder(button, "button");
  EXPECT_EQ(GameObject::Find("Button"), button);
  EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
  EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // a path starts at a root
  EXPECT_EQ(GameObject::FindWithTag("Player"), button);
  EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(), button->GetComponent<Recorder>());
  panel->SetActive(false);
  // Only the panel was deactivated. An inactive ancestor is enough to hide the button from
  // lookups.
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(platform::FindObjectOfType<Recorder>(), nullptr);
  // Passing true includes components on inactive objects.
  EXPECT_NE(platform::FindObjectOfType<Recorder>(true), nullptr);
}

}  // namespace
