#pragma once

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/harness.h"
#include "tests/support/physics_board.h"

namespace physicstest {

// Frames of exactly one fixed step each, on a manual clock.
class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    harness.Step(0.02);  // the first frame measures no time
  }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i)
      harness.Step(0.02);
  }

  kvtest::Harness harness;
};

}  // namespace physicstest
