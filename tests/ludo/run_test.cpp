// Ludo as a player reaches it: from the hub's card through the menu to games of their choosing
// and back, against the loopback backend that receives the game's events.

#include <gtest/gtest.h>

#include "app/frame/frame_rate_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/shell/game_events.h"
#include "platform/core/time.h"
#include "tests/ludo/ludo_run_fixture.h"

namespace ludo::ludotest {
namespace {

bool GameStarted() {
  const Ludo_GameManager* engine = Ludo_GameManager::instance.Get();
  return engine != nullptr && !engine->isGameStarting;
}

TEST_F(LudoRunTest, FromTheHubToAComputerGameThenALocalOneAndBackWithOneStartEventEach) {
  Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  Tap("LudoCard");
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");

  Tap("ComputerButton");
  Tap("Players4");
  Tap("ColorGreen");
  Tap("PlayButton");
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  ASSERT_TRUE(RunUntil(GameStarted));
  EXPECT_TRUE(store.isP1_Cpu && store.isP2_Cpu && store.isP3_Cpu);
  EXPECT_FALSE(store.isP4_Cpu);
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::GREEN);
  EXPECT_EQ(store.numberOfPlayers, Ludo_NUMBER_OF_PLAYERS::FOUR_PLAYER);
  Tap("BackButton");
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");

  // A local game keeps the computer seats of the run.
  Tap("LocalButton");
  Tap("Players3");
  Tap("ColorYellow");
  Tap("PlayButton");
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  ASSERT_TRUE(RunUntil(GameStarted));
  EXPECT_TRUE(store.isP4_Active && store.isP1_Active && store.isP2_Active);
  EXPECT_FALSE(store.isP3_Active);
  EXPECT_EQ(store.numberOfPlayers, Ludo_NUMBER_OF_PLAYERS::THREE_PLAYER);
  EXPECT_EQ(store.playerColor, Ludo_PEG_COLOR::YELLOW);
  EXPECT_TRUE(store.isP1_Cpu && store.isP2_Cpu && store.isP3_Cpu);

  PressEscape();
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  PressEscape();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(hub::FrameRateManager::instance->TIME_SCALE, 1.0f);
  EXPECT_EQ(Received(kGameStartEvent), 2) << harness->logs().Dump();
}

}  // namespace
}  // namespace ludo::ludotest
