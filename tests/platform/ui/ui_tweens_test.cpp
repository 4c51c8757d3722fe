/*
 * Runs UI tweens on a stepped clock and checks the component values partway and at the end. The
 * tweens belong to the component they were started on, which is how they are found and killed and
 * why destroying it matters. Time moves only through the harness, so a value changes between steps
 * and not when the tween is created.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using namespace platform;

class UiTweens : public ::testing::Test {
 protected:
  // Declared before canvas, because members are built in order and MakeCanvas needs the running
  // engine.
  kvtest::Harness harness;
  GameObject* canvas = MakeCanvas("Canvas");
};

TEST_F(UiTweens, FadeColourAndFillReachTheirEnds) {
  auto* group = canvas->AddComponent<CanvasGroup>();
  Image* image = MakePanel(canvas, "Panel", Color::White());
  image->SetType(Image::Type::Filled);
  image->SetFillAmount(0);
  // Linear, so that half the time means half the way and the midpoint can be checked.
  DOFade(*group, 0, 0.5f).SetEase(Ease::Linear);
  DOColor(*image, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
  DOFillAmount(*image, 2, 0.5f).SetEase(Ease::Linear);  // clamped to 1
  harness.StepSeconds(0.25);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  EXPECT_NEAR(image->color().g, 0.5f, 0.05f);
  // Shows that the target is clamped and not just the result: running towards 2 would already give
  // 1 at the halfway point.
  EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
  harness.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);

  DOFade(*image, 0.25f, 0.2f);
  harness.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  // Fading an image changes its alpha and leaves the colour channels alone.
  EXPECT_EQ(image->color().r, 1);
}

TEST_F(UiTweens, TweensAreFoundByTheirComponentAndDieWithTheirObject) {
  auto* group = canvas->AddComponent<CanvasGroup>();
  DOFade(*group, 0, 1);
  EXPECT_TRUE(Tweens::IsTweening(group));
  harness.StepSeconds(0.2);
  EXPECT_EQ(Tweens::Kill(group), 1);
  const float stopped = group->alpha();
  harness.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), stopped);

  Image* image = MakePanel(canvas, "Doomed", Color::White());
  DOColor(*image, Color::Black(), 1);
  harness.StepSeconds(0.1);
  Destroy(&image->gameObject());
  harness.StepSeconds(0.5);  // nothing writes into the destroyed image
  EXPECT_FALSE(Tweens::IsTweening(image));

  // A component destroyed on its own leaves its tween idle.
  Image* alone = MakePanel(canvas, "Alone", Color::White());
  DOFade(*alone, 0, 1);
  harness.Step();
  Destroy(alone);
  // Runs past the tween's one second, so its last update is covered too.
  harness.StepSeconds(1.5);
  EXPECT_EQ(harness.logs().CountLevel(LogLevel::Error), 0);
}

TEST_F(UiTweens, ScrollViewGlidesToANormalizedPosition) {
  ScrollRect* scroll = MakeScrollView(canvas, "List");
  Place(&scroll->gameObject(), {0, 0}, {600, 1000});
  // The rows alone need 2000 units in a view of 1000, which gives the list room to scroll.
  for (int i = 0; i < 20; ++i)
    SetPreferredSize(MakeRect(&scroll->content()->gameObject(), "Row"), 600, 100);
  harness.Step();
  DONormalizedPos(*scroll, {0, 0}, 0.2f);
  harness.StepSeconds(0.3);
  // Zero is the bottom end, so the list has travelled its full range.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
}

}  // namespace
