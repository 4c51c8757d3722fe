#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/recorder.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;
using physicstest::PhysicsTest;
using physicstest::Recorder;

class CallbacksTest : public PhysicsTest {
 protected:
  CallbacksTest() : board(TestBoard::Build()) {}

  Recorder* Listen(GameObject* object) { return object->AddComponent<Recorder>(); }

  TestBoard board;
};

TEST_F(CallbacksTest, ATriggerHearsEnterThenStayEveryStepAlsoWhileBothBodiesSleep) {
  // A resting striker's spot (a trigger it carries) with a coin under it.
  GameObject* striker =
      board.AddDisc("Striker", 0, 0, 0.2f, 2.4f, board.strikerMaterial, "Striker");
  striker->GetComponent<SphereCollider>()->SetIsTrigger(true);
  GameObject* coin = board.AddDisc("Coin", 0.1f, 0, 0.15f, 1.8f, board.coinMaterial, "Coin");
  Recorder* spot = Listen(striker);
  Recorder* under = Listen(coin);
  Steps();
  EXPECT_EQ(spot->Count("Enter:Coin"), 1);
  EXPECT_EQ(under->Count("Enter:Striker"), 1);
  Steps(150);  // three seconds at rest
  ASSERT_TRUE(BodyOf(striker).IsSleeping());
  ASSERT_TRUE(BodyOf(coin).IsSleeping());
  const int before = spot->Count("Stay:Coin");
  Steps(10);
  EXPECT_EQ(spot->Count("Stay:Coin"), before + 10);
  EXPECT_EQ(under->Count("Stay:Striker"), before + 10);
  EXPECT_EQ(spot->Count("Exit:Coin"), 0);
}

TEST_F(CallbacksTest, AnObjectThatLeavesTheWorldEndsItsOverlapsWithAnExit) {
  GameObject* coin = board.AddDisc("Coin", -2.6f, 2.6f, 0.15f, 1.8f, board.coinMaterial, "Coin");
  Recorder* pocket = Listen(board.pockets[0]);
  Recorder* own = Listen(coin);
  Steps(3);
  EXPECT_EQ(pocket->Count("Enter:Coin"), 1);
  EXPECT_EQ(pocket->Count("Stay:Coin"), 2);
  coin->SetActive(false);
  Steps(3);
  EXPECT_EQ(pocket->Count("Exit:Coin"), 1);
  EXPECT_EQ(pocket->Count("Stay:Coin"), 2) << "no stays while it is out of the world";
  EXPECT_EQ(own->Count("Exit:PT1"), 0) << "an inactive object hears nothing";
  coin->SetActive(true);
  Steps();
  EXPECT_EQ(pocket->Count("Enter:Coin"), 2) << "back in the world, it enters again";
  // A disabled trigger ends its overlaps too.
  board.pockets[0]->GetComponent<SphereCollider>()->SetEnabled(false);
  Steps();
  EXPECT_EQ(own->Count("Exit:PT1"), 1);
}

TEST_F(CallbacksTest, AnObjectDestroyedMidOverlapEndsItWithAnExitAndHearsNothingMore) {
  GameObject* coin = board.AddDisc("Coin", -2.6f, 2.6f, 0.15f, 1.8f, board.coinMaterial, "Coin");
  GameObject* other = board.AddDisc("Other", 2.6f, 2.6f, 0.15f, 1.8f, board.coinMaterial, "Coin");
  Recorder* pocket = Listen(board.pockets[0]);
  Recorder* second_pocket = Listen(board.pockets[1]);
  std::vector<std::string> heard_by_coin;  // the coin's recorder goes with it
  Listen(coin)->onLine = [&heard_by_coin](const std::string& line) {
    heard_by_coin.push_back(line);
  };
  // The pocket destroys what lies in it, from inside its own callback.
  pocket->onLine = [coin](const std::string& line) {
    if (line == "Stay:Coin") Destroy(coin);
  };
  Steps(4);
  EXPECT_EQ(pocket->lines, (std::vector<std::string>{"Enter:Coin", "Stay:Coin", "Exit:Coin"}));
  std::erase(heard_by_coin, "CollisionEnter:Floor");
  EXPECT_EQ(heard_by_coin, (std::vector<std::string>{"Enter:PT1"}));
  // Destroyed between steps, with no step before the end of the frame: the exit comes as the
  // object goes.
  const int stays = second_pocket->Count("Stay:Other");
  Destroy(other);
  harness.Step(0.001);
  EXPECT_EQ(second_pocket->Count("Exit:Other"), 1);
  Steps(2);
  EXPECT_EQ(second_pocket->Count("Stay:Other"), stays);
}

TEST_F(CallbacksTest, ContactsReachBothObjectsAndAChildColliderReachesItsBodyToo) {
  GameObject* disc = board.AddDisc("Disc", 0, 0, 0.2f, 2.4f, board.strikerMaterial, "Striker");
  BodyOf(disc).SetDrag(0);
  // A trigger ring carried on a child of the disc.
  GameObject* ring = CreateGameObject("Ring", disc);
  auto* ring_collider = ring->AddComponent<SphereCollider>();
  ring_collider->SetRadius(0.3f);
  ring_collider->SetIsTrigger(true);
  Recorder* body = Listen(disc);
  Recorder* child = Listen(ring);
  Recorder* wall = Listen(board.walls[0]);
  BodyOf(disc).SetVelocity({10, 0, 0});
  Steps(40);
  // The disc touched the east wall: both heard it, the disc with its speed just before.
  ASSERT_EQ(body->Count("CollisionEnter:WallEast"), 1);
  EXPECT_EQ(wall->Count("CollisionEnter:Disc"), 1);
  const Collision* hit = nullptr;
  for (const Collision& c : body->collisions) {
    if (c.collider == board.walls[0]->GetComponent<BoxCollider>()) hit = &c;
  }
  ASSERT_NE(hit, nullptr);
  // Friction slowed it on the way: 0.1 x 9.81 a second for the 0.3 s it took.
  EXPECT_NEAR(hit->velocity.x, 10 - 0.1f * 9.81f * 0.3f, 0.1f);
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_EQ(hit->otherVelocity, Vector3{});
  EXPECT_EQ(hit->relativeVelocity, hit->velocity);
  ASSERT_EQ(wall->collisions.size(), 1u);
  EXPECT_EQ(wall->collisions.front().otherVelocity, hit->velocity);
  EXPECT_EQ(wall->collisions.front().relativeVelocity, -hit->velocity);
  EXPECT_EQ(body->Count("CollisionExit:WallEast"), 1) << "it bounced off";
  // The ring's overlap with the wall reached the ring and the disc's own object.
  EXPECT_EQ(child->Count("Enter:WallEast"), 1);
  EXPECT_EQ(body->Count("Enter:WallEast"), 1);
  EXPECT_EQ(wall->Count("Enter:Ring"), 1);
  // The ring overlaps the floor it lies on; a body never meets its own colliders.
  EXPECT_EQ(child->Count("Enter:Floor"), 1);
  EXPECT_EQ(body->Count("Enter:Disc"), 0);
  EXPECT_EQ(child->Count("Enter:Disc"), 0);
}

}  // namespace
