/*
 * Builds a small walled board out of physics objects and fills it with discs. Build makes the
 * fixed parts and the materials first, since AddBreak and AddStriker give those same shared
 * materials to their discs. Both go through AddDisc and record the result in the board; Discs and
 * AllAtRest see only what is recorded there.
 */
#include "tests/support/physics_board.h"

#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace kvtest {

using namespace platform;

namespace {

GameObject* Box(const std::string& name, Vector3 center, Vector3 size,
                std::shared_ptr<PhysicMaterial> material, const std::string& tag) {
  GameObject* object = CreateGameObject(name);
  object->SetTag(tag);
  object->transform().SetPosition(center);
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetSharedMaterial(std::move(material));
  return object;
}

}  // namespace

// The object must carry a Rigidbody, as those from AddDisc do; the floor, walls and pockets get
// only colliders.
Rigidbody& BodyOf(GameObject* object) {
  return *object->GetComponent<Rigidbody>();
}

TestBoard TestBoard::Build() {
  TestBoard board;
  board.floorMaterial = std::make_shared<PhysicMaterial>("Ground", 0.4f, 0.3f, 0.2f);
  board.wallMaterial = std::make_shared<PhysicMaterial>("Boundary", 0.7f, 0, 0);
  board.coinMaterial = std::make_shared<PhysicMaterial>("Coin", 0.6f, 0, 0);
  board.strikerMaterial = std::make_shared<PhysicMaterial>("Striker", 0.4f, 0, 0);
  // One unit thick and centred at -0.5, so the top face lies at y = 0. Its side of 8 reaches under
  // the walls to their outer faces.
  board.floor = Box("Floor", {0, -0.5f, 0}, {2 * kInner + 2, 1, 2 * kInner + 2},
                    board.floorMaterial, "Board");
  board.floor->SetLayer(Physics::kNoCastLayer);
  // Half a wall's thickness beyond the inner face: 3 + 0.5 = 3.5, so a wall fills 3 to 4. The span
  // of 8 makes neighbouring walls overlap at the corners and leaves no gap there.
  const float wall_center = kInner + 0.5f;
  const float span = 2 * kInner + 2;
  board.walls = {
      Box("WallEast", {wall_center, 0.5f, 0}, {1, 1, span}, board.wallMaterial, "Boundary"),
      Box("WallWest", {-wall_center, 0.5f, 0}, {1, 1, span}, board.wallMaterial, "Boundary"),
      Box("WallNorth", {0, 0.5f, wall_center}, {span, 1, 1}, board.wallMaterial, "Boundary"),
      Box("WallSouth", {0, 0.5f, -wall_center}, {span, 1, 1}, board.wallMaterial, "Boundary"),
  };
  // One pocket radius in from both walls: at 2.7 a sphere of radius 0.3 just touches the inner
  // faces at 3.
  const float corner = kInner - 0.3f;
  const Vector3 spots[4] = {
      {-corner, 0, corner}, {corner, 0, corner}, {corner, 0, -corner}, {-corner, 0, -corner}};
  for (int i = 0; i < 4; ++i) {
    GameObject* pocket = CreateGameObject("PT" + std::to_string(i + 1));
    pocket->SetTag("PocketTrigger");
    pocket->transform().SetPosition(spots[i]);
    auto* sphere = pocket->AddComponent<SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetIsTrigger(true);
    board.pockets.push_back(pocket);
  }
  return board;
}

// Returns the disc without recording it: a caller that wants it in Discs must store it in coins or
// striker.
GameObject* TestBoard::AddDisc(const std::string& name, float x, float z, float radius, float mass,
                               std::shared_ptr<PhysicMaterial> material, const std::string& tag) {
  GameObject* disc = CreateGameObject(name);
  disc->SetTag(tag);
  // A centre one radius up puts the sphere's lowest point on the floor's top at y = 0.
  disc->transform().SetPosition({x, radius, z});
  auto* body = disc->AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetDrag(kDrag);
  body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotationX |
                       RigidbodyConstraints::FreezeRotationZ);
  auto* sphere = disc->AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetSharedMaterial(std::move(material));
  return disc;
}

void TestBoard::AddBreak() {
  // Spacing of 2.02 radii, 0.303 against a coin's width of 0.3, so coins start close but not
  // overlapping.
  const float step = 2.02f * kCoinRadius;
  std::vector<Vector3> spots{{0, 0, 0}};
  for (int ring = 1; ring <= 2; ++ring) {
    // 6 spots in ring 1 and 12 in ring 2, with the centre one, make 19.
    for (int k = 0; k < 6 * ring; ++k) {
      const float angle = static_cast<float>(k) * 2 * kPi / static_cast<float>(6 * ring);
      spots.push_back({std::cos(angle) * step * static_cast<float>(ring), 0,
                       std::sin(angle) * step * static_cast<float>(ring)});
    }
  }
  for (std::size_t i = 0; i < spots.size(); ++i) {
    coins.push_back(AddDisc("Coin" + std::to_string(i), spots[i].x, spots[i].z, kCoinRadius,
                            kCoinMass, coinMaterial, "Coin"));
  }
}

void TestBoard::AddStriker(float x) {
  striker = AddDisc("Striker", x, -2.2f, kStrikerRadius, kStrikerMass, strikerMaterial, "Striker");
}

std::vector<GameObject*> TestBoard::Discs() const {
  std::vector<GameObject*> discs = coins;
  if (striker != nullptr) discs.push_back(striker);
  return discs;
}

// Compares with exactly zero, so the slightest drift counts as motion. Spin is not looked at, and
// a board without discs is at rest.
bool TestBoard::AllAtRest() const {
  for (GameObject* disc : Discs()) {
    if (BodyOf(disc).velocity().SqrMagnitude() != 0) return false;
  }
  return true;
}

}  // namespace kvtest
