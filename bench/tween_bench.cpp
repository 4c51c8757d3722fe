// One frame of tweens: the hub and the games run dozens of tweens at once (popups, cell pops,
// coin flyers, pegs), so a frame of 200 must cost little and allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace {

// An engine on a manual clock with 200 endless tweens of the common kinds: moves, scales,
// turns, value tweens with a callback, and sequences of a punch, a callback and a shake.
class TweenScene {
 public:
  TweenScene() {
    platform::Log::SetStderrEnabled(false);
    platform::EngineOptions options;
    options.clock = &clock_;
    options.randomSeed = 1;
    engine_ = std::make_unique<platform::Engine>(options);
    values_.assign(40, 0.0f);
    for (int i = 0; i < 40; ++i) {
      platform::Transform& t = platform::CreateGameObject("piece")->transform();
      platform::DOMove(t, {10, 5, 0}, 0.3f + 0.01f * i).SetLoops(-1, platform::LoopType::Yoyo);
      platform::DOScale(t, 2, 0.5f).SetLoops(-1).SetEase(platform::Ease::OutBack);
      platform::DOLocalRotate(t, {0, 0, -360}, 1)
          .SetRelative()
          .SetLoops(-1)
          .SetEase(platform::Ease::Linear);
      float& value = values_[static_cast<std::size_t>(i)];
      platform::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.2f)
          .SetLoops(-1, platform::LoopType::Yoyo)
          .OnUpdate([this] { ++updates_; });
      platform::Tweens::NewSequence()
          .Append(platform::DOPunchPosition(t, {1, 0, 0}, 0.2f))
          .AppendCallback([this] { ++updates_; })
          .Append(platform::DOShakeScale(t, 0.2f, 0.5f))
          .SetLoops(-1, platform::LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i)
      Frame();
  }
  void Frame() {
    clock_.Advance(1.0 / 60.0);
    engine_->Step();
  }
  long updates() const { return updates_; }

 private:
  platform::ManualClock clock_;
  std::unique_ptr<platform::Engine> engine_;
  std::vector<float> values_;
  long updates_ = 0;
};

// A whole engine frame (nothing else runs in it).
void BM_FrameWith200Tweens(benchmark::State& state) {
  TweenScene scene;
  for (auto _ : state)
    scene.Frame();
  benchmark::DoNotOptimize(scene.updates());
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200Tweens);

// The tween phase alone.
void BM_TweenPhaseWith200Tweens(benchmark::State& state) {
  TweenScene scene;
  platform::TweenManager& manager = platform::TweenManager::Current();
  for (auto _ : state)
    manager.OnPhase(platform::FramePhase::Tweens);
  benchmark::DoNotOptimize(scene.updates());
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TweenPhaseWith200Tweens);

}  // namespace

BENCHMARK_MAIN();
