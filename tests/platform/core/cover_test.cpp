/*
 * Drives a whole engine through a harness to check what a cover, such as a full-window ad, holds
 * back. The fixture puts one counting component and one phase-recording service on the engine, and
 * the tests compare their records before, during and after the cover. Switching the cover takes
 * effect with the next frame, so most checks come after a step. The last test stands apart and
 * checks that a per-engine value starts afresh with a new engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/engine_local.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "tests/support/harness.h"

namespace {

using platform::FramePhase;

// Counts the frame steps it is given and records the application events in order.
class GameSteps : public platform::Component {
 public:
  std::vector<std::string>* events = nullptr;
  int starts = 0;
  int updates = 0;
  int fixedUpdates = 0;
  int lateUpdates = 0;
  bool routineDone = false;
  bool invoked = false;

  void Start() override { ++starts; }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void LateUpdate() override { ++lateUpdates; }
  // Objects the tests create themselves leave events unset, so the null check keeps them out of
  // the list that the fixture's component fills.
  void OnApplicationPause(bool paused) override {
    if (events != nullptr) events->push_back(paused ? "pause" : "resume");
  }
  void OnApplicationFocus(bool focused) override {
    if (events != nullptr) events->push_back(focused ? "focus" : "blur");
  }
  // The flag is set only when the coroutine is resumed after its wait, which shows whether the
  // wait ran out.
  platform::Routine Wait(double seconds) {
    co_await platform::WaitForSeconds(seconds);
    routineDone = true;
  }
};

// A service that notes which of its steps ran.
class PhaseLog : public platform::EngineService {
 public:
  std::vector<FramePhase> phases;
  void OnPhase(FramePhase phase) override { phases.push_back(phase); }
};

// Each test begins with a component that has already been through two frames, so later changes in
// its counters come from the test's own steps.
class CoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    phases = &harness.engine().AddService(std::make_unique<PhaseLog>());
    steps = platform::CreateGameObject("Game")->AddComponent<GameSteps>();
    steps->events = &events;
    harness.Step();
    harness.Step();
  }

  kvtest::Harness harness;
  PhaseLog* phases = nullptr;
  GameSteps* steps = nullptr;
  std::vector<std::string> events;
};

TEST_F(CoverTest, ACoveredAppRunsNoGameStepAndMovesNoTimeWhileItsServicesGoOn) {
  // The coroutine and the delayed call are both due after 0.5 seconds of game time. The 5 second
  // cover below is ten times that, so either would fire if game time moved.
  steps->StartCoroutine(steps->Wait(0.5));
  steps->Invoke("Later", 0.5, [this] { steps->invoked = true; });
  const double game_time = platform::Time::time();
  const int updates = steps->updates;
  const int fixed = steps->fixedUpdates;
  const int late = steps->lateUpdates;

  harness.engine().SetCovered(true);
  EXPECT_TRUE(events.empty()) << "the cover starts with the next frame";
  // Dropping the phases of the setup frames makes the first entries below those of the first
  // covered frame.
  phases->phases.clear();
  harness.StepSeconds(5.0);
  EXPECT_TRUE(harness.engine().covered());
  // Focus is lost before the pause is told. The way back runs in the opposite order, resume and
  // then focus.
  EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause"}));
  EXPECT_EQ(steps->updates, updates);
  EXPECT_EQ(steps->fixedUpdates, fixed);
  EXPECT_EQ(steps->lateUpdates, late);
  EXPECT_FALSE(steps->routineDone);
  EXPECT_FALSE(steps->invoked);
  EXPECT_EQ(platform::Time::time(), game_time);
  EXPECT_EQ(platform::Time::deltaTime(), 0.0f);
  EXPECT_EQ(platform::Time::unscaledDeltaTime(), 0.0f);
  EXPECT_TRUE(harness.engine().applicationPaused());
  EXPECT_FALSE(harness.engine().applicationFocused());
  // What covers the window still takes input, hears the network and draws.
  const std::vector<FramePhase> frame(phases->phases.begin(), phases->phases.begin() + 4);
  EXPECT_EQ(frame, (std::vector<FramePhase>{FramePhase::Input, FramePhase::Network,
                                            FramePhase::Render, FramePhase::Destroy}));

  harness.engine().SetCovered(false);
  // A single short step after the long cover shows that the covered 5 seconds are not handed over
  // as one large delta.
  harness.Step(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_NEAR(platform::Time::deltaTime(), 1.0 / 60, 1e-6) << "one frame, not the whole cover";
  EXPECT_NEAR(platform::Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
  EXPECT_EQ(steps->updates, updates + 1);
  EXPECT_FALSE(steps->routineDone);
  // One frame of 1/60 second has already counted towards the wait, so another 0.5 seconds takes
  // both timers past their due time.
  harness.StepSeconds(0.5);
  EXPECT_TRUE(steps->routineDone);
  EXPECT_TRUE(steps->invoked);
}

TEST_F(CoverTest, ObjectsAndScenesMadeDuringTheCoverStartOnlyAfterIt) {
  platform::SceneManager::Register("CoverLater", [](platform::Scene&) {
    platform::CreateGameObject("FromTheScene")->AddComponent<GameSteps>();
  });
  // The load is requested before the cover begins, yet it must still be pending after six covered
  // frames.
  auto load =
      platform::SceneManager::LoadSceneAsync("CoverLater", platform::LoadSceneMode::Additive);
  harness.engine().SetCovered(true);
  harness.StepFrames(3);
  auto* made = platform::CreateGameObject("MadeUnderTheCover")->AddComponent<GameSteps>();
  harness.StepFrames(3);
  EXPECT_FALSE(load.IsDone());
  // The component has lived through three covered frames without its Start. It comes with the
  // frames after the cover, and once only.
  EXPECT_EQ(made->starts, 0);

  harness.engine().SetCovered(false);
  harness.StepFrames(2);
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(made->starts, 1);
  EXPECT_GT(made->updates, 0);
}

TEST_F(CoverTest, TheWindowsOwnPauseAndTheCoverAreToldOnceEachWay) {
  harness.engine().SetCovered(true);
  harness.Step();
  // Minimised while the ad shows: nothing new to tell.
  harness.engine().SetFocused(false);
  harness.engine().SetPaused(true);
  // The cover ends here while the window's own pause and lost focus still hold, so neither resume
  // nor focus may be told yet.
  harness.engine().SetCovered(false);
  const int updates = steps->updates;
  harness.StepFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause"}));
  EXPECT_TRUE(harness.engine().applicationPaused());
  EXPECT_GT(steps->updates, updates) << "a minimised window still runs its frames";
  harness.engine().SetPaused(false);
  // No frame is stepped before the next check: the window's own changes are told within these
  // calls, while a cover waits for a frame.
  harness.engine().SetFocused(true);
  EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  // A cover that ends before a frame has seen it tells nothing.
  events.clear();
  harness.engine().SetCovered(true);
  harness.engine().SetCovered(false);
  harness.Step();
  EXPECT_TRUE(events.empty());
}

TEST(EngineLocalTest, EachEngineStartsFromTheFirstValue) {
  // The static object outlives both harnesses. The 9 written under the first engine must be gone
  // under the second, which sees the initial 7 again.
  static platform::EngineLocal<int> value(7);
  {
    kvtest::Harness first;
    EXPECT_EQ(value.Get(), 7);
    value = 9;
    EXPECT_EQ(static_cast<const int&>(value), 9);
  }
  kvtest::Harness second;
  EXPECT_EQ(value.Get(), 7);
}

}  // namespace
