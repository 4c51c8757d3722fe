// Pointers on the board: screen-space UI first, then world canvases and colliders by distance.
#include "platform/core/camera.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/platform/ui/probe.h"

namespace {

using namespace platform;
using uitest::Probe;
using uitest::WithoutHover;

class PointerTest : public physicstest::PhysicsTest {
 protected:
  // Looks straight down from height 10, so distance from the camera decides who is hit first: the
  // sphere of radius 0.5 centred at 0.5 tops out at height 1, 9 units away, while the board at
  // height 0 is 10 away. The closing step runs one frame with everything in place before a test
  // taps.
  PointerTest() {
    GameObject* camera_object = CreateGameObject("Main Camera");
    camera_object->SetTag(std::string(Camera::kMainCameraTag));
    camera_object->transform().SetPosition({0, 10, 0});
    camera_object->transform().SetEulerAngles({90, 0, 0});
    camera_object->AddComponent<Camera>();
    raycaster = camera_object->AddComponent<PhysicsRaycaster>();
    // A disc's touch collider, its top 1 unit above the board.
    disc = CreateGameObject("Disc");
    disc->transform().SetPosition({0, 0.5f, 0});
    // Casts skip this layer unless their mask names it. The raycaster's starting mask does reach
    // it, since the first tap lands on the disc; the mask set later in that test leaves it out.
    disc->SetLayer(Physics::kNoCastLayer);
    auto* sphere = disc->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
    disc->AddComponent<Probe>()->Watch(&log);
    // The board's picture on a world canvas below it.
    board = MakeWorldCanvas("Board", nullptr, {6, 6});
    Image* face = MakePanel(board, "BoardFace", Color::White());
    face->gameObject().AddComponent<Probe>()->Watch(&log);
    Steps();
  }

  Vector2 At(Vector3 world) { return harness.ScreenPointOf(world); }
  // Empties the log as it reads it, so each expectation sees just the events since the last call.
  std::vector<std::string> Pressed() {
    auto pressed = WithoutHover(log);
    log.clear();
    return pressed;
  }

  PhysicsRaycaster* raycaster = nullptr;
  GameObject* disc = nullptr;
  GameObject* board = nullptr;
  // Shared by the probes on the disc, the board and the cover, so a stray event on a second object
  // also fails the comparison.
  std::vector<std::string> log;
};

const std::vector<std::string> kDiscClick{"Disc:Down", "Disc:Up", "Disc:Click"};
const std::vector<std::string> kBoardClick{"BoardFace:Down", "BoardFace:Up", "BoardFace:Click"};

TEST_F(PointerTest, TheNearestOfColliderAndWorldCanvasTakesThePress) {
  harness.TapAt(At({0, 0, 0}));
  EXPECT_EQ(Pressed(), kDiscClick) << "the disc's top is nearer than the board";
  harness.TapAt(At({2, 0, 2}));
  EXPECT_EQ(Pressed(), kBoardClick) << "beside the disc, the board";
  // At height 2 the board is 8 units from the camera and the disc's top still 9, so the order
  // turns round.
  board->transform().SetPosition({0, 2, 0});
  harness.TapAt(At({0, 0, 0}));
  EXPECT_EQ(Pressed(), kBoardClick) << "raised above the disc, the board comes first";
  board->transform().SetPosition({0, 0, 0});
  // The event mask leaves the disc's layer out.
  raycaster->SetEventMask(Physics::kDefaultCastLayers);
  harness.TapAt(At({0, 0, 0}));
  EXPECT_EQ(Pressed(), kBoardClick);
  raycaster->SetEventMask(Physics::kAllLayers);
  // Screen-space UI lies over both.
  GameObject* overlay = MakeCanvas("Overlay");
  Image* cover = MakePanel(overlay, "Cover", Color::Black());
  cover->gameObject().AddComponent<Probe>()->Watch(&log);
  harness.TapAt(At({0, 0, 0}));
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Cover:Down", "Cover:Up", "Cover:Click"}));
}

TEST_F(PointerTest, APressOnAColliderKeepsItsPointerUpWhereverItIsLetGo) {
  // The release point is about 3.5 units from the disc but within the board's half size of 3, so
  // the board is under the pointer and still logs nothing.
  harness.Drag(At({0, 0, 0}), At({2.5f, 0, -2.5f}), 5);
  EXPECT_EQ(Pressed(), (std::vector<std::string>{"Disc:Down", "Disc:Up"}))
      << "let go over the board: the disc hears it, nothing clicks";
}

}  // namespace
