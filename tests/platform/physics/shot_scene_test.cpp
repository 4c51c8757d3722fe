// The board games' engine layer end to end: a camera over a board, discs drawn on world canvases,
// a drag on a disc's touch collider that shoots it, a second disc struck into a corner trigger.
#include <filesystem>

#include "platform/core/camera.h"
#include "platform/core/camera_fit.h"
#include "platform/headless/snapshot.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/image.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/physics/recorder.h"
#include "tests/support/picture.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;
using physicstest::Recorder;

// Shoots its disc the way the carrom striker does: pulled back from the press, released, one
// force of 4 x 3000 per world unit of pull, forward from where it was let go to the press.
class Shooter final : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  // Must be set before the pointer is released, because OnPointerUp pushes the disc through it.
  Rigidbody* body = nullptr;
  // Kept after the release so the test can compare the force with the length of the drag.
  float thrust = 0;

  void OnPointerDown(PointerEventData& data) override { press_ = WorldAt(data.position); }
  void OnPointerUp(PointerEventData& data) override {
    // Subtracting the release from the press turns the pull around, so the force points forward.
    // With y dropped, the push stays in the plane of the board.
    Vector3 pull = press_ - WorldAt(data.position);
    pull.y = 0;
    thrust = pull.Magnitude() * 4 * 3000;
    body->AddForce(pull.Normalized() * thrust);
  }

 private:
  static Vector3 WorldAt(Vector2 screen) {
    const Camera* camera = Camera::main();
    // Press and release are both taken at the depth of the near plane. The scene's camera looks
    // straight down, so that depth only affects y, which the pull discards.
    return camera->ScreenToWorldPoint({screen.x, screen.y, camera->nearClipPlane()});
  }
  Vector3 press_;
};

// Holds a coin that falls into it.
class Pocket final : public Component {
 public:
  // Stopping the coin on entry leaves it overlapping the trigger, which is why the test can go on
  // counting Stay events. Discs with another tag pass through with their speed unchanged.
  void OnTriggerEnter(Collider& other) override {
    if (!other.CompareTag("Coin")) return;
    if (Rigidbody* body = other.attachedRigidbody()) body->SetVelocity({});
  }
};

// The canvas is a square as wide as the disc, hung on it as a child so the picture follows the
// body. It is raised by one radius to lie at the top of the disc.
void DrawDisc(GameObject* disc, float radius, Color color) {
  GameObject* art = MakeWorldCanvas(disc->name() + "Art", disc, {2 * radius, 2 * radius});
  art->transform().SetLocalPosition({0, radius, 0});
  MakePanel(art, disc->name() + "Face", color, Sprite::Circle());
}

class ShotSceneTest : public physicstest::PhysicsTest {};

