/*
 * Casts rays, spheres and capsules along a row of colliders on the X axis and checks what is hit
 * first, at what distance, and what is passed over. The fixture builds the row anew for each test,
 * and the tests hide, destroy or mask parts of it to bring the next collider to the front. Apart
 * from one check after a destroy, the casts run without a physics step in between, so they also
 * show that new, hidden and destroyed colliders count at once.
 */
#include <cmath>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using namespace platform;
using physicstest::PhysicsTest;

GameObject* Sphere(const std::string& name, Vector3 at, float radius, bool trigger = false) {
  GameObject* object = CreateGameObject(name);
  object->transform().SetPosition(at);
  auto* sphere = object->AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(trigger);
  return object;
}

// The size is the full edge length: a box of 1 centred at x = 6 has its near face at 5.5.
GameObject* Box(const std::string& name, Vector3 at, Vector3 size, int layer = 0) {
  GameObject* object = CreateGameObject(name);
  object->transform().SetPosition(at);
  object->SetLayer(layer);
  object->AddComponent<BoxCollider>()->SetSize(size);
  return object;
}

// Along +X from the origin: a ball around the start, a trigger, a box on NoCast and a wall.
class QueriesTest : public PhysicsTest {
 protected:
  // Near faces along the ray lie at 1.7 for the trigger, 3.5 for the NoCast box and 5.5 for the
  // wall; the expected distances below follow from these. Moving or resizing one object changes
  // several rows of the table.
  QueriesTest() {
    start_ball = Sphere("StartBall", {0, 0, 0}, 0.5f);
    trigger = Sphere("Trigger", {2, 0, 0}, 0.3f, true);
    no_cast = Box("NoCastBox", {4, 0, 0}, {1, 1, 1}, Physics::kNoCastLayer);
    wall = Box("Wall", {6, 0, 0}, {1, 4, 4});
  }

  GameObject* start_ball;
  GameObject* trigger;
  GameObject* no_cast;
  GameObject* wall;
};

enum class Kind { Ray, Sphere, Capsule };

struct CastCase {
  const char* name;
  Kind kind;
  int layerMask;
  // Hides the trigger when false, so that a collider behind it can be the first hit.
  bool triggerShown;
  const char* expected;  // nullptr: nothing
  float distance;
};

// The three shapes share start and direction. The capsule stands upright, across its path, so its
// leading side is 0.2 ahead of the axis just like the sphere's, and both expect the same
// distances: against the trigger, 2 - 0.3 - 0.2 = 1.5.
bool CastOnce(Kind kind, int mask, RaycastHit& hit, float maxDistance = Physics::kInfinity) {
  const Vector3 from{0, 0, 0};
  const Vector3 along{1, 0, 0};
  switch (kind) {
    case Kind::Ray:
      return Physics::Raycast(from, along, hit, maxDistance, mask);
    case Kind::Sphere:
      return Physics::SphereCast(from, 0.2f, along, hit, maxDistance, mask);
    case Kind::Capsule:
      return Physics::CapsuleCast({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f, along, hit, maxDistance, mask);
  }
  return false;
}

TEST_F(QueriesTest, EachCastReportsItsFirstHitSkippingTheStartOverlapAndNoCastUnlessMasked) {
  // A mask holds one bit per layer, so this one sees the NoCast layer and no other.
  const int no_cast_only = 1 << Physics::kNoCastLayer;
  const CastCase cases[] = {
      {"ray: the trigger is reported", Kind::Ray, Physics::kDefaultCastLayers, true, "Trigger",
       1.7f},
      {"sphere: the trigger is reported", Kind::Sphere, Physics::kDefaultCastLayers, true,
       "Trigger", 1.5f},
      {"capsule: the trigger is reported", Kind::Capsule, Physics::kDefaultCastLayers, true,
       "Trigger", 1.5f},
      {"ray: NoCast skipped without a mask", Kind::Ray, Physics::kDefaultCastLayers, false, "Wall",
       5.5f},
      {"sphere: NoCast skipped without a mask", Kind::Sphere, Physics::kDefaultCastLayers, false,
       "Wall", 5.3f},
      {"capsule: NoCast skipped without a mask", Kind::Capsule, Physics::kDefaultCastLayers, false,
       "Wall", 5.3f},
      {"ray: NoCast seen with its mask", Kind::Ray, no_cast_only, true, "NoCastBox", 3.5f},
      {"sphere: NoCast seen with its mask", Kind::Sphere, no_cast_only, true, "NoCastBox", 3.3f},
      {"capsule: NoCast seen with its mask", Kind::Capsule, no_cast_only, true, "NoCastBox", 3.3f},
      {"ray: every layer", Kind::Ray, Physics::kAllLayers, false, "NoCastBox", 3.5f},
      {"sphere: a mask of nothing", Kind::Sphere, 0, true, nullptr, 0},
  };
  for (const CastCase& c : cases) {
    // Set in every round, because the cases share one row and the previous one may have left the
    // trigger hidden.
    trigger->SetActive(c.triggerShown);
    RaycastHit hit;
    const bool found = CastOnce(c.kind, c.layerMask, hit);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found) << c.name;
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    ASSERT_TRUE(hit.collider.IsAlive()) << c.name;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.name;
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.name;
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f) << c.name;
    // For a swept shape the distance is how far its centre travels, while the point lies on the
    // surface it touches, one radius further on: 5.3 + 0.2 = 5.5 at the wall.
    EXPECT_NEAR(hit.point.x, c.distance + (c.kind == Kind::Ray ? 0 : 0.2f), 2e-3f) << c.name;
  }
}

