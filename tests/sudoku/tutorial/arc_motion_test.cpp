/*
 * Checks the curved path of the guide's hand, first as plain geometry and then as a coroutine run
 * frame by frame. The movement tests compare the hand with ArcPoint at the fraction of the
 * duration that has passed, so they rely on the geometry test. Exact comparisons are kept for the
 * resting position, and points on the way get a small tolerance.
 */
#include <gtest/gtest.h>

#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/ui/build.h"
#include "sudoku/tutorial/arc_motion.h"
#include "sudoku/tutorial/yv_tutorial_manager.h"
#include "tests/support/harness.h"

namespace hub {
namespace {

constexpr platform::Vector2 kStart{100, -300};
constexpr platform::Vector2 kEnd{-200, 100};
constexpr float kDuration = 0.9f;

void ExpectNear(platform::Vector2 actual, platform::Vector2 expected, float tolerance = 0.05f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(ArcPointTest, IsAQuadraticCurveThroughAControlPointRaisedAboveTheMidpoint) {
  const platform::Vector2 control = ArcControlPoint(kStart, kEnd);
  // The midpoint of (100, -300) and (-200, 100) is (-50, -100); only y is raised.
  ExpectNear(control, {-50, -100 + kArcRaise});
  ExpectNear(ArcPoint(kStart, kEnd, 0), kStart);
  ExpectNear(ArcPoint(kStart, kEnd, 1), kEnd);
  // The weights are (1-t)², 2t(1-t) and t²: 0.25, 0.5, 0.25 at the half, and 0.5625, 0.375, 0.0625
  // at the quarter.
  ExpectNear(ArcPoint(kStart, kEnd, 0.5f), kStart * 0.25f + control * 0.5f + kEnd * 0.25f);
  ExpectNear(ArcPoint(kStart, kEnd, 0.25f), kStart * 0.5625f + control * 0.375f + kEnd * 0.0625f);
  // Outside 0 .. 1 the point stays at the ends.
  ExpectNear(ArcPoint(kStart, kEnd, -1), kStart);
  ExpectNear(ArcPoint(kStart, kEnd, 3), kEnd);
}

// The guide's hand in a layer of its own, moved by the guide's arc routine on the manual clock.
class MoveArcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TQ_StatsData::ResetSessionState();
    platform::GameObject* canvas = platform::MakeCanvas("Canvas");
    platform::GameObject* layer = platform::MakeRect(canvas, "Layer");
    platform::GameObject* pointer = platform::MakeRect(layer, "Hand");
    platform::RectOf(pointer).SetFixed({0.5f, 0.5f}, {100, 100}, kStart);
    guide = platform::CreateGameObject("Guide")->AddComponent<YV_TutorialManager>();
    guide->hand = &pointer->transformAs<platform::RectTransform>();
    harness.Step();
  }
  // The game-over flag is static and one test sets it; left set, it would stop the hand in later
  // tests.
  void TearDown() override { TQ_StatsData::ResetSessionState(); }
  void Move() { guide->StartCoroutine(guide->MoveArc(guide->hand, kEnd, kDuration)); }
  platform::Vector2 At() const { return guide->HandPosition(); }

  kvtest::Harness harness;
  YV_TutorialManager* guide = nullptr;
};

TEST_F(MoveArcTest, TheHandIsOnTheCurveAtEachMomentAndLandsOnTheEnd) {
  Move();
  ExpectNear(At(), kStart);
  const struct {
    int frames;  // of 1/60 s, counted from the start
    // The frames' time over 0.9 s: 9 frames are 0.15 s, which gives 1/6.
    float t;
  } moments[] = {{9, 1 / 6.0f}, {27, 0.5f}, {45, 5 / 6.0f}};
  int stepped = 0;
  for (const auto& moment : moments) {
    // The table counts from the start, so only the difference is stepped: 9, then 18, then 18
    // frames.
    harness.StepFrames(moment.frames - stepped);
    stepped = moment.frames;
    SCOPED_TRACE(moment.t);
    ExpectNear(At(), ArcPoint(kStart, kEnd, moment.t));
  }
  harness.StepFrames(54 - stepped);  // 0.9 s, give or take the frames' rounding
  ExpectNear(At(), kEnd);
  // One more frame carries the move past its end whatever the rounding, so the position can now be
  // compared exactly.
  harness.Step();
  EXPECT_EQ(At(), kEnd);
  harness.StepFrames(30);
  EXPECT_EQ(At(), kEnd);
}

TEST_F(MoveArcTest, ALongFrameStillLandsExactlyOnTheEnd) {
  Move();
  harness.StepFrames(3, 0.25);
  ExpectNear(At(), ArcPoint(kStart, kEnd, 0.75f / kDuration));
  // Three frames made 0.75 s; this one makes 1.0 s, beyond the 0.9 s duration, and the hand must
  // not overshoot.
  harness.Step(0.25);  // past the end
  EXPECT_EQ(At(), kEnd);
}

TEST_F(MoveArcTest, TheMoveFollowsGameTime) {
  platform::Time::SetTimeScale(2);
  Move();
  // 0.225 s of real time are 0.45 s of game time: halfway.
  harness.StepFrames(9, 0.025);
  ExpectNear(At(), ArcPoint(kStart, kEnd, 0.5f));
  harness.StepFrames(9, 0.025);
  EXPECT_EQ(At(), kEnd);
  platform::Time::SetTimeScale(1);
}

TEST_F(MoveArcTest, TheHandStopsWhereItIsWhenTheGameEnds) {
  Move();
  harness.StepFrames(20);
  // After 20 frames, a third of a second, the hand is well short of the end.
  TQ_StatsData::_isGameOver = true;
  harness.Step();
  // Read one frame after the flag is set, which leaves the routine that frame to notice it. The
  // two seconds that follow are longer than the rest of the move.
  const platform::Vector2 stopped = At();
  harness.StepSeconds(2);
  EXPECT_EQ(At(), stopped);
  EXPECT_NE(At(), kEnd);
}

}  // namespace
}  // namespace hub