TEST_F(ShotSceneTest, ADragShootsADiscThatStrikesAnotherIntoTheCornerTrigger) {
  Screen& screen = harness.engine().screen();
  screen.widthPixels = 1080;
  screen.heightPixels = 1920;
  GameObject* camera_object = CreateGameObject("Main Camera");
  camera_object->SetTag(std::string(Camera::kMainCameraTag));
  camera_object->transform().SetPosition({0, 10, 0});
  // A pitch of 90 degrees points the camera down at the board, which lies in the XZ plane.
  camera_object->transform().SetEulerAngles({90, 0, 0});
  auto* camera = camera_object->AddComponent<Camera>();
  camera->SetOrthographicSize(OrthographicSizeToFit(3.6f, 3.6f, 1080, 1920, 5));
  camera->SetBackgroundColor(Color::FromBytes(30, 40, 60));
  // Lets pointer events reach colliders, without which Shooter would hear neither the press nor
  // the release.
  camera_object->AddComponent<PhysicsRaycaster>();

  TestBoard board = TestBoard::Build();
  GameObject* board_art = MakeWorldCanvas("BoardArt", nullptr, {7, 7});
  MakePanel(board_art, "Wood", Color::FromBytes(222, 184, 135));
  Image* lines =
      MakePanel(board_art, "Lines", Color::FromBytes(120, 60, 30), Sprite::RoundedRect(20, 6));
  Stretch(&lines->gameObject(), 80, 80, 80, 80);

  GameObject* corner = CreateGameObject("Corner");
  // Striker (-1.5, -1.5), coin (0, 0) and this corner share the diagonal x = z, so a straight hit
  // sends the coin here.
  corner->transform().SetPosition({2.4f, 0, 2.4f});
  auto* corner_trigger = corner->AddComponent<SphereCollider>();
  corner_trigger->SetRadius(0.6f);
  corner_trigger->SetIsTrigger(true);
  corner->AddComponent<Pocket>();
  Recorder* corner_heard = corner->AddComponent<Recorder>();

  GameObject* striker =
      board.AddDisc("Striker", -1.5f, -1.5f, 0.2f, 2.4f, board.strikerMaterial, "Striker");
  DrawDisc(striker, 0.2f, Color::FromBytes(240, 240, 250));
  GameObject* touch = CreateGameObject("Touch", striker);
  touch->SetLayer(Physics::kNoCastLayer);
  // The touch area reaches 0.5 from the centre while the disc's radius is 0.2, which makes it
  // easier to grab. Being a trigger, it does not knock the coin away before the disc arrives.
  auto* touch_collider = touch->AddComponent<SphereCollider>();
  touch_collider->SetRadius(0.5f);
  touch_collider->SetIsTrigger(true);
  auto* shooter = touch->AddComponent<Shooter>();
  shooter->body = &BodyOf(striker);
  GameObject* coin = board.AddDisc("CoinB", 0, 0, 0.15f, 1.8f, board.coinMaterial, "Coin");
  DrawDisc(coin, 0.15f, Color::FromBytes(30, 30, 30));
  Steps();

  // Pulled back 0.4 units away from the coin, let go: forward at it.
  const Vector3 start = striker->transform().position();
  const Vector3 aim = (coin->transform().position() - start).Normalized();
  harness.Drag(harness.ScreenPointOf(start), harness.ScreenPointOf(start - aim * 0.4f), 4);
  // 0.4 units of pull * 4 * 3000 = 4800. The tolerance of 50 allows about 0.004 units of error in
  // the pull.
  EXPECT_NEAR(shooter->thrust, 4800, 50);
  Steps(2);
  // The force gives about 4800 / 2.4 * 0.02 = 40 units a second. Adding both speeds makes the
  // check hold whether or not the striker has already passed its motion to the coin.
  EXPECT_GT(BodyOf(striker).velocity().Magnitude() + BodyOf(coin).velocity().Magnitude(), 10);

  const std::filesystem::path folder = KV_PHYSICS_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "shot_mid_flight.png").string();
  ASSERT_TRUE(RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  // Background, wood, lines, striker and coin have five different colours, so a picture with one
  // of them absent is likely to fall short.
  EXPECT_GT(kvtest::DistinctColours(picture), 4);

  int steps = 0;
  // Compares with exact zero, so the discs have to come to a full stop and not just slow down. The
  // cap of 1000 steps ends the loop if they do not.
  while (steps < 1000 && (BodyOf(striker).velocity().SqrMagnitude() != 0 ||
                          BodyOf(coin).velocity().SqrMagnitude() != 0)) {
    Steps();
    ++steps;
  }
  EXPECT_EQ(BodyOf(striker).velocity(), Vector3{});
  EXPECT_EQ(BodyOf(coin).velocity(), Vector3{});
  EXPECT_EQ(corner_heard->Count("Enter:CoinB"), 1);
  EXPECT_GT(corner_heard->Count("Stay:CoinB"), 10);
  // One Stay is expected per step, so three more steps must add exactly three, even for a coin at
  // rest.
  const int stays = corner_heard->Count("Stay:CoinB");
  Steps(3);
  EXPECT_EQ(corner_heard->Count("Stay:CoinB"), stays + 3) << "resting in it, it stays in";

  // Switching the coin off inside the trigger must still produce its Exit, and no further Stay.
  coin->SetActive(false);
  Steps(2);
  EXPECT_EQ(corner_heard->Count("Exit:CoinB"), 1);
  EXPECT_EQ(corner_heard->Count("Stay:CoinB"), stays + 3);
}

}  // namespace
