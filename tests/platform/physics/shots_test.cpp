/*
 * Fires the striker at coins on a test board and checks that fast discs neither pass through walls
 * or each other nor fail to settle. One test plays a hundred seeded breaks on a single board,
 * putting the discs back before each shot and measuring the worst wall and disc overlap after
 * every step. Another plays the same break twice in separate harnesses and compares the raw bits
 * of each step. The last follows one shot that would cross several coin widths in a step. Forces
 * take effect through the steps that follow them, so positions and speeds are read after stepping.
 */
#include <cmath>
#include <cstring>
#include <random>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;
using physicstest::PhysicsTest;

struct Shot {
  float strikerX;
  float angleDegrees;  // from straight up the board (+Z)
  float thrust;
};

// Gives a unit vector in the board's plane, so multiplying it by a thrust keeps the thrust's size.
// 0 degrees is (0, 0, 1), 90 is (1, 0, 0), and negative angles lean towards -X.
Vector3 Aim(float degrees) {
  const float radians = degrees * kDeg2Rad;
  return {std::sin(radians), 0, std::cos(radians)};
}

// The deepest two discs overlap.
float WorstOverlap(const TestBoard& board) {
  const auto discs = board.Discs();
  // Starts far below zero so that a gap, which counts as a negative overlap, can still be the
  // result. With fewer than two discs this value is returned as it is.
  float worst = -1e9f;
  for (std::size_t i = 0; i < discs.size(); ++i) {
    for (std::size_t j = i + 1; j < discs.size(); ++j) {
      const float ri =
          discs[i] == board.striker ? TestBoard::kStrikerRadius : TestBoard::kCoinRadius;
      const float rj =
          discs[j] == board.striker ? TestBoard::kStrikerRadius : TestBoard::kCoinRadius;
      const float apart =
          Vector3::Distance(discs[i]->transform().position(), discs[j]->transform().position());
      // Positive when the discs overlap, zero when they touch, negative when there is space
      // between them.
      worst = std::max(worst, ri + rj - apart);
    }
  }
  return worst;
}

// The farthest a disc's centre went past where a wall would stop it.
float WorstReach(const TestBoard& board) {
  float worst = -1e9f;
  for (GameObject* disc : board.Discs()) {
    const Vector3 p = disc->transform().position();
    const float radius = disc == board.striker ? TestBoard::kStrikerRadius : TestBoard::kCoinRadius;
    // The walls form a square around the origin, so the larger of |x| and |z| decides. Adding the
    // radius gives the disc's outer edge, and a positive result means that edge is inside a wall.
    worst = std::max(worst, std::max(std::fabs(p.x), std::fabs(p.z)) + radius - TestBoard::kInner);
  }
  return worst;
}

class ShotsTest : public PhysicsTest {};

TEST_F(ShotsTest, SeededBreaksAtFullPowerStayInsideTheWallsAndComeToRest) {
  // A fixed seed repeats the same shots on each run, so the shot number in a failure message can
  // be played again.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<float> slider(-1.35f, 1.35f);
  std::uniform_real_distribution<float> aim(-70, 70);
  TestBoard board = TestBoard::Build();
  board.AddBreak();
  board.AddStriker(0);
  // Indexed in the order of Discs(), which must stay the same for the resets below to match disc
  // and home.
  std::vector<Vector3> homes;
  for (GameObject* disc : board.Discs())
    homes.push_back(disc->transform().position());

  float deepest = 0;
  float deepest_overlap = 0;
  int longest = 0;
  for (int shot = 0; shot < 100; ++shot) {
    // Alternates between two thrusts, about 150 and 225 units a second for the striker.
    const float thrust = shot % 2 == 0 ? 18000.0f : 27000.0f;
    // Every disc back home, still.
    const auto discs = board.Discs();
    // Position alone is not enough: speed or spin left over from a shot that ran into the step
    // limit would leak into the next one.
    for (std::size_t i = 0; i < discs.size(); ++i) {
      BodyOf(discs[i]).SetPosition(homes[i]);
      BodyOf(discs[i]).SetVelocity({});
      BodyOf(discs[i]).SetAngularVelocity({});
    }
    // Comes after the reset loop, which has just put the striker back at its own home.
    BodyOf(board.striker).SetPosition({slider(random), TestBoard::kStrikerRadius, -2.2f});
    BodyOf(board.striker).AddForce(Aim(aim(random)) * thrust);
    float worst = -1e9f;
    float overlap = -1e9f;
    int steps = 0;
    // Steps once before asking about rest, because the discs were stilled just above and a plain
    // while loop could end before the shot began.
    do {
      Steps();
      worst = std::max(worst, WorstReach(board));
      overlap = std::max(overlap, WorstOverlap(board));
      ++steps;
    } while (!board.AllAtRest() && steps < 1500);
    // A disc pressed by others may end a step a little into a wall or another disc, never
    // through it.
    EXPECT_LT(worst, TestBoard::kCoinRadius / 2) << "shot " << shot;
    EXPECT_LT(overlap, TestBoard::kCoinRadius / 2) << "shot " << shot;
    deepest = std::max(deepest, worst);
    deepest_overlap = std::max(deepest_overlap, overlap);
    longest = std::max(longest, steps);
    EXPECT_TRUE(board.AllAtRest()) << "shot " << shot << " still moving after " << steps;
    for (GameObject* disc : board.Discs()) {
      // Height must stay at the disc's own radius, so no collision may lift a disc or press it
      // into the board.
      EXPECT_FLOAT_EQ(disc->transform().position().y,
                      disc == board.striker ? TestBoard::kStrikerRadius : TestBoard::kCoinRadius);
    }
  }
  std::printf("deepest into a wall %.4f, into a disc %.4f; longest shot %d steps\n", deepest,
              deepest_overlap, longest);
}

