#pragma once

#include <memory>

#include "platform/physics/physic_material.h"

namespace carrom {

// The four physics materials every carrom board shares for the run: each scene's colliders take
// these, so a change made by the tuning panel holds in every board built afterwards. A new run
// (a new engine) starts from the defaults again.
struct PhysicsMaterials {
  static constexpr float kStrikerBounce = 0.4f;
  static constexpr float kCoinBounce = 0.6f;
  static constexpr float kGroundBounce = 0.4f;
  static constexpr float kGroundStaticFriction = 0.3f;
  static constexpr float kGroundDynamicFriction = 0.2f;
  static constexpr float kBoundaryBounce = 0.7f;

  std::shared_ptr<platform::PhysicMaterial> striker =
      std::make_shared<platform::PhysicMaterial>("Striker", kStrikerBounce, 0, 0);
  std::shared_ptr<platform::PhysicMaterial> coin =
      std::make_shared<platform::PhysicMaterial>("Coin", kCoinBounce, 0, 0);
  std::shared_ptr<platform::PhysicMaterial> ground = std::make_shared<platform::PhysicMaterial>(
      "Ground", kGroundBounce, kGroundStaticFriction, kGroundDynamicFriction);
  std::shared_ptr<platform::PhysicMaterial> boundary =
      std::make_shared<platform::PhysicMaterial>("Boundary", kBoundaryBounce, 0, 0);
};

PhysicsMaterials& SharedPhysicsMaterials();

}  // namespace carrom
