#include <cmath>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;
using physicstest::PhysicsTest;

// Contacts act within this of touching.
constexpr float kContactSlack = 0.021f;

class BodiesTest : public PhysicsTest {
 protected:
  // A free disc in empty space: no floor, no drag, no gravity on its plane.
  Rigidbody* FreeDisc(const std::string& name, Vector3 at, float mass) {
    GameObject* disc = CreateGameObject(name);
    disc->transform().SetPosition(at);
    auto* body = disc->AddComponent<Rigidbody>();
    body->SetMass(mass);
    body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                         RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezeRotationZ);
    disc->AddComponent<SphereCollider>()->SetRadius(0.2f);
    return body;
  }

  // A coin on the test board sliding east at 2 units a second, without drag.
  Rigidbody& SlidingCoin(TestBoard& board) {
    GameObject* coin = board.AddDisc("Coin", -2, 0, TestBoard::kCoinRadius, TestBoard::kCoinMass,
                                     board.coinMaterial, "Coin");
    Rigidbody& body = BodyOf(coin);
    body.SetDrag(0);
    body.SetVelocity({2, 0, 0});
    return body;
  }
};

struct ForceCase {
  const char* name;
  float mass;
  Vector3 force;
  Vector3 expected;  // velocity after the next step
};

TEST_F(BodiesTest, ADefaultForceChangesTheVelocityByForceTimesTheStepOverTheMassAtTheNextStep) {
  const ForceCase cases[] = {
      {"the computer's full thrust on a striker", 2.4f, {0, 0, 27000}, {0, 0, 225}},
      {"the largest drag thrust", 2.4f, {0, 0, 18000}, {0, 0, 150}},
      {"the least thrust that shoots, on a coin", 1.8f, {2000, 0, 0}, {2000 * 0.02f / 1.8f, 0, 0}},
      {"the frozen height ignores a push up", 1.0f, {50, 100, -50}, {1, 0, -1}},
  };
  int index = 0;
  for (const ForceCase& c : cases) {
    Rigidbody* body = FreeDisc(c.name, {static_cast<float>(index++) * 10, 0, 0}, c.mass);
    body->AddForce(c.force);
    EXPECT_EQ(body->velocity(), Vector3{}) << c.name << ": nothing before the step";
    Steps();
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.name;
    EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.name;
    Steps();
    EXPECT_NEAR(body->velocity().z, c.expected.z, 1e-3f) << c.name << ": applied once";
  }
  // Forces added before one step add up.
  Rigidbody* twice = FreeDisc("twice", {100, 0, 0}, 2);
  twice->AddForce({100, 0, 0});
  twice->AddForce({100, 0, 0});
  Steps();
  EXPECT_NEAR(twice->velocity().x, 2, 1e-4f);
}

TEST_F(BodiesTest, ADiscSlidingOnTheBoardSlowsByTheFrictionUnderGravityAndStopsAtZero) {
  TestBoard board = TestBoard::Build();
  Rigidbody& body = SlidingCoin(board);
  // Coin 0 and board 0.2 dynamic friction: 0.1 x 9.81 a second, every second.
  const float slowing = 0.1f * 9.81f * 0.02f;
  Steps();
  EXPECT_NEAR(body.velocity().x, 2 - slowing, 1e-4f);
  Steps(50);
  EXPECT_NEAR(body.velocity().x, 2 - 51 * slowing, 1e-3f);
  int steps = 51;
  while (body.velocity().SqrMagnitude() != 0 && steps < 200) {
    Steps();
    ++steps;
  }
  EXPECT_EQ(body.velocity(), Vector3{}) << "at exact rest";
  EXPECT_NEAR(steps, 2 / slowing, 2);
  // Rested for two seconds, it sleeps.
  Steps(110);
  EXPECT_TRUE(body.IsSleeping());
}

