/*
 * Runs coroutines on a component and checks at which frame or time each goes on. The Runner's
 * routines add a line to steps around each wait, so the list shows how far they have come. The
 * tests start them with StartCoroutine, move the harness clock and read the list; the harness
 * keeps the engine that resumes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "tests/support/harness.h"

namespace {

using platform::Routine;

class Runner : public platform::Component {
 public:
  std::vector<std::string> steps;

  // Goes through three kinds of wait in turn, each starting only when the one before has ended, so
  // the last line in steps tells which wait is pending.
  Routine Waits() {
    steps.push_back("begin");
    co_await platform::NextFrame{};
    steps.push_back("next frame");
    co_await platform::WaitForSeconds(1.0);
    steps.push_back("one game second");
    co_await platform::WaitForSecondsRealtime(1.0);
    steps.push_back("one real second");
  }

  Routine Child(std::string name) {
    steps.push_back(name + " start");
    co_await platform::WaitForSeconds(0.5);
    steps.push_back(name + " end");
  }

  Routine Parent() {
    steps.push_back("parent start");
    // The parent is suspended until the child has finished, so its next line can only follow "name
    // end".
    co_await Child("child");
    steps.push_back("parent after child");
  }

  Routine Forever() {
    for (;;) {
      steps.push_back("tick");
      co_await platform::NextFrame{};
    }
  }

  Routine Throws() {
    steps.push_back("before throw");
    co_await platform::NextFrame{};
    throw std::runtime_error("routine failed");
  }

  bool flag = false;
  Routine WaitsForFlag() {
    // The condition reads flag through this, so the test can release the wait from outside by
    // setting it.
    co_await platform::WaitUntil([this] { return flag; });
    steps.push_back("flag seen");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Must come before runner, whose initialiser creates an object in the harness's engine.
  kvtest::Harness harness;
  Runner* runner = platform::CreateGameObject("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenWaitsInGameAndRealTime) {
  harness.Step();
  runner->StartCoroutine(runner->Waits());
  // No frame has been stepped since StartCoroutine, so the first part ran inside that call.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
  harness.Step();
  EXPECT_EQ(runner->steps.back(), "next frame");
  platform::Engine::Current().SetTimeScale(0.5f);
  harness.StepSeconds(1.0, 0.1);  // only half a game second passed
  EXPECT_EQ(runner->steps.back(), "next frame");
  // At half speed this adds about 0.525 game seconds to the 0.5 before, which passes the wait of
  // 1.0.
  harness.StepSeconds(1.05, 0.1);
  EXPECT_EQ(runner->steps.back(), "one game second");
  platform::Engine::Current().SetTimeScale(0.0f);
  // The real-time wait began only when the game-time wait ended, so it needs a full second of its
  // own.
  harness.StepSeconds(1.05, 0.1);  // real time ignores the time scale
  EXPECT_EQ(runner->steps.back(), "one real second");
}

TEST_F(RoutineTest, AwaitedChildRunsToItsEndAndTheParentGoesOnInTheSameFrame) {
  harness.Step();
  runner->StartCoroutine(runner->Parent());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent start", "child start"}));
  harness.StepSeconds(0.6, 0.1);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"parent start", "child start", "child end",
                                                     "parent after child"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  harness.Step();
  runner->StartCoroutine(runner->Forever());
  harness.StepFrames(2);
  // One tick when the routine was started and one for each of the two frames.
  EXPECT_EQ(runner->steps.size(), 3u);
  runner->gameObject().SetActive(false);
  harness.StepFrames(2);
  runner->gameObject().SetActive(true);
  harness.StepFrames(2);
  EXPECT_EQ(runner->steps.size(), 3u);  // a deactivated object's routines do not come back

  auto* other = platform::CreateGameObject("Other")->AddComponent<Runner>();
  other->StartCoroutine(other->Forever());
  // Destroyed before any frame has passed since the start. The count below covers the whole
  // engine, so it also shows that the first runner's routine is gone.
  platform::Destroy(&other->gameObject());
  harness.StepFrames(2);
  EXPECT_EQ(platform::Engine::Current().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineEndsOneRoutineAndAnotherCanAwaitIt) {
  harness.Step();
  platform::Coroutine ticking = runner->StartCoroutine(runner->Forever());
  runner->StartCoroutine(runner->WaitsForFlag());
  harness.Step();
  runner->StopCoroutine(ticking);
  harness.StepFrames(3);
  // One tick at the start and one in the single step before the stop; the three later frames add
  // none.
  EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "tick"), 2);
  EXPECT_TRUE(ticking.IsDone());
  // The other routine on the same component is still waiting, so StopCoroutine ended only the one
  // it was given.
  runner->flag = true;
  harness.Step();
  EXPECT_EQ(runner->steps.back(), "flag seen");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedLine) {
  harness.Step();
  platform::Coroutine failing = runner->StartCoroutine(runner->Throws());
  // The routine gets past its NextFrame wait and throws within these steps, not inside
  // StartCoroutine.
  harness.StepFrames(2);
  EXPECT_TRUE(failing.IsDone());
  EXPECT_TRUE(harness.logs().Has("routine failed")) << harness.logs().Dump();
}

TEST_F(RoutineTest, AnInactiveObjectStartsNothing) {
  runner->gameObject().SetActive(false);
  platform::Coroutine none = runner->StartCoroutine(runner->Forever());
  // The returned handle tests false when nothing was started.
  EXPECT_FALSE(none);
  // Calling Forever() only creates the routine; its body has not run, or a tick would be here.
  EXPECT_TRUE(runner->steps.empty());
  EXPECT_TRUE(harness.logs().Has("Coroutine couldn't be started"));
}

}  // namespace
