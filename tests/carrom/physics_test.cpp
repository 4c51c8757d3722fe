// The board's feel: the drags that set how far a shot carries and how soon a break settles, and
// the pockets' catch at full power.
#include <cmath>

#include "carrom/coins/coin_controller.h"
#include "carrom/common/board_geometry.h"
#include "carrom/match/game_manager.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "tests/carrom/carrom_fixture.h"

namespace carrom::carromtest {
namespace {

class PhysicsTest : public CarromTest {
 protected:
  // Shoots player 1's striker straight up the board from x = 1.3, clear of the rosette, and
  // returns how far it travelled until it stopped.
  float TravelOfShot(float pull) {
    StrikerController& striker = Striker(TURN::PLAYER_1);
    striker.strikerBaseMover->baseMoverSlider->SetValue(1.3f);
    harness.StepFrames(3);
    platform::Rigidbody& body = *striker.body();
    Shoot(TURN::PLAYER_1, {0, 0, 1}, pull, 3);
    float travelled = 0;
    platform::Vector3 last = body.position();
    for (int frame = 0; frame < 1200; ++frame) {
      harness.Step();
      travelled += (body.position() - last).Magnitude();
      last = body.position();
      if (frame > 5 && body.velocity().SqrMagnitude() == 0) break;
    }
    return travelled;
  }

  static bool AnythingMoves() {
    for (int i = 0; i < 19; ++i) {
      if (Coin(i).body()->velocity().SqrMagnitude() > 0) return true;
    }
    return Striker(TURN::PLAYER_1).body()->velocity().SqrMagnitude() > 0;
  }
};

TEST_F(PhysicsTest, TheGentlestShotCarriesTheStrikerAboutABoardsWidthAndTheHardestOffTwoWalls) {
  StartMatch(GAME_MODE::PRACTICE);
  const float gentle = TravelOfShot(0.31f);  // 3720
  EXPECT_GT(gentle, 0.9f * 2 * board::kField);
  EXPECT_LT(gentle, 1.25f * 2 * board::kField);
  ASSERT_TRUE(StepUntilReady());
  const int edgeHits = Played("sfx_puck_hits_edge_20");
  EXPECT_GT(TravelOfShot(1.4999f), 2 * 2 * board::kField);  // 18000
  EXPECT_GE(Played("sfx_puck_hits_edge_20") - edgeHits, 2) << "it rebounds from two walls";
}

TEST_F(PhysicsTest, AFullPowerBreakSettlesWithinFiveSeconds) {
  StartMatch(GAME_MODE::PRACTICE);
  Shoot(TURN::PLAYER_1, {0, 0, 1}, 1.4999f, 3);
  harness.StepFrames(3);
  const double start = harness.clock().Now();
  EXPECT_TRUE(StepUntil([] { return !AnythingMoves(); }, 5));
  EXPECT_LT(harness.clock().Now() - start, 5);
  EXPECT_TRUE(StepUntilReady()) << "the shot ends and the next one waits";
}

// A coin at the speed of the hardest shot heading into a pocket, from the middle or along a
// wall, never crosses the pocket's catch between two steps: the walls stop it inside.
TEST_F(PhysicsTest, CoinsSentIntoThePocketsAtFullPowerAreCaught) {
  StartMatch(GAME_MODE::PRACTICE);
  const float speed = 18000 * 0.02f / board::kStrikerMass;
  const float edge = board::kField - board::kCoinRadius - 0.02f;
  struct Run {
    float x, z;    // start
    float dx, dz;  // heading
  };
  const Run runs[] = {
      {0.8f, 0.8f, 1, 1},     {-0.8f, 0.8f, -1, 1},   {0.8f, -0.8f, 1, -1}, {-0.8f, -0.8f, -1, -1},
      {edge, 0, 0, 1},        {-edge, 0, 0, -1},      {0, edge, 1, 0},      {0, -edge, -1, 0},
      {1.5f, 2.2f, 1, 0.55f}, {2.2f, 1.5f, 0.55f, 1},
  };
  // Every coin but the one running out of the way.
  for (int other = 1; other < 19; ++other)
    TakeOff(other);
  int coin = 0;
  for (const Run& run : runs) {
    CoinController& target = Coin(coin);
    PlaceCoin(coin, run.x, run.z);
    const platform::Vector3 heading = platform::Vector3{run.dx, 0, run.dz}.Normalized();
    target.body()->SetVelocity(heading * speed);
    // Caught on its first way in, in the corner it heads for.
    const float sx = run.dx != 0 ? std::copysign(1.0f, run.dx) : std::copysign(1.0f, run.x);
    const float sz = run.dz != 0 ? std::copysign(1.0f, run.dz) : std::copysign(1.0f, run.z);
    EXPECT_TRUE(StepUntil([&] { return !target.isCoinActive; }, 0.25))
        << "from (" << run.x << ", " << run.z << ")";
    EXPECT_NEAR(target.pocketGoto.x, sx * board::kPocketSpot, 1e-4f);
    EXPECT_NEAR(target.pocketGoto.z, sz * board::kPocketSpot, 1e-4f);
    ++coin;
  }
}

}  // namespace
}  // namespace carrom::carromtest
