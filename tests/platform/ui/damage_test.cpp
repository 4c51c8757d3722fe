#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/camera.h"
#include "platform/sdl/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/damage.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/redraw.h"

namespace {

using namespace platform;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Whether the damage redraws every pixel of rect.
bool Covers(const Damage& damage, const Rect& rect) {
  if (damage.full) return true;
  for (float y = rect.y + 0.5f; y < rect.yMax(); y += 1) {
    for (float x = rect.x + 0.5f; x < rect.xMax(); x += 1) {
      bool covered = false;
      for (const Rect& damaged : damage.rects)
        covered = covered || damaged.Contains({x, y});
      if (!covered) return false;
    }
  }
  return true;
}

// Whether the damage stays within rect.
bool Within(const Damage& damage, const Rect& rect) {
  if (damage.full) return false;
  for (const Rect& damaged : damage.rects) {
    if (damaged.x < rect.x || damaged.y < rect.y || damaged.xMax() > rect.xMax() ||
        damaged.yMax() > rect.yMax()) {
      return false;
    }
  }
  return true;
}

// A 200 x 200 screen whose canvas unit is a pixel, on a blue background, drawn every frame into
// a renderer that counts what it is asked.
class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(harness, 200, 200);
    canvas = MakeScreenCanvas("Canvas", 0);
    MakePanel(canvas, "Background", kBlue);
    UiSystem::Get().AttachRenderer(&renderer);
  }
  void TearDown() override { UiSystem::Get().AttachRenderer(nullptr); }

  GameObject* MakeScreenCanvas(const std::string& name, int order) {
    GameObject* object = CreateGameObject(name, nullptr, true);
    object->AddComponent<Canvas>()->SetSortingOrder(order);
    return object;
  }
  // A panel of this colour with its lower-left corner at (x, y), in pixels.
  Image* Box(GameObject* parent, const std::string& name, Rect rect, Color color,
             Sprite sprite = {}) {
    Image* image = MakePanel(parent, name, color, std::move(sprite));
    Place(&image->gameObject(), {0, 0}, rect.size(), {rect.x, rect.y});
    return image;
  }
  // One frame, and what it drew again.
  Damage Frame() {
    harness.Step();
    const Damage* damage = UiSystem::Get().lastDamage(renderer);
    return damage != nullptr ? *damage : Damage{};
  }

  kvtest::Harness harness;
  kvtest::CountingRenderer renderer{200, 200};
  GameObject* canvas = nullptr;
};

TEST_F(DamageTest, AnIdleFrameDrawsAndPresentsNothing) {
  Box(canvas, "Card", {20, 20, 60, 40}, kRed, Sprite::RoundedRect(8));
  MakeText(canvas, "Label", "Idle", 24);
  EXPECT_TRUE(Frame().full) << "the first frame is drawn whole";
  EXPECT_EQ(renderer.presents, 1);
  renderer.ResetCounts();
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(Frame().none());
  EXPECT_EQ(renderer.presents, 0);
  EXPECT_EQ(renderer.draws, 0);
  EXPECT_EQ(renderer.wholeFrames + renderer.keptFrames, 0);
  // The window shows the last frame, as a whole redraw would draw it.
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
}

