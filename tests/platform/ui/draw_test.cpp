/*
 * Draws UI elements with a 200 x 200 software renderer and compares single pixels of the picture
 * with the colours expected there. Most tests change the canvas, call Render() and sample the
 * image, which draws on demand without a frame passing. Tests about texture lifetime or control
 * transitions instead attach the renderer to the UiSystem and step the harness, since those depend
 * on frames and time. The fixture owns the renderer, so such a test detaches it before it ends.
 * Coordinates are canvas pixels with the origin at the lower left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares each channel on its own, alpha included. The default tolerance of 0.02 is about 5 of
// 255 levels, which absorbs rounding to bytes but not a wrong colour.
bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// A 200 x 200 screen whose canvas unit is a pixel, on a blue background.
class Draw : public ::testing::Test {
 protected:
  kvtest::Harness harness;
  // Destroyed before the harness, because members go in reverse order of declaration. A renderer
  // still attached at the end of a test would therefore be gone while the harness is being torn
  // down.
  std::unique_ptr<Renderer2D> renderer;
  GameObject* canvas = nullptr;

  // A fatal failure here keeps the test body from running, so tests use the renderer without
  // checking it. The background is the first child, so whatever a test adds later is drawn over
  // it, and blue means that nothing covers the pixel.
  void SetUp() override {
    uitest::SetScreen(harness, 200, 200);
    renderer = CreateSoftwareRenderer(200, 200);
    ASSERT_NE(renderer, nullptr);
    canvas = CreateGameObject("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    MakePanel(canvas, "Background", kBlue);
  }
  // The checks are not fatal: after a failed draw or read the image is still returned, and the
  // caller's own pixel checks run on it.
  RgbaImage Render() {
    RgbaImage image;
    EXPECT_TRUE(UiSystem::Get().RenderTo(*renderer));
    EXPECT_TRUE(renderer->ReadPixels(image));
    return image;
  }
  // Adds a red panel over the whole canvas, so the filled share shows red and the rest lets the
  // blue background through. Each call adds another panel; a caller that loops has to hide the
  // previous one.
  Image* Filled(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
    Image* image = MakePanel(canvas, "Fill", kRed);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillAmount(amount);
    image->SetFillClockwise(clockwise);
    return image;
  }
};

TEST_F(Draw, RendererDrawsWithTheOriginAtTheLowerLeft) {
  renderer->BeginFrame(Color::Black());
  renderer->FillRect({0, 0, 10, 10}, kRed);
  // The clip cuts what follows until ClearClip: the green square asks for 40 to 140 on both axes
  // but reaches only 50, so (45, 45) is green and (60, 60) stays black.
  renderer->SetClip({0, 0, 50, 50});
  renderer->FillRect({0, 100, 200, 100}, kBlue);  // clipped away
  renderer->FillRect({40, 40, 100, 100}, Color{0, 1, 0, 1});
  renderer->ClearClip();
  // Four white pixels of four bytes each. White multiplied by the colour passed to DrawTexture
  // gives that colour, so one texture serves for both blue and red.
  const std::uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                  255, 255, 255, 255, 255, 255, 255, 255};
  const TextureId texture = renderer->CreateTexture(2, 2, white);
  ASSERT_TRUE(texture);
  EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{2, 2}));
  renderer->DrawTexture(texture, {0, 0, 2, 2}, {150, 150, 20, 20}, kBlue);
  // A bar 40 x 10 turned a quarter about its middle stands up at (100, 50).
  renderer->DrawTexture(texture, {0, 0, 2, 2}, {80, 45, 40, 10}, kRed, 90, {20, 5});
  // The slanted edge runs along y = x + 160 and the triangle lies above it: (5, 185) is inside,
  // (25, 165) is not. No texture is given, so the vertex colours alone show.
  const UiVertex triangle[3] = {{{0, 190}, kRed, {}}, {{30, 190}, kRed, {}}, {{0, 160}, kRed, {}}};
  renderer->DrawTriangles({}, triangle);
  RgbaImage image;
  ASSERT_TRUE(renderer->ReadPixels(image));
  EXPECT_TRUE(Near(image.AtUi(5, 5), kRed));
  // Tells the two possible origins apart: with y counted from the top, the first red square would
  // be here.
  EXPECT_TRUE(Near(image.AtUi(5, 195), Color::Black()));
  EXPECT_TRUE(Near(image.AtUi(45, 45), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(image.AtUi(60, 60), Color::Black()));
  EXPECT_TRUE(Near(image.AtUi(10, 150), Color::Black()));
  EXPECT_TRUE(Near(image.AtUi(160, 160), kBlue));
  EXPECT_TRUE(Near(image.AtUi(100, 65), kRed));
  // Inside the bar as it lay before the turn (x from 80 to 120), but outside it once upright (x
  // from 95 to 105).
  EXPECT_TRUE(Near(image.AtUi(115, 50), Color::Black()));
  EXPECT_TRUE(Near(image.AtUi(5, 185), kRed));
  EXPECT_TRUE(Near(image.AtUi(25, 165), Color::Black()));
  renderer->DestroyTexture(texture);
  EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{0, 0}));

  kvtest::TempDir folder;
  const std::string path = folder.File("frame.png");
  EXPECT_TRUE(renderer->SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  // A folder that does not exist makes saving return false; it is not created.
  EXPECT_FALSE(renderer->SavePng(folder.File("missing/folder/frame.png")));
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  // Its meaning depends on the method: 0 is left and 1 right for Horizontal, 0 is bottom and 1 top
  // for Vertical, and for Radial360 0 is the bottom and 2 the top.
  int origin;
  float amount;
  bool clockwise;
  std::vector<Vector2> red;
  std::vector<Vector2> blue;
};

TEST_F(Draw, FilledImagesShowTheirShare) {
  using M = Image::FillMethod;
  // Clockwise from the bottom goes to the left first, so a quarter of Radial360 fills the
  // lower-left quadrant; (20, 90) and (90, 20) probe near its two straight edges. Radial90 turns
  // about the lower-left corner, from the left edge down to the bottom one, so half of it is the
  // part above the diagonal.
  const FillCase cases[] = {
      {"horizontal half from the left",
       M::Horizontal,
       0,
       0.5f,
       true,
       {{50, 100}, {95, 10}},
       {{150, 100}, {105, 190}}},
      {"horizontal half from the right", M::Horizontal, 1, 0.5f, true, {{150, 100}}, {{50, 100}}},
      {"vertical half from the bottom", M::Vertical, 0, 0.5f, true, {{100, 50}}, {{100, 150}}},
      {"vertical quarter from the top",
       M::Vertical,
       1,
       0.25f,
       true,
       {{100, 180}},
       {{100, 140}, {100, 20}}},
      {"radial 360 quarter clockwise from the bottom",
       M::Radial360,
       0,
       0.25f,
       true,
       {{50, 50}, {20, 90}, {90, 20}},
       {{150, 50}, {50, 150}, {150, 150}}},
      {"radial 360 quarter anticlockwise",
       M::Radial360,
       0,
       0.25f,
       false,
       {{150, 50}},
       {{50, 50}, {150, 150}}},
      {"radial 360 three quarters",
       M::Radial360,
       0,
       0.75f,
       true,
       {{50, 50}, {50, 150}, {150, 150}},
       {{150, 50}}},
      {"radial 90 half from the lower left", M::Radial90, 0, 0.5f, true, {{50, 150}}, {{150, 50}}},
      {"radial 180 half from the bottom", M::Radial180, 0, 0.5f, true, {{50, 100}}, {{150, 100}}},
      {"nothing", M::Radial360, 0, 0, true, {}, {{100, 100}, {10, 10}}},
      {"everything", M::Radial360, 0, 1, true, {{100, 100}, {5, 5}, {195, 195}, {5, 195}}, {}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = Filled(c.method, c.origin, c.amount, c.clockwise);
    const RgbaImage pixels = Render();
    for (const Vector2& p : c.red) {
      EXPECT_TRUE(Near(pixels.AtUi(static_cast<int>(p.x), static_cast<int>(p.y)), kRed))
          << p.x << "," << p.y;
    }
    for (const Vector2& p : c.blue) {
      EXPECT_TRUE(Near(pixels.AtUi(static_cast<int>(p.x), static_cast<int>(p.y)), kBlue))
          << p.x << "," << p.y;
    }
    // The panels share one canvas, so the red of this case would otherwise show through where the
    // next one expects blue.
    image->gameObject().SetActive(false);
  }
}

TEST_F(Draw, FilledSpriteKeepsItsShape) {
  Image* ring = Filled(Image::FillMethod::Radial360, 2, 0.5f);  // from the top, clockwise
  ring->SetSprite(Sprite::Circle());
  const RgbaImage pixels = Render();
  EXPECT_TRUE(Near(pixels.AtUi(150, 100), kRed));  // right half of the disc
  EXPECT_TRUE(Near(pixels.AtUi(50, 100), kBlue));  // left half: not yet
  // This point is in the filled right half, so only the sprite's shape can leave it blue: it is
  // about 134 pixels from the centre of a disc of radius 100.
  EXPECT_TRUE(Near(pixels.AtUi(195, 5), kBlue));   // outside the disc
}

TEST_F(Draw, RoundedPanelsKeepTheirCornersAtAnySize) {
  Image* panel = MakePanel(canvas, "Panel", kRed, Sprite::RoundedRect(40));
  struct Case {
    Vector2 size;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;  // relative to the panel's lower-left corner
  };
  // A corner point is outside when it is farther than the radius from the centre of the corner's
  // arc. At 180 x 120 that centre is (40, 40): (2, 2) is about 54 away and outside, (20, 20) about
  // 28 away and inside. At 60 x 40 the radius is already capped at 20.
  const Case cases[] = {
      {{180, 120}, {{90, 60}, {90, 1}, {1, 60}, {20, 20}}, {{2, 2}, {178, 118}, {3, 117}}},
      {{60, 40}, {{30, 20}, {30, 1}}, {{1, 1}, {58, 38}}},
      // A pill: the radius is capped at half the height.
      {{180, 40}, {{3, 20}, {90, 2}}, {{3, 3}, {176, 37}}},
  };
  for (const Case& c : cases) {
    Place(&panel->gameObject(), {0, 0}, c.size, {10, 10});
    const RgbaImage pixels = Render();
    for (const Vector2& p : c.inside) {
      // The wider tolerance leaves room for smoothed edges, as some samples lie a single pixel
      // from the border.
      EXPECT_TRUE(
          Near(pixels.AtUi(10 + static_cast<int>(p.x), 10 + static_cast<int>(p.y)), kRed, 0.1f))
          << c.size.x << "x" << c.size.y << " at " << p.x << "," << p.y;
    }
    for (const Vector2& p : c.outside) {
      EXPECT_TRUE(
          Near(pixels.AtUi(10 + static_cast<int>(p.x), 10 + static_cast<int>(p.y)), kBlue, 0.1f))
          << c.size.x << "x" << c.size.y << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(Draw, LaterSiblingsAndChildrenDrawOnTop) {
  Image* first = MakePanel(canvas, "First", kRed);
  Image* second = MakePanel(canvas, "Second", Color{0, 1, 0, 1});
  EXPECT_TRUE(Near(Render().AtUi(100, 100), second->color()));
  first->transform().SetAsLastSibling();
  EXPECT_TRUE(Near(Render().AtUi(100, 100), kRed));
  Image* child = MakePanel(&second->gameObject(), "Child", Color::White());
  Place(&child->gameObject(), {0, 0}, {20, 20});
  // The child was hidden too while First was on top. Moving its parent brings both up, with the
  // child still over the parent.
  second->transform().SetAsLastSibling();
  EXPECT_TRUE(Near(Render().AtUi(10, 10), Color::White()));
  EXPECT_TRUE(Near(Render().AtUi(100, 100), second->color()));
}

TEST_F(Draw, GroupAlphaMasksAndTurnsApply) {
  GameObject* sheet = MakeRect(canvas, "Sheet");
  auto* group = sheet->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  MakePanel(sheet, "Red", kRed);
  // Half red over opaque blue gives (0.5, 0, 0.5).
  EXPECT_TRUE(Near(Render().AtUi(100, 100), Color{0.5f, 0, 0.5f, 1}, 0.03f));
  group->SetAlpha(0);
  EXPECT_TRUE(Near(Render().AtUi(100, 100), kBlue));
  // Back to opaque, because the checks below expect this sheet's red wherever the mask or the bar
  // leaves it bare.
  group->SetAlpha(1);

  GameObject* mask = MakeRect(canvas, "Mask");
  Place(mask, {0, 0}, {50, 50}, {20, 20});
  mask->AddComponent<RectMask2D>();
  Image* inside = MakePanel(mask, "Wide", Color::White());
  // Reaches from x = 20 to 170, while the mask ends at 70. So (100, 30) is within the panel but
  // cut off, and shows the sheet.
  Place(&inside->gameObject(), {0, 0}, {150, 20});
  const RgbaImage masked = Render();
  EXPECT_TRUE(Near(masked.AtUi(30, 30), Color::White()));
  EXPECT_TRUE(Near(masked.AtUi(100, 30), kRed));

  Image* bar = MakePanel(canvas, "Bar", Color{0, 1, 0, 1});
  bar->transformAs<RectTransform>().SetFixed({0.5f, 0.5f}, {120, 10});
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  const RgbaImage turned = Render();
  // Turned about its middle, the bar spans y from 40 to 160 and x from 95 to 105. The next point,
  // (150, 100), was covered only while it lay flat.
  EXPECT_TRUE(Near(turned.AtUi(100, 150), Color{0, 1, 0, 1}));
  EXPECT_TRUE(Near(turned.AtUi(150, 100), kRed));
}

TEST_F(Draw, TextIsCrispAndTintedAndItsTexturesAreFreedWhenUnused) {
  // Hides the blue background, whose red channel is 0 and would be counted as ink below.
  MakePanel(canvas, "Paper", Color::White());
  Text* label = MakeText(canvas, "Label", "Hello", 48, Color::Black());
  const RgbaImage pixels = Render();
  int dark = 0;
  int solid = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color c = pixels.AtUi(x, y);
      if (c.r < 0.5f) ++dark;
      if (c.r < 0.05f) ++solid;
    }
  }
  EXPECT_GT(dark, 300);
  EXPECT_GT(solid, 100);  // whole pixels of ink: drawn at its own size, not scaled
  // One white texture, tinted: the ink turns red and no black is left.
  label->SetColor(kRed);
  const RgbaImage red = Render();
  int reds = 0;
  int blacks = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Color c = red.AtUi(x, y);
      if (c.r > 0.95f && c.g < 0.05f) ++reds;
      if (c.r < 0.05f) ++blacks;
    }
  }
  // Ink that covers a pixel by a share leaves 1 minus that share in red when black, and in green
  // when red. The same pixels therefore pass the 0.05 limit in both pictures, and the counts match
  // exactly.
  EXPECT_EQ(reds, solid);
  EXPECT_EQ(blacks, 0);

  UiSystem::Get().AttachRenderer(renderer.get());
  harness.Step();
  const std::size_t with_label = UiSystem::Get().cachedTextureCount();
  EXPECT_GE(with_label, 1u);
  label->gameObject().SetActive(false);
  // Textures age with the frames drawn: an idle screen keeps what it may draw again.
  harness.StepFrames(100);
  EXPECT_EQ(UiSystem::Get().cachedTextureCount(), with_label);
  Image* blinking = MakePanel(canvas, "Blinking", kRed);
  Place(&blinking->gameObject(), {0, 0}, {10, 10});
  // A colour change in each step forces a frame to be drawn, so the hidden label's textures go
  // unused long enough to be dropped.
  for (int frame = 0; frame < 100; ++frame) {
    blinking->SetColor(frame % 2 == 0 ? kRed : kBlue);
    harness.Step();
  }
  EXPECT_LT(UiSystem::Get().cachedTextureCount(), with_label);
  UiSystem::Get().AttachRenderer(nullptr);
}

TEST_F(Draw, ControlsShowTheirStateWhenDrawn) {
  Button* tinted = MakeButton(canvas, "Tinted", "A");
  Place(&tinted->gameObject(), {0, 0}, {80, 80}, {10, 10});
  Button* pressy = MakeButton(canvas, "Pressy", "B");
  Place(&pressy->gameObject(), {0, 0}, {80, 80}, {110, 10});
  // The other button keeps the default transition, which tints its target graphic; this one
  // changes its size instead.
  pressy->SetTransition(Selectable::Transition::Scale);
  UiSystem::Get().AttachRenderer(renderer.get());
  harness.Step();
  Graphic* background = tinted->targetGraphic();
  EXPECT_EQ(background->tint(), Color::White());

  uitest::Down(harness, {50, 50});
  // Transitions take time: the step lets them finish, so the end value can be compared and not one
  // on the way.
  harness.StepSeconds(0.2);
  EXPECT_TRUE(Near(background->tint(), tinted->colors().pressedColor));
  uitest::Up(harness, {50, 50});
  tinted->SetInteractable(false);
  harness.StepSeconds(0.2);
  EXPECT_TRUE(Near(background->tint(), tinted->colors().disabledColor));

  uitest::Down(harness, {150, 50});
  harness.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(pressy->visualScale(), pressy->pressedScale());
  uitest::Up(harness, {150, 50});
  harness.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(pressy->visualScale(), 1);
  UiSystem::Get().AttachRenderer(nullptr);
}

TEST_F(Draw, RendererGoingFirstLeavesTheUiSafe) {
  MakeText(canvas, "Label", "Hello", 48, Color::White());
  UiSystem::Get().AttachRenderer(renderer.get());
  harness.Step();
  UiSystem::Get().AttachRenderer(nullptr);
  renderer.reset();  // its textures go with it; the UI's cache must not touch them
  harness.Step();
  // Textures belong to the renderer that made them, so the label has to be drawn here with new
  // ones.
  auto other = CreateSoftwareRenderer(200, 200);
  EXPECT_TRUE(UiSystem::Get().RenderTo(*other));
}

}  // namespace