TEST_F(BodiesTest, AMaterialEditedWhilePlayRunsTakesEffectAtTheNextStep) {
  TestBoard board = TestBoard::Build();
  Rigidbody& body = SlidingCoin(board);
  Steps(10);
  const float before = body.velocity().x;
  board.floorMaterial->SetDynamicFriction(0.8f);  // combined with the coin's 0: 0.4
  Steps();
  EXPECT_NEAR(before - body.velocity().x, 0.4f * 9.81f * 0.02f, 1e-4f);
  // The walls bounce harder once edited: all that comes in goes back out.
  board.wallMaterial->SetBounciness(1);
  board.coinMaterial->SetBounciness(1);
  board.floorMaterial->SetDynamicFriction(0);
  body.SetVelocity({3, 0, 0});
  Steps(150);
  EXPECT_NEAR(body.velocity().x, -3, 0.05f);
}

TEST_F(BodiesTest, ATransformMovedByCodeMovesTheBodyBeforeTheNextStepKeepingItsVelocity) {
  Rigidbody* body = FreeDisc("disc", {0, 0, 0}, 1);
  body->SetVelocity({1, 0, 0});
  Steps();
  body->transform().SetPosition({10, 3, 10});  // off the plane too: code may place it anywhere
  Steps();
  EXPECT_NEAR(body->transform().position().x, 10.02f, 1e-4f);
  EXPECT_FLOAT_EQ(body->transform().position().y, 3);
  EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
  // A cast sees a body moved through Rigidbody at once.
  body->SetPosition({-5, 0, 0});
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({-8, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 2.8f, 1e-3f);
}

TEST_F(BodiesTest, ValuesThatAreNotFiniteAreRefusedAndTheBodyKeepsItsState) {
  Rigidbody* body = FreeDisc("disc", {0, 0, 0}, 1);
  body->SetVelocity({1, 0, 0});
  Steps();
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  body->AddForce({nan, 0, 0});
  body->AddForce({0, 0, inf});
  body->SetVelocity({inf, 0, 0});
  body->SetAngularVelocity({0, nan, 0});
  body->SetPosition({nan, 0, 0});
  body->SetMass(nan);
  body->SetMass(-1);
  Steps();
  EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
  EXPECT_EQ(body->angularVelocity(), Vector3{});
  EXPECT_NEAR(body->transform().position().x, 0.04f, 1e-4f);
  EXPECT_FLOAT_EQ(body->mass(), 1);
  EXPECT_GE(harness.logs().Count("Rigidbody 'disc' refused a force"), 2);
  EXPECT_GE(harness.logs().Count("Rigidbody 'disc' refused a velocity"), 1);
  // A transform made not finite by code is put back where the body is.
  body->transform().SetPosition({inf, 0, 0});
  Steps();
  EXPECT_TRUE(std::isfinite(body->transform().position().x));
  EXPECT_EQ(harness.logs().Count("keeps its place"), 1);
}

TEST_F(BodiesTest, SizesFollowTheScaleAndTriggersSwitchAtRunTime) {
  GameObject* object = CreateGameObject("ball");
  auto* sphere = object->AddComponent<SphereCollider>();
  sphere->SetRadius(0.5f);
  object->transform().SetLocalScale({1, 3, 2});  // a sphere scales by its largest axis
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-10, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 10 - 1.5f, 1e-3f);

  GameObject* capsule_object = CreateGameObject("pill");
  capsule_object->transform().SetPosition({0, 0, 20});
  auto* capsule = capsule_object->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(4);
  capsule_object->transform().SetLocalScale({2, 0.5f, 1});  // radius x2, height x0.5
  ASSERT_TRUE(Physics::Raycast({-10, 0, 20}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 10, 20}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 9, 1e-3f) << "the height 2 is all caps now";

  // A solid ball stops a disc (neither bounces: the default material); switched to a trigger,
  // the disc goes through it.
  Rigidbody* disc = FreeDisc("disc", {-3, 0, 0}, 1);
  disc->SetVelocity({5, 0, 0});
  Steps(40);
  EXPECT_EQ(disc->velocity().x, 0);
  EXPECT_NEAR(disc->transform().position().x, -1.5f - 0.2f, kContactSlack);
  disc->SetPosition({-3, 0, 0});
  disc->SetVelocity({5, 0, 0});
  sphere->SetIsTrigger(true);
  Steps(40);
  EXPECT_GT(disc->transform().position().x, 0);
  EXPECT_NEAR(disc->velocity().x, 5, 1e-4f);
}

}  // namespace
