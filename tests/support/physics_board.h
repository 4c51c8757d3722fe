#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"

namespace kvtest {

// A carrom-like board for physics tests and benchmarks: a floor (on the NoCast layer) with its
// top at y = 0, four walls whose inner faces stand at x, z = +-3, four corner pocket triggers
// and, on request, the 19 coins of a break in a hexagon at the centre and a striker on its
// baseline. The discs rest on the floor, slide and spin only in its plane.
struct TestBoard {
  static constexpr float kInner = 3;  // inner faces of the walls
  static constexpr float kCoinRadius = 0.15f;
  static constexpr float kStrikerRadius = 0.2f;
  static constexpr float kCoinMass = 1.8f;
  static constexpr float kStrikerMass = 2.4f;
  static constexpr float kDrag = 1;

  std::shared_ptr<platform::PhysicMaterial> floorMaterial;
  std::shared_ptr<platform::PhysicMaterial> wallMaterial;
  std::shared_ptr<platform::PhysicMaterial> coinMaterial;
  std::shared_ptr<platform::PhysicMaterial> strikerMaterial;
  platform::GameObject* floor = nullptr;
  std::vector<platform::GameObject*> walls;
  std::vector<platform::GameObject*> pockets;
  std::vector<platform::GameObject*> coins;
  platform::GameObject* striker = nullptr;

  // Floor, walls and pockets.
  static TestBoard Build();
  // A disc on the floor at (x, z).
  platform::GameObject* AddDisc(const std::string& name, float x, float z, float radius, float mass,
                                std::shared_ptr<platform::PhysicMaterial> material,
                                const std::string& tag);
  void AddBreak();
  void AddStriker(float x);

  // Every disc, the striker last.
  std::vector<platform::GameObject*> Discs() const;
  bool AllAtRest() const;
};

platform::Rigidbody& BodyOf(platform::GameObject* object);

// The force that gives a body of `mass` the speed `speed` in one fixed step.
inline float ThrustFor(float speed, float mass) {
  return speed * mass / 0.02f;
}

}  // namespace kvtest