// The striker's and coins' poses and velocities, as raw bits.
std::vector<std::uint32_t> Snapshot(const TestBoard& board) {
  std::vector<std::uint32_t> bits;
  auto add = [&bits](float value) {
    // Copying the bytes makes the comparison exact: 0.0 and -0.0 compare equal as floats but
    // differ here.
    std::uint32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    bits.push_back(raw);
  };
  for (GameObject* disc : board.Discs()) {
    const Vector3 p = disc->transform().position();
    const Quaternion q = disc->transform().rotation();
    const Vector3 v = BodyOf(disc).velocity();
    for (float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z})
      add(value);
  }
  return bits;
}

// Builds its own harness and board on each call, so the second play inherits no bodies or contacts
// from the first. A frame is kept for each of 200 steps, which lets the test name the step where
// two plays part.
std::vector<std::vector<std::uint32_t>> PlayBreak() {
  kvtest::Harness harness;
  harness.Step(0.02);
  TestBoard board = TestBoard::Build();
  board.AddBreak();
  board.AddStriker(0.4f);
  BodyOf(board.striker).AddForce(Aim(-7) * 27000);
  std::vector<std::vector<std::uint32_t>> frames;
  for (int i = 0; i < 200; ++i) {
    harness.Step(0.02);
    frames.push_back(Snapshot(board));
  }
  return frames;
}

TEST_F(ShotsTest, AReplayedShotGivesTheSameBits) {
  const auto first = PlayBreak();
  const auto second = PlayBreak();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], second[i]) << "step " << i;
  // The break did move the coins.
  EXPECT_NE(first.front(), first.back());
}

TEST_F(ShotsTest, AFullPowerShotMeetsTheCoinInItsPath) {
  TestBoard board = TestBoard::Build();
  GameObject* coin = board.AddDisc("Coin", 0, 1.5f, TestBoard::kCoinRadius, TestBoard::kCoinMass,
                                   board.coinMaterial, "Coin");
  board.AddStriker(0);
  // 225 units a second: 4.5 units a step, many coins wide.
  BodyOf(board.striker).AddForce({0, 0, 27000});
  Steps();
  // The step's motion stops where the striker meets the coin.
  EXPECT_NEAR(BodyOf(board.striker).velocity().z, 225 * (1 - 0.02f), 1);
  // Centres one sum of radii apart means the discs are just touching. Without a sweep along the
  // path, the striker could have jumped past the coin in this step.
  EXPECT_NEAR(coin->transform().position().z - board.striker->transform().position().z,
              TestBoard::kCoinRadius + TestBoard::kStrikerRadius, 0.01f);
  // The first step ends at the contact with the striker still at about 220 units a second. This
  // one carries out the hit, and most of the speed goes over to the coin.
  Steps();
  EXPECT_GT(BodyOf(coin).velocity().z, 150) << "the coin was struck";
  EXPECT_LT(BodyOf(board.striker).velocity().z, 100);
  // The coin reaches the far wall and comes back; the striker stays behind it.
  for (int i = 0; i < 50; ++i) {
    Steps();
    EXPECT_LE(coin->transform().position().z, TestBoard::kInner);
    EXPECT_LT(board.striker->transform().position().z, coin->transform().position().z + 0.01f);
  }
}

}  // namespace
