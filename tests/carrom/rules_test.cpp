// The plain rules: scoring a shot, the game's end, the trays, the gesture, undo snapshots.
#include <gtest/gtest.h>

#include "carrom/coins/coin_kinds.h"
#include "carrom/coins/tray_choice.h"
#include "carrom/match/moves_output.h"
#include "carrom/match/shot_rules.h"
#include "carrom/striker/thrust_rules.h"

namespace carrom {
namespace {

TEST(ThrustRules, TheDragWindowIsOpenAndTheThrustHoldsOutsideIt) {
  const DragTuning tuning;
  EXPECT_FALSE(ReadDrag(tuning, 0.3f, 0).inWindow);
  EXPECT_FALSE(ReadDrag(tuning, 1.5f, 0).inWindow);
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.3f, 5000).thrust, 5000);
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.31f, 0).thrust, 3720);
  const DragReading far = ReadDrag(tuning, 1.2f, 0);
  EXPECT_FLOAT_EQ(far.thrust, 14400);
  EXPECT_FLOAT_EQ(far.ringScale, 2.1f);
  EXPECT_FLOAT_EQ(ReadDrag(tuning, 0.1f, far.thrust).thrust, 14400);
  EXPECT_FALSE(ShotHasThrust(0));
  EXPECT_TRUE(ShotHasThrust(THRUS_THRESTHOLD));
}

}  // namespace
}  // namespace carrom