// Each change damages the pixels it changes and hardly more; the frame it leaves is the one a
// whole redraw draws.
TEST_F(DamageTest, EachKindOfChangeRedrawsOnlyAroundIt) {
  Image* card = Box(canvas, "Card", {20, 20, 40, 40}, kRed);
  Image* badge = Box(canvas, "Badge", {120, 20, 30, 30}, kGreen, Sprite::Circle());
  GameObject* mask = MakeRect(canvas, "Mask");
  Place(mask, {0, 0}, {50, 50}, {100, 100});
  mask->AddComponent<RectMask2D>();
  Image* clipped = Box(mask, "Clipped", {-20, -20, 90, 90}, kGreen);
  GameObject* upper = MakeScreenCanvas("Upper", 1);
  Image* upper_box = Box(upper, "UpperBox", {20, 140, 50, 40}, kRed);
  GameObject* lower = MakeScreenCanvas("Lower", 2);
  Box(lower, "LowerBox", {40, 150, 50, 40}, kGreen);
  Text* label = MakeText(canvas, "Label", "7", 20);
  Place(&label->gameObject(), {0, 0}, {40, 30}, {150, 150});

  struct Case {
    std::string change;
    std::function<void()> apply;
    Rect mustCover;  // pixels that change
    Rect mayTouch;   // the most the damage may reach
  };
  const std::vector<Case> cases = {
      {"colour", [&] { card->SetColor(kGreen); }, {20, 20, 40, 40}, {19, 19, 42, 42}},
      {"move",
       [&] {
         RectOf(&card->gameObject()).SetAnchoredPosition({30, 25});
       },
       {20, 20, 50, 45},
       {19, 19, 52, 47}},
      {"hide", [&] { badge->gameObject().SetActive(false); }, {120, 20, 30, 30}, {119, 19, 32, 32}},
      {"show", [&] { badge->gameObject().SetActive(true); }, {120, 20, 30, 30}, {119, 19, 32, 32}},
      {"a mask clips a child",
       [&] { clipped->SetColor(kRed); },
       {100, 100, 50, 50},
       {99, 99, 52, 52}},
      {"a child moves under its mask",
       [&] {
         RectOf(&clipped->gameObject()).SetAnchoredPosition({-10, -30});
       },
       {100, 100, 50, 50},
       {99, 99, 52, 52}},
      {"a canvas's order",
       [&] { upper->GetComponent<Canvas>()->SetSortingOrder(3); },
       {40, 150, 30, 30},
       {19, 139, 72, 52}},
      {"a sprite",
       [&] { upper_box->SetSprite(Sprite::RoundedRect(10)); },
       {25, 145, 40, 30},
       {19, 139, 52, 42}},
      {"a text", [&] { label->SetText("8"); }, {166, 160, 8, 12}, {140, 140, 60, 50}},
  };
  EXPECT_TRUE(Frame().full);
  for (const Case& change : cases) {
    SCOPED_TRACE(change.change);
    change.apply();
    const Damage damage = Frame();
    EXPECT_FALSE(damage.none());
    EXPECT_TRUE(Covers(damage, change.mustCover));
    EXPECT_TRUE(Within(damage, change.mayTouch));
    EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
    EXPECT_TRUE(Frame().none()) << "and the frame after it is idle";
  }
}

TEST_F(DamageTest, ACanvasAddedOrRemovedAndAResizedScreenRedraw) {
  EXPECT_TRUE(Frame().full);
  GameObject* overlay = MakeScreenCanvas("Overlay", 5);
  Box(overlay, "Sheet", {10, 10, 80, 80}, kRed, Sprite::RoundedRect(12));
  Damage damage = Frame();
  EXPECT_TRUE(Covers(damage, {10, 10, 80, 80}));
  EXPECT_TRUE(Within(damage, {9, 9, 82, 82}));
  Destroy(overlay);
  damage = Frame();
  EXPECT_TRUE(Covers(damage, {10, 10, 80, 80}));
  EXPECT_TRUE(Within(damage, {9, 9, 82, 82}));
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);

  UiSystem::Get().RedrawAll();  // the window was exposed
  EXPECT_TRUE(Frame().full);
  EXPECT_TRUE(Frame().none());
}

