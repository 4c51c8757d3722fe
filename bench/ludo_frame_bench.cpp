/*
 * Times single frames of the Ludo scene while a peg is moving, with and without banners over the
 * board. LudoGame brings the scene up and steps it by hand, and StartMove arranges a move that
 * needs no choice. Each benchmark starts a new move with the timer paused when the last one is
 * over. The match settings live in a shared storage object, so they are reset and filled in before
 * the scene loads.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/launch/app_main.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/scenes/ludo_scenes.h"
#include "ludo/screen/ludo_cheers_manager.h"
#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rect_transform.h"
#include "platform/host/services.h"

namespace {

using ludo::Ludo_GameManager;
using ludo::TurnPhase;

// The Ludo game scene headless, four people seated, on a manual clock.
class LudoGame {
 public:
  LudoGame() {
    platform::Log::SetStderrEnabled(false);  // the game's cheers and turn lines
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kivanta-ludo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) data_dir_ = pattern;
    platform::EngineOptions options;
    options.clock = &clock_;
    options.randomSeed = 7;
    engine_ = std::make_unique<platform::Engine>(options);
    platform::ServiceSettings settings;
    settings.dataDir = data_dir_;
    settings.audio = platform::AudioDriverChoice::Silent;
    settings.secureBackend = platform::SecureStore::Backend::File;
    platform::InstallServices(*engine_, settings);
    hub::SetGameInstaller(ludo::InstallLudo);
    hub::InstallHub();
    // The number of players is set before LoadNow, so the scene finds it when it starts.
    ludo::Ludo_LocalStorage::getInstance().playerNumber = ludo::Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER;
    engine_->LoadNow("Game_Ludo");
    while (Ludo_GameManager::instance.Get() == nullptr ||
           Ludo_GameManager::instance->isGameStarting) {
      Step();
    }
  }
  ~LudoGame() {
    // The engine is destroyed before the data folder its services were given is removed.
    engine_.reset();
    hub::SetGameInstaller({});
    std::error_code ignored;
    if (!data_dir_.empty()) std::filesystem::remove_all(data_dir_, ignored);
  }

  void Step() {
    clock_.Advance(1.0 / 60);
    engine_->Step();
  }

  // Until a peg of the seat in turn hops: its first peg is put on its start tile and rolls 5,
  // so it is the one peg that can move and goes at once.
  void StartMove() {
    Ludo_GameManager& game = *Ludo_GameManager::instance;
    // diceManual is called only once the turn cycle awaits a roll, so frames are stepped until the
    // previous turn has ended.
    while (game.turnCycle().phase() != TurnPhase::AWAITING_ROLL)
      Step();
    ludo::Ludo_Peg_Container* container =
        game.containerOf(ludo::Ludo_LocalStorage::getInstance().currentPlayerTurn);
    // All four pegs are reset first, so pegs left on the board by earlier moves can't also use the
    // 5 and turn the move into a choice.
    for (int i = 0; i < 4; ++i)
      container->peg(i)->pegReset();
    ludo::Ludo_Peg_Controller* peg = container->peg(0);
    const int start = ludo::Ludo_Constants::PathOf(peg->pegColor)[0];
    const platform::Vector2 tile = game.tilesTranformList[start]->anchoredPosition();
    // Peg values count from 1 while the path counts from 0, so value 1 belongs with tile
    // PathOf(...)[0]. The value, the house flag and the position are set together to agree.
    peg->pegCurrentValue = 1;
    peg->isPegInHouse = false;
    // The tile's y becomes the peg's z, and the peg's own y is 0: a tile at (30, 40) gives {30, 0,
    // 40}.
    peg->pegCurrentPosition = {tile.x, 0, tile.y};
    peg->SetPosition(peg->pegCurrentPosition);
    game.diceManual(5);
    while (game.turnCycle().phase() != TurnPhase::MOVING)
      Step();
    // One more frame after the phase turns to MOVING, so timing begins with the move under way.
    Step();
  }

 private:
  platform::ManualClock clock_;
  std::string data_dir_;
  std::unique_ptr<platform::Engine> engine_;
};

void BM_LudoFrameMidMove(benchmark::State& state) {
  // The reset must come before LudoGame, whose constructor writes the player number into the same
  // storage.
  ludo::Ludo_LocalStorage::ResetForTests();
  LudoGame game;
  game.StartMove();
  for (auto _ : state) {
    // A move lasts only so many frames. The next one is set up for whichever seat is then in turn,
    // off the clock.
    if (Ludo_GameManager::instance->turnCycle().phase() != TurnPhase::MOVING) {
      state.PauseTiming();
      game.StartMove();
      state.ResumeTiming();
    }
    game.Step();
  }
}
BENCHMARK(BM_LudoFrameMidMove)->Unit(benchmark::kMicrosecond);

// The same with the match screen at its busiest: the skin of a turned board (green at the
// bottom, the far panels turned over) and all three banners on screen.
void BM_LudoFrameMidMoveWithBanners(benchmark::State& state) {
  ludo::Ludo_LocalStorage::ResetForTests();
  // Set after the reset, which would otherwise come on top of it, and before the scene is loaded
  // by LudoGame.
  ludo::Ludo_LocalStorage::getInstance().playerColor = ludo::Ludo_PEG_COLOR::GREEN;
  LudoGame game;
  game.StartMove();
  ludo::Ludo_CheersManager& cheers = *ludo::Ludo_CheersManager::instance;
  // Shows a banner again only once it has gone, so the three stay up without being restarted on
  // each frame.
  const auto keepShowing = [&cheers] {
    if (!cheers.isShowing(hub::CHEER_TYPE::FOUL)) {
      cheers.showCheer("Too Many Sixes!", hub::CHEER_TYPE::FOUL);
    }
    if (!cheers.isShowing(hub::CHEER_TYPE::COMBO)) {
      cheers.showCheer("EXTRA TURN", hub::CHEER_TYPE::COMBO);
    }
    if (!cheers.isShowing(hub::CHEER_TYPE::HAPPY_WORD)) {
      cheers.showCheer("SIX", hub::CHEER_TYPE::HAPPY_WORD);
    }
  };
  for (auto _ : state) {
    if (Ludo_GameManager::instance->turnCycle().phase() != TurnPhase::MOVING) {
      state.PauseTiming();
      game.StartMove();
      state.ResumeTiming();
    }
    // This runs inside the timed part, so the checks and any banner shown again count towards the
    // frame.
    keepShowing();
    game.Step();
  }
}
BENCHMARK(BM_LudoFrameMidMoveWithBanners)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
