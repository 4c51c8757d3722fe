/*
 * Tests sequences, which place tweens, callbacks and pauses on one timeline and drive them from a
 * single playhead. The tests build a timeline, step the harness by chosen amounts of real time,
 * and compare the tweened floats and a log of fired callbacks with what the timeline predicts.
 * Many steps are multiples of a quarter second, so they land exactly on boundaries, where order
 * and double firing matter most. Later tests cover refused building calls, killing by handle, link
 * or target, callbacks that change their own sequence, and jumps of the playhead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "tests/support/harness.h"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
namespace Tweens = platform::Tweens;

// The helpers are public because Build, a free function, calls them on the fixture.
class SequenceTest : public ::testing::Test {
 public:
  void SetUp() override { harness.Step(); }

  // Captures value by reference, so the variable has to outlive the tween. Linear easing keeps
  // expected values plain: after a quarter of the duration, a quarter of the way.
  Tween Linear(float& value, float end, float duration) {
    return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // A real-time sequence, so one step may pass far beyond the stall clamp of game time.
  Sequence NewSequence() { return Tweens::NewSequence().SetUpdate(true); }
  // The entry is written when the returned function runs, not here, so the log's order is the
  // order of firing.
  std::function<void()> Note(std::string text) {
    return [this, text] { log.push_back(text); };
  }
  Tween Noted(Tween tween, const std::string& name) {
    return tween.OnStart(Note(name + " start")).OnComplete(Note(name + " done"));
  }
  void Step(double dt) { harness.Step(dt); }

  kvtest::Harness harness;
  std::vector<std::string> log;
};

// A: 0-1, B joined: 0-0.5, callback at 1, interval to 1.5, C: 1.5-2, D inserted: 1.75-2.25,
// E joined to D: 1.75-2, callback at 0.25 inserted, end callback at 2.25. Things at one time
// come in the order they were added (C and E both end at 2).
struct Timeline {
  // Starts at 0 throughout, and each tween in Build ends at 1, so a field reads directly as that
  // tween's progress.
  float a = 0, b = 0, c = 0, d = 0, e = 0;
};

// Append goes at the current end; Join goes at the start of the tween placed last, even when
// Insert placed it, so E starts with D at 1.75. D runs to 1.75 + 0.5 = 2.25, past C's end at 2,
// and so moves the end where the last callback lands. The values are captured by reference and
// must outlive the sequence.
Sequence Build(SequenceTest& test, Sequence sequence, Timeline& values) {
  sequence.Append(test.Noted(test.Linear(values.a, 1, 1), "A"))
      .Join(test.Noted(test.Linear(values.b, 1, 0.5f), "B"))
      .AppendCallback(test.Note("callback at 1"))
      .AppendInterval(0.5f)
      .Append(test.Noted(test.Linear(values.c, 1, 0.5f), "C"))
      .Insert(1.75f, test.Noted(test.Linear(values.d, 1, 0.5f), "D"))
      .Join(test.Noted(test.Linear(values.e, 1, 0.25f), "E"))
      .InsertCallback(0.25f, test.Note("callback at 0.25"))
      .AppendCallback(test.Note("end callback"))
      .OnComplete(test.Note("sequence done"));
  return sequence;
}

// Shared by the small-step and the big-step test: the size of a step must not change the order.
const std::vector<std::string> kChronological = {
    "A start", "B start", "callback at 0.25", "B done", "A done", "callback at 1", "C start",
    "D start", "E start", "C done",           "E done", "D done", "end callback",  "sequence done"};

TEST_F(SequenceTest, CallbacksAndChildrenInTimeOrderInSmallSteps) {
  Timeline values;
  Sequence sequence = Build(*this, NewSequence(), values);
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.25f);
  Step(0.3);
  EXPECT_FLOAT_EQ(values.a, 0.3f);
  // B lasts half as long as A, so at 0.3 s it is 0.3 / 0.5 = 0.6 done.
  EXPECT_FLOAT_EQ(values.b, 0.6f);
  // After the first 0.3 s, 39 steps of 0.05 reach 2.25. The limit of 40 keeps a sequence that
  // fails to end from hanging the test.
  for (int i = 0; i < 40 && !sequence.IsDone(); ++i)
    Step(0.05);
  EXPECT_EQ(log, kChronological);
  EXPECT_FLOAT_EQ(values.a, 1);
  EXPECT_FLOAT_EQ(values.e, 1);
}

TEST_F(SequenceTest, OneBigStepKeepsTheSameOrder) {
  Timeline values;
  Sequence sequence = Build(*this, NewSequence(), values);
  // Passes the whole timeline in one update, which therefore has to visit the starts, ends and
  // callbacks in between in time order instead of finishing one child after another.
  Step(10);
  EXPECT_EQ(log, kChronological);
  // IsDone is also true after a kill; IsComplete shows that the end was reached.
  EXPECT_TRUE(sequence.IsComplete());
  EXPECT_FLOAT_EQ(values.c, 1);
  EXPECT_FLOAT_EQ(values.d, 1);
}

TEST_F(SequenceTest, StepsLandingExactlyOnCallbacksFireThemOnce) {
  Sequence sequence = NewSequence();
  sequence.AppendCallback(Note("0"))
      .AppendInterval(0.25f)
      .AppendCallback(Note("0.25"))
      .AppendCallback(Note("0.25 second"))
      .AppendInterval(0.25f)
      .AppendCallback(Note("0.5"));
  // A step of no length still starts the sequence, and so fires the callback at time 0.
  Step(0);
  EXPECT_EQ(log, (std::vector<std::string>{"0"}));
  Step(0.25);
  // The playhead rests exactly on 0.25 here. A time already passed must not fire again when no
  // time is added.
  Step(0);
  Step(0.25);
  Step(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"0", "0.25", "0.25 second", "0.5"}));
  EXPECT_TRUE(sequence.IsDone());
}

TEST_F(SequenceTest, CallbackBeforeATweenAtTheSameTimeRunsBeforeItReadsItsStart) {
  float scale = 1;
  Sequence sequence = NewSequence();
  sequence.AppendInterval(0.5f).AppendCallback([&scale] { scale = 0; }).Append(Linear(scale, 2, 1));
  // Both sit at 0.5 s, so within this one step the callback has to run before the tween reads its
  // start. Had the tween read the old value 1, it would stand at 1.5.
  Step(1);
  EXPECT_FLOAT_EQ(scale, 1);  // from 0 (set by the callback) half way to 2
}

// The log and final value expected after two loops of the given type.
struct LoopOrderCase {
  const char* name;
  LoopType type;
  std::vector<std::string> expected;
  float endValue;
};

TEST_F(SequenceTest, LoopsReplayOrPlayBackwards) {
  const LoopOrderCase cases[] = {
      {"restart",
       LoopType::Restart,
       {"start", "mid", "end", "step", "start", "mid", "end", "step"},
       1},
      {"yoyo", LoopType::Yoyo, {"start", "mid", "end", "step", "mid", "start", "step"}, 0},
  };
  for (const LoopOrderCase& c : cases) {
    // With 0.1 the loops are crossed bit by bit; with 5.0 both loops of 1 s pass in a single
    // update. The log has to be the same.
    for (const double step : {0.1, 5.0}) {
      SCOPED_TRACE(std::string(c.name) + (step > 1 ? " in one step" : " in small steps"));
      log.clear();
      float x = 0;
      Sequence sequence = NewSequence();
      sequence.AppendCallback(Note("start"))
          .Append(Linear(x, 1, 1))
          .InsertCallback(0.5f, Note("mid"))
          .AppendCallback(Note("end"))
          .SetLoops(2, c.type)
          .OnStepComplete(Note("step"));
      for (int i = 0; i < 40 && !sequence.IsDone(); ++i)
        Step(step);
      EXPECT_EQ(log, c.expected);
      EXPECT_FLOAT_EQ(x, c.endValue);
    }
  }
}

TEST_F(SequenceTest, YoyoPlaysChildrenBackwards) {
  float x = 0;
  Sequence sequence = NewSequence();
  sequence.Append(Linear(x, 1, 1)).SetLoops(2, LoopType::Yoyo);
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(0.75);
  EXPECT_FLOAT_EQ(x, 0.75f);  // 0.25 s on the way back
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(1);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, PrependShiftsAndNestedSequencesPlayInPlace) {
  float x = 0;
  float y = 0;
  float z = 0;
  // Needs no SetUpdate: once nested, it is moved by the outer sequence and not by a clock of its
  // own.
  Sequence inner = Tweens::NewSequence();
  inner.Append(Linear(y, 1, 0.5f)).AppendCallback(Note("inner end"));
  Sequence outer = NewSequence();
  outer.Append(Linear(x, 1, 1))
      .Prepend(Linear(z, 1, 0.5f))  // z 0-0.5, x now 0.5-1.5
      .PrependInterval(0.25f)       // z 0.25-0.75, x 0.75-1.75
      .Append(inner)                // y 1.75-2.25
      .AppendCallback(Note("outer end"));
  EXPECT_FLOAT_EQ(outer.Duration(), 2.25f);
  Step(0.5);
  EXPECT_FLOAT_EQ(z, 0.5f);
  EXPECT_FLOAT_EQ(x, 0);
  // Now at 1.25 s: z ended at 0.75 and x, which starts there, is half done.
  Step(0.75);
  EXPECT_FLOAT_EQ(z, 1);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Step(0.75);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_TRUE(log.empty());
  Step(0.25);
  EXPECT_FLOAT_EQ(y, 1);
  // Both callbacks fall at 2.25; the inner sequence finishes its own before the outer one goes on.
  EXPECT_EQ(log, (std::vector<std::string>{"inner end", "outer end"}));
}

TEST_F(SequenceTest, ChildrenAreDrivenOnlyByTheSequence) {
  float x = 0;
  Tween child = Linear(x, 1, 1);  // game time, but the sequence runs in real time
  Sequence sequence = NewSequence();
  sequence.Append(child);
  // Stops game time. If the child still followed its own clock, x would stay at 0 below.
  harness.engine().SetTimeScale(0);
  child.Pause();  // ignored, with a warning
  EXPECT_EQ(harness.logs().Count("Pause is ignored on a tween inside a sequence"), 1);
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_TRUE(child.IsPlaying());
  sequence.Pause();
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 0.5f);
  // A child has no play state of its own to report; it mirrors its sequence.
  EXPECT_FALSE(child.IsPlaying());
  sequence.Play();
  Step(0.25);
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_EQ(Tweens::PlayingCount(), 1);  // the sequence, not its child
}

TEST_F(SequenceTest, BuildingMistakesAreRefused) {
  float x = 0;
  Tween child = Linear(x, 1, 1);
  Sequence first = NewSequence();
  first.Append(child);
  Sequence second = NewSequence();
  second.Append(child);  // already in a sequence
  Tween dead = Linear(x, 1, 1);
  dead.Kill();
  // Three refusals in a row: a killed tween, an empty handle and the sequence itself. None adds
  // length, and the chain goes on after each.
  second.Append(dead).Append(Tween()).Append(second);
  // An endless child would leave nothing after it reachable, so it counts as one loop of 1 s. That
  // is the whole duration checked next.
  second.Append(Linear(x, 1, 1).SetLoops(-1));  // plays once inside
  EXPECT_FLOAT_EQ(second.Duration(), 1);
  Step(0.1);
  // The timeline is fixed once the first step has run, so this tween is turned away and the
  // duration stays 1.
  first.Append(Linear(x, 1, 1));  // started
  EXPECT_FLOAT_EQ(first.Duration(), 1);
  auto& logs = harness.logs();
  EXPECT_EQ(logs.Count("already inside a sequence"), 1);
  EXPECT_EQ(logs.Count("a killed tween can't be added"), 1);
  EXPECT_EQ(logs.Count("an empty tween can't be added"), 1);
  EXPECT_EQ(logs.Count("can't contain itself"), 1);
  EXPECT_EQ(logs.Count("infinite loops plays its loop once"), 1);
  EXPECT_EQ(logs.Count("once the sequence has started"), 1);
  // A handle to no sequence takes calls without effect beyond a log entry.
  Sequence none;
  none.AppendInterval(1);
  EXPECT_EQ(logs.Count("on no sequence is ignored"), 1);
}

TEST_F(SequenceTest, KilledChildStaysWhereItIsWhileTheSequenceGoesOn) {
  float x = 0;
  float y = 0;
  Tween first = Linear(x, 1, 1);
  Sequence sequence = NewSequence();
  sequence.Append(first).Join(Linear(y, 1, 1)).AppendCallback(Note("end"));
  Step(0.5);
  // The child's place on the timeline remains, so the end callback still comes at 1 s.
  first.Kill();
  EXPECT_TRUE(first.IsDone());
  Step(1);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, KillOrCompleteTheWholeSequence) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    log.clear();
    float x = 0;
    Tween child = Linear(x, 1, 1);
    child.OnKill(Note("child killed"));
    Sequence sequence = NewSequence();
    sequence.Append(child)
        .AppendCallback(Note("callback"))
        .Append(Linear(x, 3, 1))
        .OnComplete(Note("done"))
        .OnKill(Note("killed"));
    Step(0.5);
    sequence.Kill(complete);
    EXPECT_TRUE(sequence.IsDone());
    EXPECT_TRUE(child.IsDone());
    EXPECT_FLOAT_EQ(x, complete ? 3 : 0.5f);
    const std::vector<std::string> expected =
        complete ? std::vector<std::string>{"callback", "done", "child killed", "killed"}
                 : std::vector<std::string>{"child killed", "killed"};
    EXPECT_EQ(log, expected);
  }
}

TEST_F(SequenceTest, LinkedSequenceDiesWithItsObjectAndLinkedChildAlone) {
  platform::GameObject* owner = platform::CreateGameObject("owner");
  platform::GameObject* piece = platform::CreateGameObject("piece");
  float x = 0;
  float y = 0;
  Sequence linked = NewSequence();
  linked.Append(Linear(x, 1, 1)).AppendCallback(Note("linked end")).SetLink(*owner);
  Sequence free = NewSequence();
  // The link belongs to the child alone, so losing the piece ends that tween and leaves the
  // sequence running to its callback.
  free.Append(Linear(y, 1, 1).SetLink(*piece)).AppendCallback(Note("free end"));
  Step(0.5);
  platform::Destroy(owner);
  platform::Destroy(piece);
  Step(1);
  EXPECT_TRUE(linked.IsDone());
  EXPECT_FALSE(linked.IsComplete());
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);  // the linked child died, the sequence went on
  EXPECT_TRUE(free.IsComplete());
  EXPECT_EQ(log, (std::vector<std::string>{"free end"}));
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
  // Serves only as an address to identify the tween by; its value is not read.
  int target = 0;
  float x = 0;
  float y = 0;
  Sequence sequence = NewSequence();
  sequence.Append(Linear(x, 1, 1).SetTarget(&target)).Join(Linear(y, 1, 1));
  EXPECT_TRUE(Tweens::IsTweening(&target));
  Step(0.5);
  EXPECT_EQ(Tweens::Kill(&target), 1);
  EXPECT_FALSE(Tweens::IsTweening(&target));
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, CallbackMayKillOrRestartItsSequence) {
  float x = 0;
  Sequence killer = NewSequence();
  // The callback sits at time 0 and the step below covers 2 s, so the kill has to stop the rest of
  // that same update. Otherwise x would move and "never" would be logged.
  killer.AppendCallback([&killer] { killer.Kill(); })
      .Append(Linear(x, 1, 1))
      .AppendCallback(Note("never"));
  Step(2);
  EXPECT_TRUE(killer.IsDone());
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_TRUE(log.empty());

  float y = 0;
  int passes = 0;
  Sequence again = NewSequence();
  again.Append(Linear(y, 1, 1))
      .AppendCallback([&again, &passes] {
        // The count limits it to one restart; without it each pass would start another.
        if (++passes < 2) again.Restart();
      })
      .SetAutoKill(false);
  // Ends exactly on the callback at 1 s, so no time is left over to move y after the restart.
  Step(1);
  EXPECT_EQ(passes, 1);
  EXPECT_FLOAT_EQ(y, 0);  // back at the start
  Step(1);
  EXPECT_EQ(passes, 2);
  EXPECT_TRUE(again.IsComplete());
  again.Kill();
}

TEST_F(SequenceTest, GotoSkipsCallbacksOnTheWay) {
  float x = 0;
  Sequence sequence = NewSequence();
  sequence.AppendCallback(Note("0"))
      .Append(Linear(x, 1, 1))
      .InsertCallback(0.5f, Note("0.5"))
      .InsertCallback(0.8f, Note("0.8"))
      .SetAutoKill(false);
  // Goes past the callbacks at 0 and 0.5 without firing them and, without the second argument,
  // leaves the sequence paused.
  sequence.Goto(0.75f);
  EXPECT_FLOAT_EQ(x, 0.75f);
  EXPECT_TRUE(log.empty());
  Step(0.5);
  EXPECT_TRUE(log.empty());  // paused there
  sequence.Play();
  Step(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"0.8"}));
  EXPECT_TRUE(sequence.IsComplete());
  // Going back to a finished sequence works because auto-kill is off. From 0.25 the next half
  // second reaches 0.75, crossing 0.5 but not 0.8.
  sequence.Goto(0.25f, true);  // back, silently, and on again
  EXPECT_FLOAT_EQ(x, 0.25f);
  Step(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"0.8", "0.5"}));
  sequence.Kill();
}

TEST_F(SequenceTest, EaseBendsThePlayheadAndDelayComesFirst) {
  float x = 0;
  Sequence sequence = NewSequence();
  sequence.Append(Linear(x, 1, 1)).SetEase(Ease::InQuad).SetDelay(0.5f);
  Step(0.5);
  EXPECT_FLOAT_EQ(x, 0);
  Step(0.5);
  // Half a second went to the delay, so the playhead is at 0.5; InQuad bends that to 0.25, and the
  // linear child shows it directly.
  EXPECT_FLOAT_EQ(x, 0.25f);
  // Counts neither the delay nor the bend of the ease.
  EXPECT_FLOAT_EQ(sequence.Elapsed(), 0.5f);
}

}  // namespace
