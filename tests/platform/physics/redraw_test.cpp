// What the board games' frames draw again: bodies that physics moves and the camera that views
// them are changes like any other, and a frame in which nothing moved draws nothing.
#include "tests/support/redraw.h"
#include "platform/core/camera.h"
#include "platform/core/camera_fit.h"
#include "platform/ui/build.h"
#include "platform/ui/canvas.h"
#include "platform/ui/damage.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Each corner may lie in a different damaged rect, so an area pieced together from several counts
// as covered. Full damage passes without a look at the rects; partial damage with no rects fails.
bool Covers(const Damage& damage, const Rect& rect) {
  if (damage.full) return true;
  const Vector2 corners[4] = {
      {rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.x, rect.yMax()}, {rect.xMax(), rect.yMax()}};
  for (const Vector2& corner : corners) {
    bool covered = false;
    for (const Rect& damaged : damage.rects)
      covered = covered || damaged.Contains(corner);
    if (!covered) return false;
  }
  return true;
}

class BoardRedrawTest : public physicstest::PhysicsTest {
 protected:
  // The screen takes its size first, because the camera's fit and the projections below count in
  // the same 360 x 640 pixels. The renderer is attached last, once the scene is built.
  void SetUp() override {
    Screen& screen = harness.engine().screen();
    screen.widthPixels = kWidth;
    screen.heightPixels = kHeight;
    screen.safeAreaPixels = {0, 0, kWidth, kHeight};
    GameObject* camera_object = CreateGameObject("Main Camera");
    camera_object->SetTag(std::string(Camera::kMainCameraTag));
    camera_object->transform().SetPosition({0, 10, 0});
    camera_object->transform().SetEulerAngles({90, 0, 0});
    camera = camera_object->AddComponent<Camera>();
    camera->SetOrthographicSize(OrthographicSizeToFit(3.6f, 3.6f, kWidth, kHeight, 5));
    camera->SetBackgroundColor(Color::FromBytes(30, 40, 60));

    board = TestBoard::Build();
    GameObject* board_art = MakeWorldCanvas("BoardArt", nullptr, {7, 7});
    MakePanel(board_art, "Wood", Color::FromBytes(222, 184, 135));
    Image* lines =
        MakePanel(board_art, "Lines", Color::FromBytes(120, 60, 30), Sprite::RoundedRect(20, 6));
    Stretch(&lines->gameObject(), 80, 80, 80, 80);
    disc = board.AddDisc("Disc", -1.5f, -1.5f, 0.2f, 2.4f, board.strikerMaterial, "Striker");
    // A face with a stripe across it, so that its spin shows.
    GameObject* art = MakeWorldCanvas("DiscArt", disc, {0.4f, 0.4f});
    // Lifts the face by the disc's radius, 0.2, above its centre; the canvas is as wide as the
    // disc, 0.4.
    art->transform().SetLocalPosition({0, 0.2f, 0});
    MakePanel(art, "Face", Color::FromBytes(240, 240, 250), Sprite::Circle());
    Image* stripe = MakePanel(art, "Stripe", Color::FromBytes(200, 30, 30));
    Stretch(&stripe->gameObject(), 0, 16, 0, 16);
    UiSystem::Get().AttachRenderer(&renderer);
  }
  // The renderer is a member of this class and is destroyed before the base's harness, so it is
  // detached while both still exist.
  void TearDown() override { UiSystem::Get().AttachRenderer(nullptr); }

  // Runs one fixed step and returns a copy of the damage, which a later frame cannot change under
  // the caller.
  Damage Frame() {
    Steps();
    const Damage* damage = UiSystem::Get().lastDamage(renderer);
    return damage != nullptr ? *damage : Damage{};
  }
  // Where the disc is on screen now, a little grown.
  Rect DiscOnScreen() const {
    const Vector3 centre = camera->WorldToScreenPoint(disc->transform().position());
    // The orthographic size is half the view's height in world units, so a unit covers kHeight /
    // (2 * size) pixels. At a size of 6.4 the radius is 10 pixels, and the square, drawn in by 2
    // on each side, is 16 wide.
    const float radius = 0.2f * kHeight / (2 * camera->orthographicSize());
    return {centre.x - radius + 2, centre.y - radius + 2, 2 * radius - 4, 2 * radius - 4};
  }