// A button's press tween and a pulsing, scaled label: every frame they move, only the pixels
// around them are drawn again, and after all those partial frames the picture is the one a
// whole redraw makes (scaled art cut by the damage rectangle is drawn from a scaled copy).
TEST_F(DamageTest, ATweenRedrawsOnlyItsButtonAndPartialFramesAddUpToAWholeOne) {
  Box(canvas, "Card", {10, 10, 180, 180}, Color::White(), Sprite::RoundedRect(20));
  Box(canvas, "Shade", {0, 0, 200, 100}, Color{0, 0, 0, 0.3f}, Sprite::Gradient(kRed, kBlue));
  Button* button = MakeButton(canvas, "Play", "Play");
  Place(&button->gameObject(), {0, 0}, {80, 30}, {60, 120});
  Text* pulse = MakeText(canvas, "Pulse", "Go!", 30);
  Place(&pulse->gameObject(), {0, 0}, {60, 40}, {20, 40});
  EXPECT_TRUE(Frame().full);
  DOScale(button->transform(), 1.3f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  DOScale(pulse->transform(), 0.7f, 0.3f).SetLoops(-1, LoopType::Yoyo);
  renderer.ResetCounts();
  for (int i = 0; i < 40; ++i) {
    const Damage damage = Frame();
    ASSERT_FALSE(damage.full) << "frame " << i;
    ASSERT_FALSE(damage.none()) << "frame " << i;
    EXPECT_TRUE(Within(damage, {0, 0, 200, 200}));
    float area = 0;
    for (const Rect& rect : damage.rects)
      area += rect.width * rect.height;
    EXPECT_LT(area, 200 * 200 / 3) << "frame " << i;
  }
  EXPECT_EQ(renderer.presents, 40);
  EXPECT_EQ(renderer.wholeFrames, 0);
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
}

TEST_F(DamageTest, ChangingMostOfTheScreenRedrawsItWhole) {
  Image* big = Box(canvas, "Big", {0, 0, 190, 190}, kRed);
  EXPECT_TRUE(Frame().full);
  big->SetColor(kGreen);
  EXPECT_TRUE(Frame().full);
  // So does a new background colour.
  GameObject* object = CreateGameObject("Main Camera");
  object->SetTag(std::string(Camera::kMainCameraTag));
  object->AddComponent<Camera>()->SetBackgroundColor(kRed);
  EXPECT_TRUE(Frame().full);
}

// A label of several lines draws as one texture, a panel's nine slices come from one texture
// per size, and the textures of two panels of one size are shared.
TEST_F(DamageTest, LabelsAndPanelsDrawFromOneTextureEach) {
  Text* label = MakeText(canvas, "Label", "one\ntwo\nthree", 20, kRed);
  Place(&label->gameObject(), {0, 0}, {120, 90}, {10, 100});
  EXPECT_TRUE(Frame().full);
  const std::size_t textures = UiSystem::Get().cachedTextureCount();
  renderer.ResetCounts();
  label->SetColor(kGreen);
  EXPECT_FALSE(Frame().full);
  EXPECT_EQ(renderer.draws, 3) << "the damage cleared, the background, one texture";
  EXPECT_EQ(UiSystem::Get().cachedTextureCount(), textures);

  // Runs of their own colours are drawn run by run.
  label->SetText("one <color=#0000ff>two</color>\nthree");
  renderer.ResetCounts();
  Frame();
  EXPECT_EQ(renderer.draws, 2 + 3);

  label->gameObject().SetActive(false);
  Box(canvas, "First", {10, 10, 80, 40}, kRed, Sprite::RoundedRect(12));
  Frame();
  const std::size_t one_panel = UiSystem::Get().cachedTextureCount();
  Box(canvas, "Second", {110, 10, 80, 40}, kGreen, Sprite::RoundedRect(12));
  Frame();
  EXPECT_EQ(UiSystem::Get().cachedTextureCount(), one_panel) << "the same size: shared";
  Box(canvas, "Third", {10, 60, 60, 30}, kRed, Sprite::RoundedRect(12));
  Frame();
  EXPECT_EQ(UiSystem::Get().cachedTextureCount(), one_panel + 1) << "a new size: one more";
  EXPECT_EQ(kvtest::PixelsDifferingFromWholeRedraw(renderer), 0);
}

// A window draws into a texture that keeps its frame between presents (no driver promises to
// keep its back buffer); a window of a new size starts a new one, drawn whole.
TEST(WindowFrameTest, AWindowKeepsItsFrameAcrossPresentsAndDrawsWholeAfterAResize) {
  kvtest::Harness harness;
  uitest::SetScreen(harness, 200, 200);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("frame", 0, 0, 200, 200, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // SDL's software renderer on a plain window surface, as on a machine without a GPU (a GL
  // driver library, here behind either, leaks at exit).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Renderer2D> renderer = CreateWindowRenderer(window);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  ASSERT_NE(renderer, nullptr);
  GameObject* canvas = CreateGameObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  MakePanel(canvas, "Background", kBlue);
  Image* card = MakePanel(canvas, "Card", kRed, Sprite::RoundedRect(10));
  Place(&card->gameObject(), {0, 0}, {60, 40}, {20, 20});
  UiSystem& ui = UiSystem::Get();
  ui.AttachRenderer(renderer.get());
  // The window's frame as it is, and as a whole frame drawn again now makes it.
  auto expect_whole_picture = [&] {
    RgbaImage shown;
    ASSERT_TRUE(renderer->ReadPixels(shown));
    ui.RedrawAll();
    harness.Step();
    ASSERT_TRUE(ui.lastDamage(*renderer)->full);
    RgbaImage whole;
    ASSERT_TRUE(renderer->ReadPixels(whole));
    EXPECT_TRUE(shown.pixels == whole.pixels);
  };
  harness.Step();
  EXPECT_TRUE(ui.lastDamage(*renderer)->full);
  card->SetColor(kGreen);
  harness.Step();
  EXPECT_FALSE(ui.lastDamage(*renderer)->full);
  EXPECT_FALSE(ui.lastDamage(*renderer)->none());
  expect_whole_picture();
  RgbaImage green;
  ASSERT_TRUE(renderer->ReadPixels(green));
  EXPECT_EQ(green.AtUi(50, 40), kGreen);
  harness.Step();
  EXPECT_TRUE(ui.lastDamage(*renderer)->none());

  SDL_SetWindowSize(window, 240, 200);
  uitest::SetScreen(harness, 240, 200);
  harness.Step();
  EXPECT_TRUE(ui.lastDamage(*renderer)->full);
  EXPECT_EQ(renderer->OutputSize(), (PixelSize{240, 200}));
  card->SetColor(kRed);
  harness.Step();
  EXPECT_FALSE(ui.lastDamage(*renderer)->full);
  expect_whole_picture();
  ui.AttachRenderer(nullptr);
  renderer.reset();
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
