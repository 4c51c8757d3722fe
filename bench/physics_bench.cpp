// The carrom board's physics: one fixed step of a full board just after a full-power break,
// and the computer players' real casts on the match scene (the offline sweep and the room
// bot's scan), each within one frame. Release targets: step under 0.2 ms, sweep under 2 ms,
// scan under 8 ms (at most half of a 16.4 ms frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/frame/persistent_frame.h"
#include "app/launch/app_main.h"
#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/scenes/carrom_scenes.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "sdk/core/core.h"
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

// The match scene against the computer (or a room match), just after player 1's hardest
// break: the coins spread over the board, the computer's turn about to start.
struct CarromBreak {
  explicit CarromBreak(bool room) {
    PlovanSDK::Core::Reset();
    hub::SetGameInstaller(carrom::InstallCarrom);
    hub::InstallHub();
    platform::SceneManager::Register("Boot", [](platform::Scene&) { hub::BuildPersistentFrame(); });
    harness.engine().LoadNow("Boot");
    harness.Step();
    carrom::LocalStorage& storage = carrom::LocalStorage::getInstance();
    storage.resetLocalStorage();
    storage.game_Mode = carrom::GAME_MODE::CPU;
    storage.isOnlineMatch = room;
    harness.engine().LoadNow("Game_Carrom");
    for (int i = 0; i < 600 && !Ready(); ++i)
      harness.Step();
    carrom::GameManager& referee = *carrom::GameManager::instance;
    // Player 1 starts in a room match only by the draw: the break is player 1's either way.
    referee.currentPlayerTurn = carrom::TURN::PLAYER_1;
    carrom::StrikerController& breaker = *referee.strikerController1;
    breaker.isStrikerRested = true;
    const Vector3 at = Camera::main()->WorldToScreenPoint(breaker.transform().position());
    breaker.OnPointerDownInternal({at.x, at.y});
    breaker.thrust = 18000;
    breaker.OnPointerUpInternal();
    harness.StepSeconds(0.5);
    computer().isAIWorking();  // lists the coins; its steps never come, the clock stands
  }
  ~CarromBreak() {
    hub::SetGameInstaller({});
    hub::TQ_StatsData::ResetSessionState();
  }
  static bool Ready() {
    const carrom::GameManager* referee = carrom::GameManager::instance.Get();
    return referee != nullptr && referee->IsWaitingForShot();
  }
  static carrom::StrikerController& computer() {
    return *carrom::GameManager::instance->strikerController2;
  }
  kvtest::Harness harness{kvtest::HarnessOptions{.allServices = true}};
};

// The offline computer's sweep: 14 baseline stops, from each a sphere cast at every coin it
// may aim at and, when a coin of its list is met first, one more along that coin's path.
void BM_ComputerSweep(benchmark::State& state) {
  CarromBreak board(false);
  carrom::StrikerController& computer = CarromBreak::computer();
  computer.isStrikerBlocked = false;
  std::size_t candidates = 0;
  for (auto _ : state) {
    computer.pocketList.clear();
    computer.nonPocketList.clear();
    for (int stop = 0; stop < 14; ++stop) {
      computer.sliderPos = -1.15f + 0.2f * static_cast<float>(stop);
      computer.SweepStop();
    }
    candidates = computer.pocketList.size() + computer.nonPocketList.size();
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_ComputerSweep)->Unit(benchmark::kMillisecond);

// The room bot's scan: from each of its seven spots a capsule cast every whole degree and,
// for each coin met, one more from that coin along the line from the spot through it.
void BM_BotScan(benchmark::State& state) {
  CarromBreak board(true);
  carrom::StrikerController& bot = CarromBreak::computer();
  std::size_t candidates = 0;
  for (auto _ : state) {
    bot.pocketList.clear();
    bot.nonPocketList.clear();
    bot.boundaryList.clear();
    bot.ScanFromSpots();
    candidates = bot.pocketList.size() + bot.nonPocketList.size() + bot.boundaryList.size();
  }
  state.counters["candidates"] = static_cast<double>(candidates);
}
BENCHMARK(BM_BotScan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
