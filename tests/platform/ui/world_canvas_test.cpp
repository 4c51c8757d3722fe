/*
 * Renders canvases placed in the world through a top-down camera into a software image and reads
 * single pixels back, then taps the same canvases. The fixture keeps the screen and the renderer
 * at the same size, so a pixel of the image and a pointer position share one scale. World (x, z)
 * lands on pixel (200 + 40x, 200 + 40z) until a test turns the camera, and the expected numbers
 * come from that.
 */
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/platform/ui/probe.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Allows about 5 of 255 levels a channel for rounding in the renderer, and leaves alpha out of the
// comparison.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) <= 0.02f && std::fabs(a.g - b.g) <= 0.02f &&
         std::fabs(a.b - b.b) <= 0.02f;
}

// A 400 x 400 screen seen by a top-down camera: 5 units above and below the centre, so 40
// pixels a unit, +X to the right and +Z up the screen.
class WorldCanvasTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so the tests use the
  // renderer without checking it again.
  void SetUp() override {
    uitest::SetScreen(harness, 400, 400);
    renderer = CreateSoftwareRenderer(400, 400);
    ASSERT_NE(renderer, nullptr);
    GameObject* object = CreateGameObject("Main Camera");
    object->SetTag(std::string(Camera::kMainCameraTag));
    object->transform().SetPosition({0, 10, 0});
    object->transform().SetEulerAngles({90, 0, 0});
    camera = object->AddComponent<Camera>();
    camera->SetBackgroundColor(kBlack);
  }

  // A world canvas of size x size units centred at (x, height, z), filled with colour.
  Image* Board(const std::string& name, float x, float z, float size, Color color,
               float height = 0) {
    GameObject* canvas = MakeWorldCanvas(name, nullptr, {size, size});
    canvas->transform().SetPosition({x, height, z});
    return MakePanel(canvas, name + "Fill", color);
  }

  // Projects through the camera as it stands now, so the same world point gives another pixel once
  // the camera has turned.
  Color At(const RgbaImage& image, Vector3 world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return image.AtUi(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  RgbaImage Render() {
    RgbaImage image;
    EXPECT_TRUE(UiSystem::Get().RenderTo(*renderer));
    EXPECT_TRUE(renderer->ReadPixels(image));
    return image;
  }

  kvtest::Harness harness;
  std::unique_ptr<Renderer2D> renderer;
  Camera* camera = nullptr;
};

TEST_F(WorldCanvasTest, AWorldCanvasDrawsWhereTheCameraSeesItAndTurnsWithTheCamera) {
  // Two units wide around (1, 1), it covers pixels 200 to 280 both ways. The points at 195 and 285
  // lie 5 pixels outside, the one at (205, 275) 5 inside.
  Board("Board", 1, 1, 2, kRed);
  RgbaImage image = Render();
  EXPECT_TRUE(Near(image.AtUi(240, 240), kRed)) << "its centre, (1, 1) in the world";
  EXPECT_TRUE(Near(image.AtUi(205, 275), kRed)) << "inside its corner";
  EXPECT_TRUE(Near(image.AtUi(195, 240), kBlack)) << "the camera's background around it";
  EXPECT_TRUE(Near(image.AtUi(240, 285), kBlack));
  // Half a turn about the line of sight mirrors a pixel through the centre (200, 200), so (240,
  // 240) moves to (160, 160).
  camera->transform().SetEulerAngles({90, 0, 180});
  image = Render();
  EXPECT_TRUE(Near(image.AtUi(160, 160), kRed)) << "half a turn puts it down-left";
  EXPECT_TRUE(Near(image.AtUi(240, 240), kBlack));
  // Seen edge-on it shows nothing.
  camera->transform().SetEulerAngles({0, 0, 0});
  image = Render();
  EXPECT_TRUE(Near(image.AtUi(200, 200), kBlack));
}

TEST_F(WorldCanvasTest, WorldCanvasesDrawBelowScreenCanvasesFartherFirstUnlessSortedAbove) {
  // Made first, nearer the camera (higher): drawn over the one made later.
  Image* near_board = Board("Near", 0, 0, 4, kRed, 1);
  Board("Far", 0, 0, 4, kGreen, 0);
  GameObject* overlay = MakeCanvas("Overlay");
  Image* band = MakePanel(overlay, "Band", kBlue);
  Place(&band->gameObject(), {0, 0}, {1080, 100}, {0, 0});  // the bottom of the screen
  RgbaImage image = Render();
  EXPECT_TRUE(Near(At(image, {0, 0, 0}), kRed));
  EXPECT_TRUE(Near(image.AtUi(200, 10), kBlue)) << "screen-space over the world";
  // Above the band and still inside the boards, which are four units wide and cover 120 to 280.
  EXPECT_TRUE(Near(image.AtUi(200, 150), kRed));
  // A higher sorting order draws over the nearer canvas.
  Canvas* far_canvas = GameObject::Find("Far")->GetComponent<Canvas>();
  far_canvas->SetSortingOrder(1);
  image = Render();
  EXPECT_TRUE(Near(At(image, {0, 0, 0}), kGreen));
  // With the nearer board hidden, the farther one shows at its old order of 0: it had been
  // covered, not left out.
  near_board->gameObject().SetActive(false);
  far_canvas->SetSortingOrder(0);
  image = Render();
  EXPECT_TRUE(Near(At(image, {0, 0, 0}), kGreen));
}

TEST_F(WorldCanvasTest, AWorldCanvasTakesTapsAndAnswersItsRectanglesInScreenPixels) {
  std::vector<std::string> log;
  GameObject* canvas = MakeWorldCanvas("Board", nullptr, {6, 6});
  Image* cell = MakePanel(canvas, "Cell", kRed);
  // 100 canvas units a world unit: the cell covers x 1..2, z 1..2 of the world.
  Place(&cell->gameObject(), {0.5f, 0.5f}, {100, 100}, {150, 150});
  auto* probe = cell->gameObject().AddComponent<uitest::Probe>();
  probe->Watch(&log);
  UiSystem::Get().LayoutNow();
  RectTransform& rect = RectOf(&cell->gameObject());
  // The cell's near corner is at world (1, 1), pixel 240, and one unit is 40 pixels.
  const Rect expected{240, 240, 40, 40};
  const Rect world_rect = rect.WorldRect();
  EXPECT_NEAR(world_rect.x, expected.x, 0.01f);
  EXPECT_NEAR(world_rect.y, expected.y, 0.01f);
  EXPECT_NEAR(world_rect.width, expected.width, 0.01f);
  EXPECT_EQ(RectTransformUtility::ScreenRect(rect), world_rect);
  // From the cell's centre at (260, 260) the point is 10 pixels left and 10 up. 40 pixels hold 100
  // canvas units, so that is 25 units each way.
  const Vector2 local = rect.ScreenToLocal({250, 270});
  EXPECT_NEAR(local.x, -25, 0.01f);
  EXPECT_NEAR(local.y, 25, 0.01f);
  EXPECT_NEAR(rect.LocalToScreen(local).x, 250, 0.01f);
  Vector3 on_plane;
  // 60 and 20 pixels from the screen's centre are 1.5 and 0.5 units. The point lies below the
  // cell, whose lowest pixel row is 240: the answer is for the whole plane, not just the
  // rectangle.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {260, 220}, on_plane));
  EXPECT_NEAR(on_plane.x, 1.5f, 1e-3f);
  EXPECT_NEAR(on_plane.y, 0, 1e-3f);
  EXPECT_NEAR(on_plane.z, 0.5f, 1e-3f);

  EXPECT_TRUE(harness.Tap("Cell"));
  EXPECT_EQ(uitest::WithoutHover(log),
            (std::vector<std::string>{"Cell:Down", "Cell:Up", "Cell:Click"}));
  // Turned with the camera, it still takes the tap at its centre.
  camera->transform().SetEulerAngles({90, 0, 180});
  log.clear();
  EXPECT_TRUE(harness.Tap("Cell"));
  EXPECT_EQ(uitest::WithoutHover(log).size(), 3u);
  // Screen-space UI over it comes first.
  GameObject* overlay = MakeCanvas("Overlay");
  MakePanel(overlay, "Cover", kBlue);
  log.clear();
  // Still true although the cover takes the tap, so the result does not tell who received it; the
  // empty log does.
  EXPECT_TRUE(harness.Tap("Cell"));
  EXPECT_TRUE(uitest::WithoutHover(log).empty());
}

TEST_F(WorldCanvasTest, WithoutACameraAWorldCanvasShowsNothingAndTakesNoTaps) {
  std::vector<std::string> log;
  Image* fill = Board("Board", 0, 0, 4, kRed);
  fill->gameObject().AddComponent<uitest::Probe>()->Watch(&log);
  Destroy(&camera->gameObject());
  harness.Step();
  UiSystem::Get().SetClearColor(kBlue);
  const RgbaImage image = Render();
  EXPECT_TRUE(Near(image.AtUi(200, 200), kBlue)) << "the UI's own clear colour";
  // The board would lie under this point. The log is checked unfiltered here, so not even a hover
  // may reach the probe.
  uitest::Tap(harness, {200, 200});
  EXPECT_TRUE(log.empty());
}

}  // namespace
