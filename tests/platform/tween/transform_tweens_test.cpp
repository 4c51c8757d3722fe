/*
 * Tests the tween shortcuts for transforms and UI rects by starting them on real objects, stepping
 * the harness, and reading the transform back. Steps of a quarter second or less divide the
 * durations evenly, so that expected poses can be worked out by hand. The functions behind
 * punches, shakes and jumps are also called directly, where their shape can be checked without
 * frames or a random direction in the way. Kills by target and destroyed objects are covered as
 * well, since a tween must not write to a transform that has gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/effects.h"
#include "platform/tween/tween.h"
#include "tests/support/harness.h"

namespace {

using platform::Ease;
using platform::GameObject;
using platform::Transform;
using platform::Tween;
using platform::Vector2;
using platform::Vector3;
namespace Tweens = platform::Tweens;

// Compares axis by axis, so each component may be off by the full tolerance, however far the
// others are.
MATCHER_P2(NearVector, expected, tolerance, "") {
  return std::fabs(arg.x - expected.x) <= tolerance && std::fabs(arg.y - expected.y) <= tolerance &&
         std::fabs(arg.z - expected.z) <= tolerance;
}

class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override { harness.Step(); }
  // Steps of a quarter second stay below the stall clamp, so game time moves in full.
  void Step(double dt = 0.25) { harness.Step(dt); }
  // With rect set, the object's transform is a RectTransform, which the rect test asks for through
  // transformAs.
  GameObject* Make(const char* name, GameObject* parent = nullptr, bool rect = false) {
    return platform::CreateGameObject(name, parent, rect);
  }

  kvtest::Harness harness;
};

TEST_F(TransformTweensTest, MovesInWorldAndLocalSpaceAndSingleAxesCombine) {
  GameObject* parent = Make("parent");
  parent->transform().SetPosition({100, 0, 0});
  GameObject* child = Make("child", parent);
  Transform& t = child->transform();
  platform::DOMove(t, {100, 10, 0}, 0.5f).SetEase(Ease::Linear);
  Step();
  EXPECT_THAT(t.position(), NearVector(Vector3(100, 5, 0), 1e-4f));
  // The parent stands at x = 100 without rotation or scale, so the world target (100, 10, 0) is
  // (0, 10, 0) locally, and half of that is 5.
  EXPECT_THAT(t.localPosition(), NearVector(Vector3(0, 5, 0), 1e-4f));
  Step();
  // Three tweens share one position, so each may write its own axis only. If one wrote the whole
  // vector, it would undo the other two.
  platform::DOLocalMoveX(t, 4, 0.5f).SetEase(Ease::Linear);
  platform::DOLocalMoveY(t, 0, 0.5f).SetEase(Ease::Linear);
  platform::DOLocalMoveZ(t, -2, 0.5f).SetEase(Ease::Linear);
  Step();
  EXPECT_THAT(t.localPosition(), NearVector(Vector3(2, 5, -1), 1e-4f));
  Step();
  EXPECT_THAT(t.localPosition(), NearVector(Vector3(4, 0, -2), 1e-4f));
  // The axis is a world axis: x stays at 100 + 4 = 104. The default ease doesn't matter, as only
  // the end is checked.
  platform::DOMoveY(t, 20, 0.25f);
  Step();
  EXPECT_THAT(t.position(), NearVector(Vector3(104, 20, -2), 1e-4f));
}

TEST_F(TransformTweensTest, ScalesUniformlyAndByAxis) {
  Transform& t = Make("scaled")->transform();
  Tween grow = platform::DOScale(t, 2, 0.5f).SetEase(Ease::Linear);
  Step();
  EXPECT_THAT(t.localScale(), NearVector(Vector3(1.5f, 1.5f, 1.5f), 1e-5f));
  Step();
  platform::DOScaleX(t, 0, 0.25f);
  platform::DOScaleY(t, 1, 0.25f);
  platform::DOScaleZ(t, 3, 0.25f);
  Step();
  EXPECT_THAT(t.localScale(), NearVector(Vector3(0, 1, 3), 1e-5f));
  // Relative means added to the scale at the start: (0, 1, 3) + (1, 2, 3) = (1, 3, 6).
  platform::DOScale(t, Vector3{1, 2, 3}, 0.25f).SetRelative();
  Step();
  EXPECT_THAT(t.localScale(), NearVector(Vector3(1, 3, 6), 1e-5f));
}

// Where a rotation sends the x axis: compares rotations without the ambiguity of angles.
Vector3 RightOf(const Transform& t) {
  return t.localRotation() * Vector3::Right();
}

TEST_F(TransformTweensTest, RelativeEndlessSpinTurnsAFullCircleEachLoop) {
  // An endless linear turn of the z angle by -360 degrees, restarting each turn.
  Transform& t = Make("spinner")->transform();
  // SetRelative makes -360 an amount to turn by. As an absolute target it would be the starting
  // angle again, and the short way there is no turn at all.
  Tween spin = platform::DOLocalRotate(t, {0, 0, -360}, 1)
                   .SetRelative()
                   .SetEase(Ease::Linear)
                   .SetLoops(-1, platform::LoopType::Restart);
  Step();
  EXPECT_THAT(RightOf(t), NearVector(Vector3(0, -1, 0), 1e-4f));  // -90 degrees
  Step();
  EXPECT_THAT(RightOf(t), NearVector(Vector3(-1, 0, 0), 1e-4f));
  Step();
  Step();
  Step();
  // Five steps make 1.25 s, or -450 degrees, which looks the same as -90; the loop count tells
  // them apart.
  EXPECT_THAT(RightOf(t), NearVector(Vector3(0, -1, 0), 1e-4f));  // one turn and a quarter
  EXPECT_EQ(spin.CompletedLoops(), 1);
  EXPECT_EQ(platform::DOKill(t), 1);
}

TEST_F(TransformTweensTest, RotateModesAndQuaternions) {
  Transform& fast = Make("fast")->transform();
  platform::DOLocalRotate(fast, {0, 350, 0}, 0.5f).SetEase(Ease::Linear);  // the short way: -10
  Transform& beyond = Make("beyond")->transform();
  // FastBeyond360 keeps the two full turns instead of the short way, which for 720 degrees would
  // be no movement.
  platform::DOLocalRotate(beyond, {0, 0, 720}, 1, platform::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  Transform& world = Make("world")->transform();
  platform::DORotateQuaternion(world, platform::Quaternion::Euler(0, 0, 90), 0.5f)
      .SetEase(Ease::Linear);
  Step();
  // Half of -10 degrees is -5, which is read back as 355.
  EXPECT_NEAR(fast.localEulerAngles().y, 355, 1e-3f);
  EXPECT_THAT(RightOf(beyond), NearVector(Vector3(-1, 0, 0), 1e-4f));  // 180 after a quarter
  const float half = std::sqrt(0.5f);
  // Half of 90 degrees: the x axis points along the diagonal, with sqrt(0.5) on both axes.
  EXPECT_THAT(world.rotation() * Vector3::Right(), NearVector(Vector3(half, half, 0), 1e-4f));
  Step();
  EXPECT_NEAR(fast.localEulerAngles().y, 350, 1e-3f);
  EXPECT_THAT(world.rotation() * Vector3::Right(), NearVector(Vector3(0, 1, 0), 1e-4f));
  Step();
  Step();
  EXPECT_THAT(RightOf(beyond), NearVector(Vector3(1, 0, 0), 1e-4f));
}

TEST_F(TransformTweensTest, PunchSwingsOutAndBackToRest) {
  // A punch of 0.2 over 0.4 s with vibrato 5: two swings, out to 1.2, back past 1 to 0.9.
  Transform& t = Make("pop")->transform();
  Tween punch = platform::DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.4f, 5, 1);
  Step(0.1);
  // Vibrato 5 over 0.4 s makes two swings of 0.2 s, so each 0.1 s step lands on a peak or a
  // crossing. The second swing reaches half the punch the other way: 1 - 0.5 x 0.2 = 0.9.
  EXPECT_THAT(t.localScale(), NearVector(Vector3(1.2f, 1.2f, 1.2f), 1e-5f));
  Step(0.1);
  EXPECT_THAT(t.localScale(), NearVector(Vector3(1, 1, 1), 1e-5f));
  Step(0.1);
  EXPECT_THAT(t.localScale(), NearVector(Vector3(0.9f, 0.9f, 0.9f), 1e-5f));
  Step(0.1);
  EXPECT_THAT(t.localScale(), NearVector(Vector3(1, 1, 1), 1e-6f));
  EXPECT_TRUE(punch.IsComplete());

  // No elasticity: only outwards.
  EXPECT_THAT(platform::tween_detail::PunchOffset({1, 0, 0}, 0.75f, 2, 0),
              NearVector(Vector3(0, 0, 0), 1e-6f));
  // Four swings: peaks at 1, -0.75, 0.5, -0.25 of the punch.
  const float peaks[] = {1, -0.75f, 0.5f, -0.25f};
  for (int k = 0; k < 4; ++k) {
    // (k + 0.5) / 4 is the middle of swing k, where it peaks: swing 1 at 0.375 with -(1 - 1/4) =
    // -0.75.
    EXPECT_NEAR(platform::tween_detail::PunchOffset({1, 0, 0}, (k + 0.5f) / 4, 4, 1).x, peaks[k],
                1e-5f);
  }
  EXPECT_EQ(platform::tween_detail::PunchSwings(10, 0.4f), 4);
  // 10 x 0.01 is far less than one swing, but a punch has at least one.
  EXPECT_EQ(platform::tween_detail::PunchSwings(10, 0.01f), 1);
}

TEST_F(TransformTweensTest, ShakeStaysOnItsAxesWithinItsStrengthAndReturns) {
  // The board's shake: 0.3 s, strength 10 on x only, vibrato 10, randomness 90, fading out.
  Transform& board = Make("board")->transform();
  board.SetLocalPosition({5, 7, 9});
  Tween shake = platform::DOShakePosition(board, 0.3f, Vector3{10, 0, 0}, 10, 90, true);
  float widest = 0;
  // Twelve steps cover 0.3 s; the limit of 20 only guards against a shake that doesn't end.
  for (int i = 0; i < 20 && !shake.IsDone(); ++i) {
    Step(0.025);
    const Vector3 p = board.localPosition();
    EXPECT_FLOAT_EQ(p.y, 7);
    EXPECT_FLOAT_EQ(p.z, 9);
    EXPECT_LE(std::fabs(p.x - 5), 10.0f + 1e-4f);
    widest = std::max(widest, std::fabs(p.x - 5));
  }
  // The direction is random, so only a lower limit can be asked for. It shows that the board moved
  // at all, which the checks in the loop would also pass without.
  EXPECT_GT(widest, 0.5f);
  EXPECT_TRUE(shake.IsComplete());
  EXPECT_THAT(board.localPosition(), NearVector(Vector3(5, 7, 9), 1e-6f));
}

TEST_F(TransformTweensTest, ShakePathIsSeededFadesAndTurnsBack) {
  platform::Random first(42);
  platform::Random second(42);
  // Two generators with the same seed must give identical paths, so the points are compared
  // exactly.
  const platform::tween_detail::ShakePath a({3, 2, 0}, 1, 10, 90, true, first);
  const platform::tween_detail::ShakePath b({3, 2, 0}, 1, 10, 90, true, second);
  ASSERT_EQ(a.points().size(), 11u);  // rest, 9 shakes, rest
  EXPECT_EQ(a.points(), b.points());
  EXPECT_EQ(a.points().front(), Vector3{});
  EXPECT_EQ(a.points().back(), Vector3{});
  // Leaves out the rest points at both ends. Writing k + 1 < size avoids subtracting from an
  // unsigned size.
  for (std::size_t k = 1; k + 1 < a.points().size(); ++k) {
    const Vector3 p = a.points()[k];
    // The strength falls evenly over the path: shake 5 of 10 may reach half of it.
    const float fade = 1 - k / 10.0f;
    EXPECT_FLOAT_EQ(p.z, 0);
    // Within the strength ellipse, faded.
    EXPECT_LE((p.x / 3) * (p.x / 3) + (p.y / 2) * (p.y / 2), fade * fade + 1e-4f);
    if (k > 1) {
      // Randomness 90: never further than a right angle from straight back.
      const Vector3 before = a.points()[k - 1];
      // Dividing by the strength turns the ellipse back into a circle, where angles can be
      // compared. A dot product of at most 0 then means at least 90 degrees from the previous
      // shake.
      const Vector3 unitBefore{before.x / 3, before.y / 2, 0};
      const Vector3 unitNow{p.x / 3, p.y / 2, 0};
      EXPECT_LE(Vector3::Dot(unitBefore, unitNow), 1e-4f) << "shake " << k;
    }
  }
  // Eleven points divide the duration into ten equal spans, so 0.1 falls on point 1 and 0.15 half
  // way to point 2, in a straight line between them.
  EXPECT_THAT(a.At(0.1f), NearVector(a.points()[1], 1e-5f));
  EXPECT_THAT(a.At(0.15f), NearVector((a.points()[1] + a.points()[2]) * 0.5f, 1e-5f));

  platform::Random third(7);
  const platform::tween_detail::ShakePath flat({1, 1, 1}, 0.5f, 10, 0, false, third);
  for (std::size_t k = 1; k + 1 < flat.points().size(); ++k) {
    EXPECT_NEAR(flat.points()[k].Magnitude(), 1, 1e-4f);  // no fading
    if (k > 1) {
      // Without randomness each shake goes straight to the opposite side.
      EXPECT_THAT(flat.points()[k], NearVector(-flat.points()[k - 1], 1e-4f));  // no randomness
    }
  }
}

TEST_F(TransformTweensTest, JumpHopsOverAStraightMove) {
  // The capture jump: power 15, one jump, 0.4 s.
  Transform& peg = Make("peg")->transform();
  peg.SetLocalPosition({0, 2, 0});
  int arrived = 0;
  platform::Sequence jump =
      platform::DOLocalJump(peg, {10, 2, 4}, 15, 1, 0.4f).OnComplete([&arrived] { ++arrived; });
  Step(0.1);
  // A quarter of the way the hop is at 4 x 0.25 x 0.75 = 0.75 of its power. That height is added
  // to the straight line, which stays at y = 2.
  EXPECT_THAT(peg.localPosition(), NearVector(Vector3(2.5f, 2 + 15 * 0.75f, 1), 1e-4f));
  Step(0.1);
  EXPECT_THAT(peg.localPosition(), NearVector(Vector3(5, 17, 2), 1e-4f));
  Step(0.2);
  EXPECT_THAT(peg.localPosition(), NearVector(Vector3(10, 2, 4), 1e-4f));
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(jump.IsDone());

  EXPECT_FLOAT_EQ(platform::tween_detail::JumpHeight(0.25f, 2), 1);
  EXPECT_FLOAT_EQ(platform::tween_detail::JumpHeight(0.5f, 2), 0);
  // 0.625 of two hops is a quarter into the second one, so it has the height 0.75 again.
  EXPECT_FLOAT_EQ(platform::tween_detail::JumpHeight(0.625f, 2), 0.75f);
}

TEST_F(TransformTweensTest, WorldJumpInASequenceAndKilledByTransform) {
  Transform& peg = Make("peg")->transform();
  platform::Sequence path = Tweens::NewSequence();
  path.AppendInterval(0.25f)
      .Append(platform::DOJump(peg, {1, 0, 0}, 5, 1, 0.25f))
      .Append(platform::DOJump(peg, {2, 0, 0}, 5, 1, 0.25f));
  Step();
  Step();
  // At 0.5 s the first jump has landed and the second is about to start from there, which is why
  // half of it gives x = 1.5 below.
  EXPECT_THAT(peg.position(), NearVector(Vector3(1, 0, 0), 1e-4f));
  Step(0.125);
  EXPECT_THAT(peg.position(), NearVector(Vector3(1.5f, 5, 0), 1e-4f));
  // Both jumps inside the path: the finished one too, which a loop would play again.
  EXPECT_EQ(platform::DOKill(peg), 2);
  Step();
  EXPECT_THAT(peg.position(), NearVector(Vector3(1.5f, 5, 0), 1e-4f));
  // Killing its children doesn't shorten the path: it runs on from 0.625 to its end at 0.75 and
  // completes, while the peg hangs where it was.
  EXPECT_TRUE(path.IsComplete());
}

TEST_F(TransformTweensTest, RectTransformShortcuts) {
  GameObject* object = Make("panel", nullptr, true);
  auto& rect = object->transformAs<platform::RectTransform>();
  rect.SetAnchoredPosition({0, 200});
  platform::DOAnchorPosY(rect, 0, 0.25f).SetEase(Ease::OutBack);  // the toast slide-in
  platform::DOAnchorPosX(rect, 50, 0.5f).SetEase(Ease::Linear);
  platform::DOSizeDelta(rect, {0, 120}, 0.5f).SetEase(Ease::Linear);
  Step();
  EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-4f);
  EXPECT_NEAR(rect.anchoredPosition().x, 25, 1e-4f);
  // A size of (0, 120) reached from (100, 100) is (50, 110) half way, so the panel starts at 100
  // by 100.
  EXPECT_NEAR(rect.sizeDelta().x, 50, 1e-4f);
  EXPECT_NEAR(rect.sizeDelta().y, 110, 1e-4f);
  Step();
  // Exact equality: at its end a tween writes the target itself, not an approximation.
  EXPECT_EQ(rect.anchoredPosition(), (Vector2{50, 0}));

  Tween punch = platform::DOPunchAnchorPos(rect, {0, 20}, 0.5f, 4);  // two swings
  Step();
  EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-4f);  // end of the first swing
  Step();
  EXPECT_EQ(rect.anchoredPosition(), (Vector2{50, 0}));
  EXPECT_TRUE(punch.IsDone());

  platform::DOShakeAnchorPos(rect, 0.5f, 30);
  platform::Sequence hop = platform::DOJumpAnchorPos(rect, {0, 0}, 40, 2, 0.5f);
  EXPECT_TRUE(Tweens::IsTweening(&rect));
  // Completes both instead of stopping them. The shake goes back to its rest at (50, 0) and the
  // jump, begun after it, writes (0, 0) last; in the other order the panel would end at 50.
  EXPECT_EQ(platform::DOKill(rect, true), 2);
  EXPECT_EQ(rect.anchoredPosition(), (Vector2{0, 0}));  // the jump completed last
  EXPECT_TRUE(hop.IsComplete());
}

TEST_F(TransformTweensTest, InactiveTargetKeepsMovingAndDestroyedOneIsLeftAlone) {
  GameObject* hidden = Make("hidden");
  // Inactive objects are not destroyed ones: their tweens go on, so the object is in the right
  // place when shown again.
  hidden->SetActive(false);
  platform::DOMoveX(hidden->transform(), 10, 0.5f).SetEase(Ease::Linear);
  GameObject* doomed = Make("doomed");
  GameObject* doomedChild = Make("doomed child", doomed);
  Tween childMove = platform::DOScale(doomedChild->transform(), 3, 1);
  Step();
  EXPECT_NEAR(hidden->transform().position().x, 5, 1e-4f);
  platform::Destroy(doomed);  // the child goes with it
  Step();
  Step();
  EXPECT_NEAR(hidden->transform().position().x, 10, 1e-4f);
  // The handle can still be asked after its tween has ended. It reports a kill and not a
  // completion, since the scale didn't reach 3.
  EXPECT_TRUE(childMove.IsDone());
  EXPECT_FALSE(childMove.IsComplete());
}

}  // namespace