TEST_F(QueriesTest, ACastEndsAtItsLengthAndRefusesUnusableInput) {
  RaycastHit hit;
  // The trigger's near side is at 1.7, so a length of 1.6 falls short and 1.8 reaches it.
  EXPECT_FALSE(CastOnce(Kind::Ray, Physics::kDefaultCastLayers, hit, 1.6f));
  EXPECT_TRUE(CastOnce(Kind::Ray, Physics::kDefaultCastLayers, hit, 1.8f));
  const float nan = std::nanf("");
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";
  EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}, hit));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1, {1, 0, 0}, hit));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, hit, nan));
  // The cast of length 1.8 had filled this hit with the trigger, so a refused cast must have
  // cleared it since.
  EXPECT_FALSE(hit.collider.IsAlive());
}

TEST_F(QueriesTest, ACastFromInsideAColliderPassesOutOfIt) {
  RaycastHit hit;
  // From the middle of the NoCast box, every layer seen: the box itself is skipped.
  for (Kind kind : {Kind::Ray, Kind::Sphere}) {
    const Vector3 inside{4, 0, 0};
    const bool found =
        kind == Kind::Ray
            ? Physics::Raycast(inside, {1, 0, 0}, hit, 100, Physics::kAllLayers)
            : Physics::SphereCast(inside, 0.2f, {1, 0, 0}, hit, 100, Physics::kAllLayers);
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
  }
  // Inside the wall, looking out the far side: nothing there.
  EXPECT_FALSE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit));
  // The wall spans 5.5 to 6.5 and is the last in the row, so once it is skipped nothing is left to
  // hit.
  EXPECT_FALSE(Physics::SphereCast({6, 0, 0}, 0.2f, {1, 0, 0}, hit));
}

TEST_F(QueriesTest, ADestroyedColliderLeavesTheQueriesAtOnce) {
  // With the trigger hidden and the wall destroyed, what remains is the ball around the start and
  // the NoCast box, and the default mask passes over both in effect: the first by overlap, the
  // second by layer.
  trigger->SetActive(false);
  Destroy(wall);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  Steps();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // RaycastAll lists the rest nearest first.
  trigger->SetActive(true);
  // Starts outside the ball this time, so the ball is listed too: the near sides are 1.5, 3.7 and
  // 5.5 away.
  const auto all = Physics::RaycastAll(Ray({-2, 0, 0}, {1, 0, 0}), 100, Physics::kAllLayers);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "StartBall");
  EXPECT_EQ(all[1].collider->gameObject().name(), "Trigger");
  EXPECT_EQ(all[2].collider->gameObject().name(), "NoCastBox");
}

}  // namespace
