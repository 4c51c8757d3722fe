// The carrom board's physics: one fixed step of a full board just after a full-power break,
// and the computer players' casts (the offline sweep and the room bot's scan), each within one
// frame. Release targets: step under 0.2 ms, sweep under 2 ms, scan under 8 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/harness.h"
#include "tests/support/physics_board.h"

namespace {

using namespace platform;
using kvtest::BodyOf;
using kvtest::TestBoard;

kvtest::HarnessOptions Quiet() {
  kvtest::HarnessOptions options;
  options.preferences = false;
  options.device = false;
  return options;
}

// A full board: 19 coins in the middle, the striker on its baseline, walls, four pockets.
struct FullBoard {
  FullBoard() : harness(Quiet()) {
    harness.Step(0.02);
    board = TestBoard::Build();
    board.AddBreak();
    board.AddStriker(0.3f);
    harness.Step(0.02);
  }
  kvtest::Harness harness;
  TestBoard board;
};

void BM_FixedStepAfterABreak(benchmark::State& state) {
  auto board = std::make_unique<FullBoard>();
  int since_break = 1000;
  for (auto _ : state) {
    // Every 25 steps, a new break: the striker at 27000 into the pack.
    if (since_break >= 25) {
      state.PauseTiming();
      board.reset();  // one engine at a time
      board = std::make_unique<FullBoard>();
      BodyOf(board->board.striker).AddForce(Vector3{-0.05f, 0, 1}.Normalized() * 27000);
      board->harness.Step(0.02);  // the shot
      since_break = 0;
      state.ResumeTiming();
    }
    board->harness.Step(0.02);
    ++since_break;
  }
}
BENCHMARK(BM_FixedStepAfterABreak)->Unit(benchmark::kMicrosecond);

// 14 baseline stops; from each, a sphere cast at every coin and, when it meets a coin first, a
// second one from the contact on along the struck coin's path.
void BM_ComputerSweep(benchmark::State& state) {
  FullBoard full;
  const float radius = TestBoard::kStrikerRadius;
  int casts = 0;
  for (auto _ : state) {
    casts = 0;
    for (int stop = 0; stop < 14; ++stop) {
      const Vector3 from{-1.35f + 0.2f * static_cast<float>(stop), radius, -2.2f};
      for (GameObject* coin : full.board.coins) {
        const Vector3 target = coin->transform().position();
        RaycastHit hit;
        ++casts;
        if (!Physics::SphereCast(from, radius, target - from, hit)) {
          continue;
        }
        if (!hit.collider->CompareTag("Coin")) continue;
        const Vector3 struck = hit.collider->transform().position();
        RaycastHit next;
        ++casts;
        benchmark::DoNotOptimize(
            Physics::SphereCast(hit.point, TestBoard::kCoinRadius, struck - hit.point, next));
      }
    }
  }
  state.counters["casts"] = casts;
}
BENCHMARK(BM_ComputerSweep)->Unit(benchmark::kMillisecond);

// 7 bot spots; from each, a capsule cast every whole degree and, for each coin met, one more
// from that coin's capsule along the line from the spot through it.
void BM_BotScan(benchmark::State& state) {
  FullBoard full;
  const float radius = TestBoard::kStrikerRadius;
  const float height = 0.1f;
  int casts = 0;
  for (auto _ : state) {
    casts = 0;
    for (int spot = 0; spot < 7; ++spot) {
      const Vector3 at{-1.5f + 0.5f * static_cast<float>(spot), radius, 2.2f};
      for (int degrees = 0; degrees < 360; ++degrees) {
        const float turn = static_cast<float>(degrees) * kDeg2Rad;
        const Vector3 forward{std::sin(turn), 0, std::cos(turn)};
        RaycastHit hit;
        ++casts;
        if (!Physics::CapsuleCast(at - Vector3{0, height / 2, 0}, at + Vector3{0, height / 2, 0},
                                  radius, forward, hit)) {
          continue;
        }
        if (!hit.collider->CompareTag("Coin")) continue;
        const Vector3 coin = hit.collider->transform().position();
        RaycastHit next;
        ++casts;
        benchmark::DoNotOptimize(
            Physics::CapsuleCast(coin - Vector3{0, height / 2, 0}, coin + Vector3{0, height / 2, 0},
                                 TestBoard::kCoinRadius, hit.point - at, next));
      }
    }
  }
  state.counters["casts"] = casts;
}
BENCHMARK(BM_BotScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