  bool Moving() const {
    const Rigidbody& body = BodyOf(disc);
    return !body.IsSleeping() &&
           (body.velocity().Magnitude() > 0 || body.angularVelocity().Magnitude() > 0);
  }
  Rect BoardOnScreen() const {
    const Vector3 low = camera->WorldToScreenPoint({-3.4f, 0, -3.4f});
    const Vector3 high = camera->WorldToScreenPoint({3.4f, 0, 3.4f});
    // A rolled camera can swap the two projected corners, as half a turn does, so the minimum and
    // the absolute difference keep the rect's size positive.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x),
            std::fabs(high.y - low.y)};
  }

  kvtest::CountingRenderer renderer{kWidth, kHeight};
  Camera* camera = nullptr;
  TestBoard board;
  GameObject* disc = nullptr;
};

TEST_F(BoardRedrawTest, ARollingDiscIsRedrawnEveryFrameItMovesAndNothingOnceItRests) {
  // The first frame draws the new scene; the second must draw nothing, or damage seen later could
  // not be put down to the disc.
  Frame();
  EXPECT_TRUE(Frame().none());
  Rigidbody& body = BodyOf(disc);
  body.AddForce(Vector3{1, 0, 1}.Normalized() * kvtest::ThrustFor(4, TestBoard::kStrikerMass));
  body.SetAngularVelocity({0, 6, 0});
  for (int frame = 0; frame < 60; ++frame) {
    // Guards the loop: a disc that came to rest early would make the demand for damage below
    // wrong.
    ASSERT_TRUE(Moving()) << "frame " << frame;
    // Taken before the frame moves the disc. Both places must be redrawn: the old one to wipe the
    // disc away, the new one to show it.
    const Rect before = DiscOnScreen();
    const Damage damage = Frame();
    ASSERT_FALSE(damage.none()) << "frame " << frame << ": the disc moved and was not redrawn";
    EXPECT_FALSE(damage.full) << "frame " << frame;
    EXPECT_TRUE(Covers(damage, before)) << "frame " << frame << ": where it was";
    EXPECT_TRUE(Covers(damage, DiscOnScreen())) << "frame " << frame << ": where it is";
    if (frame == 20) {
      EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
    }
  }
  // Stopped where it is: nothing more to draw.
  body.SetVelocity({});
  body.SetAngularVelocity({});
  body.Sleep();
  // This frame may still draw what the stop changed, so its damage is not checked; the next one
  // must be empty.
  Frame();
  EXPECT_TRUE(Frame().none());
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
}

TEST_F(BoardRedrawTest, TheCameraRollingOrZoomingRedrawsTheBoard) {
  Frame();
  ASSERT_TRUE(Frame().none());
  // Seen from the other side of the board, as for the second player.
  camera->transform().SetEulerAngles({90, 0, 180});
  EXPECT_TRUE(Frame().full);
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
  // The roll is drawn once; a camera that then stays put causes no more damage.
  EXPECT_TRUE(Frame().none());
  // Zoomed out a little and moved aside: all of the board again.
  const Rect board_before = BoardOnScreen();
  // A size 1.2 times larger shrinks the board on screen to about 83%, so the damage is checked
  // against the larger area it filled before, where a rim of the old picture would otherwise
  // remain.
  camera->SetOrthographicSize(camera->orthographicSize() * 1.2f);
  Damage damage = Frame();
  EXPECT_TRUE(Covers(damage, board_before));
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
  camera->transform().SetPosition({0.05f, 10, 0});
  damage = Frame();
  // Projected after the frame, so this is the board's place as seen from the moved camera.
  EXPECT_TRUE(Covers(damage, BoardOnScreen()));
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
  // A quarter turn, as the fit for a landscape screen sets it.
  camera->transform().SetEulerAngles({90, 0, 90});
  // Asks just for some damage here; the pixel comparison that follows shows whether it was enough.
  EXPECT_FALSE(Frame().none());
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
}

}  // namespace
