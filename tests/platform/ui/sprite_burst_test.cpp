/*
 * Plays sprite bursts on a screen canvas and on a world canvas, and checks both the burst's state
 * and what is drawn. The harness advances game time, then Drawn renders the UI in software and
 * counts the red pixels read back.
 */
#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite_burst.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

// Counts strong red with little green, so a sprite that has faded below half red over black no
// longer adds to the result.
int ColouredPixels(const RgbaImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* p = image.Row(y);
    for (int x = 0; x < image.width; ++x, p += 4)
      count += p[0] > 128 && p[1] < 100 ? 1 : 0;
  }
  return count;
}

class SpriteBurstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::SetScreen(harness, 300, 300);
    renderer = CreateSoftwareRenderer(300, 300);
    ASSERT_NE(renderer, nullptr);
  }
  SpriteBurst* Burst(GameObject* parent) {
    GameObject* object = MakeRect(parent, "Burst");
    Place(object, {0.5f, 0.5f}, {10, 10});
    auto* burst = object->AddComponent<SpriteBurst>();
    burst->SetStartColor({1, 0, 0, 1});
    return burst;
  }
  int Drawn() {
    RgbaImage image;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(UiSystem::Get().RenderTo(*renderer));
    EXPECT_TRUE(renderer->ReadPixels(image));
    return ColouredPixels(image);
  }

  kvtest::Harness harness;
  std::unique_ptr<Renderer2D> renderer;
};

TEST_F(SpriteBurstTest, PlaysFlyingSpritesThatFadeInGameTimeAndPausesAndStops) {
  GameObject* canvas = CreateGameObject("Canvas", nullptr, true);
  // No scaler here, so a unit stays one pixel on this 300 by 300 screen.
  canvas->AddComponent<Canvas>();
  SpriteBurst* burst = Burst(canvas);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_EQ(Drawn(), 0);
  burst->Play();
  harness.StepSeconds(0.2);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(burst->visibleCount(), burst->count()) << "all of them out after a fifth of a second";
  const int early = Drawn();
  EXPECT_GT(early, 50);
  // Paused, it holds; game time stopped holds it as well.
  burst->Pause();
  EXPECT_TRUE(burst->isPaused());
  EXPECT_FALSE(burst->isPlaying());
  harness.StepSeconds(2);
  EXPECT_EQ(burst->visibleCount(), burst->count());
  burst->Play();
  EXPECT_TRUE(burst->isPlaying());
  harness.engine().SetTimeScale(0);
  harness.StepSeconds(2);
  // The burst has had 0.2 seconds of running game time so far; the paused and the stopped seconds
  // do not count.
  EXPECT_TRUE(burst->isPlaying());
  harness.engine().SetTimeScale(1);
  // A single burst ends by itself.
  harness.StepSeconds(1.5);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_EQ(Drawn(), 0);
  // A loop goes on until stopped.
  burst->SetLoop(true);
  burst->Play();
  // Longer than the 1.7 seconds within which the single burst ended, so still playing means that
  // it repeats.
  harness.StepSeconds(3);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_GT(burst->visibleCount(), 0);
  burst->Stop();
  EXPECT_FALSE(burst->isPlaying());
  // Stop clears the sprites at once, whereas Pause kept them.
  EXPECT_EQ(burst->visibleCount(), 0);
}

TEST_F(SpriteBurstTest, DrawsOnAWorldCanvasToo) {
  GameObject* camera_object = CreateGameObject("Main Camera");
  camera_object->SetTag(std::string(Camera::kMainCameraTag));
  camera_object->transform().SetPosition({0, 10, 0});
  // Turns the camera, 10 units up, to look straight down at the canvas.
  camera_object->transform().SetEulerAngles({90, 0, 0});
  camera_object->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
  GameObject* pocket = MakeWorldCanvas("Pocket", nullptr, {2, 2});
  SpriteBurst* burst = Burst(pocket);
  burst->Play();
  harness.StepSeconds(0.2);
  EXPECT_GT(Drawn(), 50);
}

}  // namespace
