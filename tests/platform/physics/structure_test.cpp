// What code may change while play runs: colliders and bodies coming and going, a body of
// several colliders, a collider moved under another body.
#include <cmath>

#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/recorder.h"

namespace {

using namespace platform;
using physicstest::PhysicsTest;
using physicstest::Recorder;

class StructureTest : public PhysicsTest {
 protected:
  GameObject* Body(const std::string& name, Vector3 at) {
    GameObject* object = CreateGameObject(name);
    object->transform().SetPosition(at);
    auto* body = object->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                         RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezeRotationZ);
    return object;
  }
  SphereCollider* Ball(GameObject* on, float radius, Vector3 center = {}) {
    auto* sphere = on->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter(center);
    return sphere;
  }
  GameObject* Wall(float x) {
    GameObject* wall = CreateGameObject("Wall");
    wall->transform().SetPosition({x, 0, 0});
    wall->AddComponent<BoxCollider>()->SetSize({1, 4, 4});
    return wall;
  }
  // What a ray meets first and how far away, to a hundredth.
  std::string FirstHit(Vector3 from, Vector3 along) {
    RaycastHit hit;
    if (!Physics::Raycast(from, along, hit)) return "nothing";
    return hit.collider->gameObject().name() + "@" +
           std::to_string(static_cast<int>(std::lround(hit.distance * 100)));
  }
};

TEST_F(StructureTest, ABodyOfSeveralCollidersMovesAndIsMetAsOne) {
  GameObject* body = Body("Pair", {0, 0, 0});
  Ball(body, 0.2f, {-0.5f, 0, 0});
  GameObject* child = CreateGameObject("Front", body);
  child->transform().SetLocalPosition({0.5f, 0, 0});
  Ball(child, 0.2f);
  Wall(3);
  Recorder* heard = body->AddComponent<Recorder>();
  Steps();
  EXPECT_EQ(FirstHit({-5, 0, 0}, {1, 0, 0}), "Pair@430");
  EXPECT_EQ(FirstHit({5, 0, 0}, {-1, 0, 0}), "Wall@150");
  EXPECT_EQ(FirstHit({2, 0, 0}, {-1, 0, 0}), "Front@130");
  body->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
  Steps(50);
  // The front ball met the wall first: x 0.5 + 0.2 reaches 2.5 after 1.8 units.
  EXPECT_NEAR(body->transform().position().x, 1.8f, 0.03f);
  EXPECT_EQ(heard->Count("CollisionEnter:Wall"), 1) << "the child's contact reaches the body";
}

TEST_F(StructureTest, CollidersAndBodiesComeAndGoWhilePlayRuns) {
  GameObject* disc = Body("Disc", {0, 0, 0});
  SphereCollider* ball = Ball(disc, 0.3f);
  Rigidbody* body = disc->GetComponent<Rigidbody>();
  body->SetVelocity({1, 0, 0});
  Steps(5);
  // Without its collider it still moves, and nothing meets it.
  Destroy(ball);
  Steps(5);
  EXPECT_NEAR(disc->transform().position().x, 0.2f, 1e-3f);
  EXPECT_EQ(FirstHit({-5, 0, 0}, {1, 0, 0}), "nothing");
  ball = Ball(disc, 0.3f);
  Steps();
  EXPECT_EQ(FirstHit({-5, 0, 0}, {1, 0, 0}), "Disc@492");
  // Without its body the collider stays where it was, static.
  body->SetEnabled(false);
  Steps(5);
  EXPECT_NEAR(disc->transform().position().x, 0.22f, 1e-3f);
  EXPECT_EQ(FirstHit({-5, 0, 0}, {1, 0, 0}), "Disc@492");
  body->SetEnabled(true);
  Steps(5);
  EXPECT_NEAR(disc->transform().position().x, 0.32f, 1e-3f) << "velocity kept while out";
  // Moved under another body, a collider goes with that body.
  GameObject* other = Body("Other", {10, 0, 0});
  GameObject* extra = CreateGameObject("Extra");
  Ball(extra, 0.3f);
  extra->transform().SetParent(&other->transform(), false);
  other->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
  Steps(10);
  EXPECT_NEAR(extra->transform().position().z, 0.2f, 1e-3f);
  EXPECT_EQ(FirstHit({10, 0, -5}, {0, 0, 1}), "Extra@490");
  // A whole object destroyed with its colliders leaves at once.
  const float x = disc->transform().position().x;
  EXPECT_EQ(FirstHit({x, 0, -5}, {0, 0, 1}), "Disc@470");
  Destroy(disc);
  EXPECT_EQ(FirstHit({x, 0, -5}, {0, 0, 1}), "nothing");
  Steps(2);
  EXPECT_EQ(PhysicsWorld::Get().bodyCount(), 1u);
  EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 1u);
}

}  // namespace
