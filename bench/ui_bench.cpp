#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace {

using namespace platform;

// A screen of 500 drawn widgets: 25 rows of 5 buttons (background and label), each with an
// icon and a caption beside it, laid out by nested row and column groups; 200 tweens run on it
// for ever (the icons pulse, the captions bob), as a busy menu's do.
class UiScreen {
 public:
  UiScreen() : engine_(Options()) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* column = MakeRect(canvas, "Column");
    AddColumn(column, 8, {20, 20, 20, 20});
    int count = 0;
    for (int row_index = 0; row_index < 25; ++row_index) {
      GameObject* row = MakeRect(column, "Row" + std::to_string(row_index));
      AddRow(row, 8);
      for (int i = 0; i < 5; ++i) {
        GameObject* cell = MakeRect(row, "Cell");
        Button* button = MakeButton(cell, "Button", "Play " + std::to_string(i), [] {});
        Place(&button->gameObject(), {0, 0.5f}, {120, 50}, {0, 0});
        Image* icon =
            MakeIcon(cell, "Icon", static_cast<IconKind>((row_index + i) % kIconKindCount),
                     Theme::kPrimary, 40);
        Text* caption = MakeText(cell, "Caption", std::to_string(row_index * 5 + i), 24);
        caption->SetAlignment(TextAnchor::LowerRight);
        if (tweens_ < 200) {
          DOScale(icon->transform(), 1.2f, 0.8f).SetLoops(-1, LoopType::Yoyo);
          DOAnchorPosY(caption->transformAs<RectTransform>(), 6.0f, 1.1f)
              .SetRelative()
              .SetLoops(-1, LoopType::Yoyo);
          tweens_ += 2;
        }
        count += 4;
      }
    }
    widgets_ = count;
    Step();
  }

  void Step() {
    clock_.Advance(1.0 / 60);
    engine_.Step();
  }
  void Hover(int frame) {
    PointerEvent move;
    move.type = PointerEvent::Type::Move;
    move.position = {static_cast<float>(37 * frame % 1080), static_cast<float>(53 * frame % 1920)};
    engine_.input().QueuePointer(move);
  }
  int widgets() const { return widgets_; }
  int tweens() const { return tweens_; }

 private:
  EngineOptions Options() {
    EngineOptions options;
    options.clock = &clock_;
    options.randomSeed = 1;
    return options;
  }
  ManualClock clock_;
  Engine engine_;
  int widgets_ = 0;
  int tweens_ = 0;
};

// Layout and hit testing of a frame, with nothing drawn (the headless game).
void BM_UiFrameHeadless(benchmark::State& state) {
  UiScreen screen;
  int frame = 0;
  for (auto _ : state) {
    screen.Hover(++frame);
    screen.Step();
  }
  state.counters["widgets"] = screen.widgets();
  state.counters["tweens"] = screen.tweens();
}
BENCHMARK(BM_UiFrameHeadless)->Unit(benchmark::kMicrosecond);

// Layout alone.
void BM_UiLayout(benchmark::State& state) {
  UiScreen screen;
  for (auto _ : state)
    UiSystem::Get().LayoutNow();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

// A whole frame drawn by the software renderer at 1080 x 1920 (textures cached).
void BM_UiFrameSoftwareRenderer(benchmark::State& state) {
  UiScreen screen;
  std::unique_ptr<Renderer2D> renderer = CreateSoftwareRenderer(1080, 1920);
  if (renderer == nullptr) {
    state.SkipWithError("no software renderer");
    return;
  }
  UiSystem::Get().AttachRenderer(renderer.get());
  screen.Step();
  int frame = 0;
  for (auto _ : state) {
    screen.Hover(++frame);
    screen.Step();
  }
  UiSystem::Get().AttachRenderer(nullptr);
  state.counters["widgets"] = screen.widgets();
  state.counters["tweens"] = screen.tweens();
}
BENCHMARK(BM_UiFrameSoftwareRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
