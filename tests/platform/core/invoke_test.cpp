/*
 * Schedules named calls on a component, moves the harness clock and checks which have run. The
 * callbacks write to locals or to the fixture's calls list, so order and count can both be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/harness.h"

namespace {

class Caller : public platform::Component {};

class InvokeTest : public ::testing::Test {
 protected:
  // The harness must be declared before caller, whose initialiser already needs an engine to
  // create its object in.
  kvtest::Harness harness;
  Caller* caller = platform::CreateGameObject("Caller")->AddComponent<Caller>();
  std::vector<std::string> calls;
};

TEST_F(InvokeTest, RunsInGameTimeByNameAndCanBeCancelled) {
  // The first frame has no delta, so it is stepped before any delay is set.
  harness.Step();
  caller->Invoke("SetScene", 2.0, [&] { calls.push_back("SetScene"); });
  caller->Invoke("Other", 1.0, [&] { calls.push_back("Other"); });
  EXPECT_TRUE(caller->IsInvoking("SetScene"));
  harness.StepSeconds(1.9, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"Other"}));
  // This brings the total to 2.05 s, just past the 2.0 s delay.
  harness.StepSeconds(0.15, 0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"Other", "SetScene"}));
  EXPECT_FALSE(caller->IsInvoking("SetScene"));

  caller->Invoke("Cancelled", 0.5, [&] { calls.push_back("Cancelled"); });
  caller->CancelInvoke("Cancelled");
  harness.StepSeconds(1.0, 0.1);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(InvokeTest, GoesOnWhileInactiveAndDiesWithItsObject) {
  harness.Step();
  caller->Invoke("WhileInactive", 0.5, [&] { calls.push_back("ran"); });
  caller->gameObject().SetActive(false);
  harness.StepSeconds(0.6, 0.1);
  EXPECT_EQ(calls.size(), 1u);

  caller->Invoke("AfterDeath", 0.5, [&] { calls.push_back("should not run"); });
  platform::Destroy(&caller->gameObject());
  harness.StepSeconds(1.0, 0.1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InvokeTest, RepeatingCallsFollowTheirRateAndFollowTheTimeScale) {
  harness.Step();
  int count = 0;
  caller->InvokeRepeating("Tick", 1.0, 0.5, [&] { ++count; });
  // Ending at 2.05 s keeps rounding in the summed steps from deciding whether the call at 2.0 s is
  // counted.
  harness.StepSeconds(2.05, 0.05);
  EXPECT_EQ(count, 3);  // at 1.0, 1.5, 2.0
  platform::Engine::Current().SetTimeScale(0.0f);
  harness.StepSeconds(2.0, 0.05);
  EXPECT_EQ(count, 3);
}

}  // namespace
