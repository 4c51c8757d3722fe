// Ludo as a player reaches it: from the hub's card through the menu to games of their choosing
// and back, against the loopback backend that receives the game's events.

#include <gtest/gtest.h>

#include <string>

#include "app/frame/frame_rate_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/screen/ld_in_game.h"
#include "ludo/shell/game_events.h"
#include "platform/core/game_object.h"
#include "tests/ludo/ludo_run_fixture.h"

namespace ludo::ludotest {
namespace {

bool Shown(const std::string& name) {
  const platform::GameObject* object = platform::GameObject::Find(name);
  return object != nullptr && object->activeInHierarchy();
}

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

TEST_F(LudoRunTest, AComputerGamePlayedToItsEndThenRematchHomeAndBackToTheHub) {
  Tap("LudoCard");
  Tap("ComputerButton");
  Tap("PlayButton");
  ASSERT_TRUE(RunUntil(GameStarted));
  // The person's seat goes to the computer too: the game plays itself from the next turn.
  Tap("SeatsButton");
  Tap("p4Cpu");
  Tap("DoneButton");
  EXPECT_TRUE(Ludo_LocalStorage::getInstance().isP4_Cpu);
  ASSERT_TRUE(RunUntil([] { return Ludo_GameManager::instance->isGameOver; }, 3000, 0.3))
      << harness->logs().Dump();
  Run(5);
  EXPECT_TRUE(Shown("GameOverPanel"));
  EXPECT_EQ(harness->logs().Count("Ludo game over"), 1);
  EXPECT_EQ(Received(kGameOverEvent), 1);

  // Rematch: the full overlay, then the same game again through the navigator.
  ASSERT_TRUE(harness->Tap("RematchButton"));
  EXPECT_TRUE(Shown("fullLoading"));
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  ASSERT_TRUE(RunUntil(GameStarted));
  EXPECT_FALSE(Shown("fullLoading"));
  EXPECT_FALSE(Shown("GameOverPanel"));
  // Its end, as the engine announces one: the panel again, and a second event.
  LD_InGame::instance->Click_GameOver();
  Run(0.5);
  ASSERT_TRUE(harness->Tap("HomeButton"));
  EXPECT_TRUE(Shown("fullLoading"));
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  EXPECT_FALSE(Shown("fullLoading"));
  EXPECT_EQ(Received(kGameOverEvent), 2);
  EXPECT_EQ(Received(kGameStartEvent), 2);

  PressEscape();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  EXPECT_EQ(hub::FrameRateManager::instance->TIME_SCALE, 1.0f);
}

}  // namespace
}  // namespace ludo::ludotest
