/*
 * Drives tweens one frame at a time with chosen deltas and checks three things: the tweened
 * variable, what the handle reports, and how often each callback fired. A tween reads its start
 * through a getter, writes through a setter, and moves only when the harness steps a frame, so
 * values checked before the first step are still the untouched ones. Most tests use the fixture's
 * linear real-time tween, which makes the expected value plain arithmetic on the summed steps.
 * Getters, setters and callbacks hold references to test locals, so those locals must live through
 * the frames that are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "tests/support/harness.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Tween;
namespace Tweens = platform::Tweens;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { harness.Step(); }  // the first frame, whose delta is 0, is behind us

  // A float tween from value's current value to `end`, linear so positions read plainly, in
  // real time so that steps beyond the stall clamp of game time (1/3 s) count in full.
  Tween Linear(float& value, float end, float duration) {
    // Both lambdas keep a reference to `value`, so the caller's variable must outlive the frames
    // in which the tween runs. A caller can still override the ease or the time mode by chaining
    // another setter on the returned handle.
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
  }
  void Step(double dt) { harness.Step(dt); }

  // Google Test builds a new fixture for each test, so each one gets its own harness.
  kvtest::Harness harness;
};

struct Counts {
  int start = 0, update = 0, step = 0, complete = 0, kill = 0;
};

// The callbacks hold a reference to `counts`, which therefore has to outlive the tween's last
// callback. Call this before stepping or completing the tween, or the early events go uncounted.
void Count(Tween& tween, Counts& counts) {
  tween.OnStart([&counts] { ++counts.start; })
      .OnUpdate([&counts] { ++counts.update; })
      .OnStepComplete([&counts] { ++counts.step; })
      .OnComplete([&counts] { ++counts.complete; })
      .OnKill([&counts] { ++counts.kill; });
}

TEST_F(TweenTest, RunsFromTheNextTweenPhaseToItsEnd) {
  float x = 0;
  Tween tween = Linear(x, 10, 1);
  Counts counts;
  Count(tween, counts);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(counts.start, 0);  // nothing happens in the frame that made it

  Step(0.25);
  // A quarter of the 1 s duration has passed: 10 * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_EQ(counts.start, 1);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 7.5f);
  EXPECT_FALSE(tween.IsDone());
  Step(0.5);  // past the end: clamped there
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsDone());
  EXPECT_FALSE(tween.IsActive());  // auto-kill
  EXPECT_EQ(counts.start, 1);
  // One update for each of the three steps, including the last one, which also ends the tween. The
  // further step below must not add a fourth.
  EXPECT_EQ(counts.update, 3);
  EXPECT_EQ(counts.step, 1);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_EQ(counts.kill, 1);
  Step(0.5);
  EXPECT_EQ(counts.update, 3);
  // The handle is still in scope here, so holding one doesn't keep a finished tween in the
  // manager's count.
  EXPECT_EQ(platform::TweenManager::Current().ActiveCount(), 0);
}

// Makes a tween in its Update and reads the value in LateUpdate of the same frame, after the
// tween phase.
class MakesTweenInUpdate : public platform::Component {
 public:
  float value = 0;
  // -1 means not read yet. The tweened value runs from 0 to 1, so no real reading can be mistaken
  // for it.
  float seenInLateUpdate = -1;
  bool made = false;
  void Update() override {
    // Update runs every frame; without this guard each frame would add another tween on the same
    // value.
    if (made) return;
    made = true;
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  }
  void LateUpdate() override {
    // Keeps the first reading only. A later frame would overwrite it with a value the tween has
    // already moved.
    if (seenInLateUpdate < 0) seenInLateUpdate = value;
  }
};

TEST_F(TweenTest, TweenMadeInUpdateWaitsForTheNextFrame) {
  auto* maker = platform::CreateGameObject("maker")->AddComponent<MakesTweenInUpdate>();
  Step(0.1);  // Start, then Update makes the tween; the tween phase of this frame skips it
  ASSERT_TRUE(maker->made);
  EXPECT_FLOAT_EQ(maker->seenInLateUpdate, 0);
  Step(0.1);
  // Only the direction is checked, because this tween is made without the linear ease that gives
  // the other tests their exact values.
  EXPECT_GT(maker->value, 0);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayRunsOut) {
  float x = 0;
  Tween tween = Linear(x, 10, 1).SetDelay(0.5f);
  Counts counts;
  Count(tween, counts);
  Step(0.25);
  EXPECT_EQ(counts.start, 0);
  x = 4;      // changed during the delay: the tween starts from here
  Step(0.5);  // 0.25 s past the delay
  EXPECT_EQ(counts.start, 1);
  // The end stays at 10 while the start was read as 4, which leaves 6 to cover. The steps add up
  // to 0.75 s, less the 0.5 s delay, so the value is 4 + 6 * 0.25 = 5.5.
  EXPECT_FLOAT_EQ(x, 4 + 6 * 0.25f);
  // Elapsed time leaves the delay out: 0.25 s, not 0.75 s.
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  Step(0.75);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(counts.complete, 1);
}

// One way of looping a 0 to 10 tween of 1 s. The length of `values` also sets how many steps the
// test takes, so it needs two entries per loop for the tween to finish.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  std::vector<float> values;  // after each step of 0.5 s
  int stepCompletes;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  // At 1 s a restart loop already reads 0, the start of its next loop, and only the last end reads
  // 10. Yoyo turns back at each end, so an even count finishes at 0. Incremental starts each loop
  // where the one before ended, so the third runs from 20 to 30.
  const LoopCase cases[] = {
      {"restart", LoopType::Restart, 3, {5, 0, 5, 0, 5, 10}, 3},
      {"yoyo odd", LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10}, 3},
      {"yoyo even", LoopType::Yoyo, 2, {5, 10, 5, 0}, 2},
      {"incremental", LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30}, 3},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    float x = 0;
    Tween tween = Linear(x, 10, 1).SetLoops(c.loops, c.type);
    Counts counts;
    Count(tween, counts);
    // By default the duration covers all loops; passing false gives the length of a single one.
    EXPECT_FLOAT_EQ(tween.Duration(), static_cast<float>(c.loops));
    EXPECT_FLOAT_EQ(tween.Duration(false), 1);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      Step(0.5);
      EXPECT_FLOAT_EQ(x, c.values[i]) << "after step " << i + 1;
    }
    EXPECT_TRUE(tween.IsComplete());
    // The last loop end counts as a step too, so three loops give three step callbacks but one
    // completion.
    EXPECT_EQ(counts.step, c.stepCompletes);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(tween.CompletedLoops(), c.loops);
  }
}

TEST_F(TweenTest, BigStepPassesSeveralLoopEndsAndInfiniteLoopsNeverComplete) {
  float y = 0;
  Tween looped = Linear(y, 10, 1).SetLoops(3);
  Counts loopCounts;
  Count(looped, loopCounts);
  // A single step crosses the loop ends at 1 s and 2 s, and each must fire its own callback. The
  // remaining 0.25 s falls in the third loop: 10 * 0.25 = 2.5.
  Step(2.25);
  EXPECT_EQ(loopCounts.step, 2);
  EXPECT_FLOAT_EQ(y, 2.5f);
  // 7.25 s is far past the 3 s total, yet only the one loop end still ahead is counted.
  Step(5);
  EXPECT_EQ(loopCounts.step, 3);
  EXPECT_EQ(loopCounts.complete, 1);
  EXPECT_FLOAT_EQ(y, 10);

  float z = 0;
  Tween endless = Linear(z, 10, 1).SetLoops(-1);
  Counts endlessCounts;
  Count(endless, endlessCounts);
  EXPECT_TRUE(std::isinf(endless.Duration()));
  // Ten whole loops and half of the eleventh: ten step callbacks and a value of 5.
  Step(10.5);
  EXPECT_FLOAT_EQ(z, 5);
  EXPECT_EQ(endlessCounts.step, 10);
  EXPECT_FALSE(endless.IsDone());
  endless.Complete();  // no effect with infinite loops
  EXPECT_FALSE(endless.IsDone());
  endless.Kill(true);  // can't complete: only killed
  EXPECT_TRUE(endless.IsDone());
  EXPECT_EQ(endlessCounts.complete, 0);
  EXPECT_EQ(endlessCounts.kill, 1);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScaleAndTheStallClamp) {
  float game = 0;
  float real = 0;
  // Overrides the real-time setting made in Linear, so the two tweens differ in their clock alone.
  Tween gameTween = Linear(game, 10, 2).SetUpdate(false);
  Tween realTween = Linear(real, 10, 2);
  harness.engine().SetTimeScale(0);
  Step(0.5);
  EXPECT_FLOAT_EQ(game, 0);
  // 0.5 s of 2 s is a quarter of the way, so 2.5, although the time scale is 0.
  EXPECT_FLOAT_EQ(real, 2.5f);
  EXPECT_TRUE(gameTween.IsPlaying());

  harness.engine().SetTimeScale(2);
  Step(0.1);
  EXPECT_FLOAT_EQ(game, 1);  // 0.2 s of game time
  // Real time has counted 0.5 + 0.1 = 0.6 s of 2 s, which gives 3.
  EXPECT_FLOAT_EQ(real, 3);

  harness.engine().SetTimeScale(1);
  Step(1.0);  // a stall: game time moves by the maximum delta only
  // Game time gains 1/3 s instead of 1 s, so about 1.67 is added to the 1 reached before. Real
  // time stands at 1.6 s of 2 s, hence 8.
  EXPECT_NEAR(game, 1 + 10 * (1.0f / 3.0f) / 2, 1e-4f);
  EXPECT_FLOAT_EQ(real, 8);
}

TEST_F(TweenTest, DelayedCallRunsInRealTimeByDefault) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&calls] { ++calls; });
  int gameCalls = 0;
  // The false asks for game time, so this call stands still while the time scale is 0.
  Tween gameCall = Tweens::DelayedCall(
      0.5f, [&gameCalls] { ++gameCalls; }, false);
  harness.engine().SetTimeScale(0);
  Step(0.4);
  EXPECT_EQ(calls, 0);
  // 0.4 + 0.2 = 0.6 s passes the 0.5 s mark. The longer step after it shows that the call runs
  // once and does not repeat.
  Step(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(gameCalls, 0);
  Step(1);
  EXPECT_EQ(calls, 1);
  gameCall.Kill();
  harness.engine().SetTimeScale(1);
  Step(1);
  EXPECT_EQ(gameCalls, 0);
}

// Expected outcome of killing a 0 to 10 tween half-way, with and without completing it first.
struct KillCase {
  const char* name;
  bool complete;
  float value;
  int completes;
};

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
  const KillCase cases[] = {{"kill", false, 5, 0}, {"kill and complete", true, 10, 1}};
  for (const KillCase& c : cases) {
    SCOPED_TRACE(c.name);
    float x = 0;
    Tween tween = Linear(x, 10, 1);
    Counts counts;
    Count(tween, counts);
    Step(0.5);
    tween.Kill(c.complete);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_EQ(counts.complete, c.completes);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_TRUE(tween.IsDone());
    EXPECT_FALSE(tween.IsActive());
    // IsDone is true after either kind of kill; IsComplete tells whether the end was reached.
    EXPECT_EQ(tween.IsComplete(), c.complete);
    // Asking to complete now must not move a value that was left at 5 up to 10.
    tween.Kill(true);  // a dead tween stays dead
    Step(0.5);
    EXPECT_FLOAT_EQ(x, c.value);
    EXPECT_EQ(counts.kill, 1);
    EXPECT_EQ(counts.complete, c.completes);
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKeptTweensRestart) {
  float x = 0;
  // Without SetAutoKill(false), completing would kill the tween and there would be nothing left to
  // restart.
  Tween tween = Linear(x, 10, 1).SetAutoKill(false).SetDelay(1);
  Counts counts;
  Count(tween, counts);
  tween.Complete();  // before it even started: starts, jumps to the end
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(counts.start, 1);
  EXPECT_EQ(counts.complete, 1);
  EXPECT_TRUE(tween.IsActive());
  // A kept tween that has completed is done and active at once: done because it has nothing left
  // to play, active because it was not killed.
  EXPECT_TRUE(tween.IsDone());
  EXPECT_FALSE(tween.IsPlaying());

  tween.Restart();  // start value again, then the delay again
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FALSE(tween.IsDone());
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 0);
  Step(0.75);
  // 0.5 + 0.75 = 1.25 s since the restart, of which 1 s went to the delay, so the value is at 0.25
  // s: 2.5.
  EXPECT_FLOAT_EQ(x, 2.5f);
  EXPECT_EQ(counts.start, 1);  // start values are not read again

  tween.Goto(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 5);  // Goto pauses
  // The second argument lets it play on from there: 0.6 s plus the 0.2 s step is 0.8 s, which
  // reads 8.
  tween.Goto(0.6f, true);
  Step(0.2);
  EXPECT_FLOAT_EQ(x, 8);
  tween.Pause();
  Step(0.2);
  EXPECT_FLOAT_EQ(x, 8);
  tween.Play();
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 10);
  // Once from the jump at the top and once from playing to the end after the restart.
  EXPECT_EQ(counts.complete, 2);
  EXPECT_TRUE(tween.IsActive());
  tween.Kill();
  EXPECT_EQ(counts.kill, 1);
}

TEST_F(TweenTest, ValueTypesRelativeAndEase) {
  int count = 0;
  platform::Color color = platform::Color::Black();
  platform::Vector2 point{1, 1};
  double big = 0;
  float alpha = 1;
  // The next tweens run side by side, one for each value type, and are all read after the same
  // steps.
  Tweens::To([&count] { return count; }, [&count](int v) { count = v; }, 10, 1)
      .SetEase(Ease::Linear);
  Tweens::To([&color] { return color; }, [&color](platform::Color c) { color = c; },
             platform::Color{1, 0.5f, 0, 0}, 1)
      .SetEase(Ease::Linear);
  // Relative, so the end is an offset from the start: {1, 1} + {2, -4} = {3, -3}. After a quarter
  // the point is {1.5, 0}.
  Tweens::To([&point] { return point; }, [&point](platform::Vector2 v) { point = v; },
             platform::Vector2{2, -4}, 1)
      .SetRelative()
      .SetEase(Ease::Linear);
  Tweens::To([&big] { return big; }, [&big](double v) { big = v; }, 1e9, 1).SetEase(Ease::Linear);
  // The end value takes the getter's type: 0 tweens a float, not an int.
  Tweens::To([&alpha] { return alpha; }, [&alpha](float a) { alpha = a; }, 0, 1);
  float eased = 0;
  Tweens::Float(0, 1, 1, [&eased](float v) { eased = v; }).SetEase(Ease::OutBack);

  // Steps of 0.25 s stay below the 1/3 s stall clamp, so four of them make up the full second.
  Step(0.25);
  EXPECT_EQ(count, 2);  // 2.5 rounds to even
  EXPECT_FLOAT_EQ(color.r, 0.25f);
  EXPECT_FLOAT_EQ(color.g, 0.125f);
  // Black is opaque and the target's alpha is 0, so a quarter of the way leaves 0.75.
  EXPECT_FLOAT_EQ(color.a, 0.75f);
  EXPECT_FLOAT_EQ(point.x, 1.5f);
  EXPECT_FLOAT_EQ(point.y, 0);
  EXPECT_DOUBLE_EQ(big, 2.5e8);
  // OutQuad at a quarter of the time is 1 - 0.75 * 0.75 = 0.4375, and alpha runs down from 1 by
  // that share.
  EXPECT_FLOAT_EQ(alpha, 1 - 0.4375f);  // OutQuad by default
  Step(0.25);
  // OutBack overshoots its end before settling, so half-way it reads above 1. The ease must not be
  // clamped to 0..1.
  EXPECT_NEAR(eased, 1.0876975f, 1e-5f);
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(color, (platform::Color{1, 0.5f, 0, 0}));
  EXPECT_EQ(point, (platform::Vector2{3, -3}));
  EXPECT_FLOAT_EQ(alpha, 0);
  EXPECT_FLOAT_EQ(eased, 1);
}

TEST_F(TweenTest, CurveEaseSpansTheCurvesKeys) {
  float x = 0;
  // A curve over 0..2 that rises and comes back: half-way through the tween it reads 1.
  const platform::AnimationCurve bump({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
  Linear(x, 10, 1).SetEase(bump);
  Step(0.5);
  // Half of the tween's time falls on curve time 1, whose key is 1, so x is at the full end value.
  EXPECT_FLOAT_EQ(x, 10);
  Step(0.5);
  // The last key is 0, so the tween finishes back at its start value instead of at 10.
  EXPECT_FLOAT_EQ(x, 0);
}

// An empty component, used as something to link a tween to and to run routines on.
class Owner : public platform::Component {};

TEST_F(TweenTest, LinkedObjectDestroyedMidWayKillsWithoutCompleting) {
  platform::GameObject* object = platform::CreateGameObject("owner");
  auto* owner = object->AddComponent<Owner>();
  int writes = 0;
  float x = 0;
  // Counting writes, and not just reading x, would also reveal a setter call that stored the same
  // value again.
  Tween tween = Tweens::To([&x] { return x; },
                           [&x, &writes](float v) {
                             x = v;
                             ++writes;
                           },
                           10.0f, 1.0f)
                    .SetLink(*owner);
  Counts counts;
  Count(tween, counts);
  object->SetActive(false);  // an inactive owner does not stop it
  Step(0.25);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(tween.IsPlaying());

  platform::Destroy(object);
  EXPECT_TRUE(tween.IsDone());  // at once, before any tween phase
  EXPECT_FALSE(tween.IsActive());
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(counts.kill, 1);
  EXPECT_EQ(counts.complete, 0);
  EXPECT_FALSE(tween.IsComplete());
}

TEST_F(TweenTest, LinkedTransformFreedNeverTouched) {
  // The object's memory goes at the end of the frame it was destroyed in; under ASan any later
  // write through the tween would be caught.
  platform::GameObject* object = platform::CreateGameObject("mover");
  // One running and one paused tween on the same transform, since a destroyed target has to end
  // both, whether or not they are moving.
  Tween move = platform::DOMoveX(object->transform(), 10, 1);
  Tween paused = platform::DOScale(object->transform(), 2, 1);
  paused.Pause();
  Step(0.5);
  platform::Destroy(object);
  // Another second of steps would carry the 1 s move past its end if it were still running, so a
  // false IsComplete shows that it was killed.
  for (int i = 0; i < 4; ++i)
    Step(0.25);
  EXPECT_TRUE(move.IsDone());
  EXPECT_TRUE(paused.IsDone());
  EXPECT_FALSE(move.IsComplete());
  EXPECT_EQ(platform::TweenManager::Current().ActiveCount(), 0);
}

// The handle is taken by value, so it lives in the coroutine frame across the wait. The flag is
// only pointed to and must outlive the routine.
platform::Routine AwaitTween(Tween tween, bool* resumed) {
  co_await tween;
  *resumed = true;
}

TEST_F(TweenTest, RoutineAwaitingATweenResumesWhenItCompletesOrIsKilled) {
  auto* runner = platform::CreateGameObject("runner")->AddComponent<Owner>();
  float x = 0;
  Tween completing = Linear(x, 1, 0.5f);
  float y = 0;
  Tween killed = Linear(y, 1, 10);
  bool afterComplete = false;
  bool afterKill = false;
  bool afterNothing = false;
  runner->StartCoroutine(AwaitTween(completing, &afterComplete));
  runner->StartCoroutine(AwaitTween(killed, &afterKill));
  runner->StartCoroutine(AwaitTween(Tween(), &afterNothing));  // no tween: done at once
  Step(0.25);
  EXPECT_FALSE(afterComplete);
  EXPECT_TRUE(afterNothing);
  Step(0.25);  // completes in this frame's tween phase, after the routines ran
  EXPECT_TRUE(completing.IsDone());
  EXPECT_FALSE(afterComplete);
  // Routines run before the tween phase, so a wait that ended in the last frame is noticed in this
  // one.
  Step(0.1);
  EXPECT_TRUE(afterComplete);
  EXPECT_FALSE(afterKill);
  // Killed between frames; the waiting routine goes on at the next step, just as it does after a
  // completion.
  killed.Kill();
  Step(0.1);
  EXPECT_TRUE(afterKill);
}

TEST_F(TweenTest, KillAndIsTweeningByTarget) {
  int a = 0;
  int b = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  // A target is only an address to look tweens up by. The ints `a` and `b` are never tweened.
  Tween first = Linear(x, 1, 1).SetTarget(&a);
  Tween second = Linear(y, 1, 1).SetTarget(&a).SetDelay(5);
  Tween other = Linear(z, 1, 1).SetTarget(&b);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  // The variable being tweened does not become the target by itself.
  EXPECT_FALSE(Tweens::IsTweening(&x));
  Step(0.5);
  // Two, because the second tween counts although it is still waiting out its 5 s delay.
  EXPECT_EQ(Tweens::Kill(&a), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(Tweens::IsTweening(&b));
  EXPECT_FLOAT_EQ(x, 0.5f);  // stopped where it was
  EXPECT_EQ(Tweens::Kill(&a), 0);
  EXPECT_EQ(Tweens::Complete(&b), 1);
  EXPECT_FLOAT_EQ(z, 1);
  // Completing also kills a tween with auto-kill on, so its target has nothing left.
  EXPECT_FALSE(Tweens::IsTweening(&b));
  EXPECT_TRUE(first.IsDone() && second.IsDone() && other.IsDone());
}

TEST_F(TweenTest, KillAllAndPlayingCount) {
  float values[3] = {0, 0, 0};
  // The returned handles are dropped at once; the tweens live on without them.
  Linear(values[0], 1, 1);
  Linear(values[1], 1, 1).Pause();
  Linear(values[2], 1, 1).SetLoops(-1);
  EXPECT_EQ(Tweens::PlayingCount(), 2);
  // All three are killed, the paused one included. The endless one has no end to jump to, so its
  // value is not checked below.
  EXPECT_EQ(Tweens::KillAll(true), 3);
  EXPECT_FLOAT_EQ(values[0], 1);
  EXPECT_FLOAT_EQ(values[1], 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndThrowingSettersKillOnlyTheirTween) {
  float x = 0;
  Tween throwsInCallbacks = Linear(x, 10, 1);
  // An exception in a callback is logged and the tween plays on, so this one still reaches its
  // end.
  throwsInCallbacks.OnUpdate([] { throw std::runtime_error("update broke"); }).OnComplete([] {
    throw std::runtime_error("complete broke");
  });
  int kills = 0;
  Tween throwsInSetter =
      Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f,
                 1.0f)
          .OnKill([&kills] { ++kills; });
  float y = 0;
  // Made after the tween whose setter throws, so it would stand still if that exception cut the
  // tween phase short.
  Tween healthy = Linear(y, 10, 1);

  Step(0.5);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_TRUE(throwsInSetter.IsDone());
  EXPECT_FALSE(throwsInSetter.IsComplete());
  EXPECT_EQ(kills, 1);
  Step(0.5);
  EXPECT_TRUE(throwsInCallbacks.IsComplete());
  EXPECT_FLOAT_EQ(y, 10);
  auto& logs = harness.logs();
  EXPECT_EQ(logs.Count("update broke"), 2) << logs.Dump();
  EXPECT_EQ(logs.Count("complete broke"), 1);
  EXPECT_EQ(logs.Count("setter broke"), 1);  // not every frame
  // Two updates, one completion and one setter call: four in all.
  EXPECT_EQ(logs.CountLevel(platform::LogLevel::Exception), 4);
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  float x = 0;
  Tween selfKilling = Linear(x, 10, 1);
  // The tween owns the callback and the callback owns a handle to the tween. That cycle keeps the
  // state alive until the callbacks are dropped.
  selfKilling.OnUpdate([selfKilling]() mutable { selfKilling.Kill(); });  // holds itself
  float y = 0;
  int restarts = 0;
  Tween restarting = Linear(y, 10, 1).SetAutoKill(false);
  restarting.OnComplete([restarting, &restarts]() mutable {
    // Restarts after the first and second completion; the third is left to stand.
    if (++restarts < 3) restarting.Restart();
  });
  Step(0.5);
  EXPECT_TRUE(selfKilling.IsDone());
  EXPECT_FLOAT_EQ(x, 5);
  for (int i = 0; i < 5; ++i)
    Step(0.5);  // completes at 1, 2 and 3 s
  EXPECT_EQ(restarts, 3);
  EXPECT_FLOAT_EQ(y, 10);
  restarting.Kill();
  Step(0.1);  // dead tweens drop their callbacks, and with them the handles they hold
  // One owner left means the local handle alone holds the state, so the cycle through the callback
  // is broken.
  EXPECT_EQ(selfKilling.State().use_count(), 1);
  EXPECT_EQ(restarting.State().use_count(), 1);
}

TEST_F(TweenTest, EmptyHandleIsHarmless) {
  Tween none;
  EXPECT_FALSE(none);
  none.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] {});
  none.Kill(true);
  none.Restart();
  // An empty handle counts as done, which is why a routine awaiting one does not wait.
  EXPECT_TRUE(none.IsDone());
  EXPECT_FALSE(none.IsActive());
  EXPECT_FLOAT_EQ(none.Duration(), 0);
}

TEST_F(TweenTest, SettingsThatCantChangeAfterTheStartAreRefused) {
  float x = 0;
  Tween tween = Linear(x, 10, 1);
  Step(0.5);
  tween.SetLoops(3).SetDelay(2).SetRelative();
  // Each of the three refused settings logs its own message.
  EXPECT_EQ(harness.logs().Count("can't change once the tween has started"), 3);
  EXPECT_FLOAT_EQ(tween.Duration(), 1);
  Step(0.5);
  // With three loops accepted, 1 s would be the start of the second loop and read 0.
  EXPECT_FLOAT_EQ(x, 10);
}

}  // namespace
