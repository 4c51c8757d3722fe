/*
 * Drives Ludo's scenes through taps, back presses and stepped time, then reads the outcome from
 * the shared Ludo_LocalStorage, the engine instance, the logs and the list of played clips. Games
 * are reached by the menu's buttons or by StartGame, and pegs are laid by hand so that a chosen
 * dice value leads to a known move. The asset cases change where resources are looked up before
 * they open a scene, and undo that in their teardown. The last case also renders the game to a PNG
 * and looks at its colours.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/cpu/ludo_player_manager.h"
#include "ludo/engine/ludo_game_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/rect_transform.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/ludo/ludo_fixture.h"
#include "tests/support/picture.h"

namespace ludo::ludotest {
namespace {

using enum Ludo_TURN;
using Players = Ludo_NUMBER_OF_PLAYERS;

TEST_F(LudoTest, TheMenuStartsAFourSeatGameAndEscapeLeadsBackToTheHub) {
  Open(hub::CoreScene::MainMenu);
  Open(hub::CoreScene::MainMenu_Ludo);
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  Tap(platform::GameObject::Find("LocalButton"));
  Tap(platform::GameObject::Find("Players4"));
  Tap(platform::GameObject::Find("PlayButton"));
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  // playerNumber holds the menu's choice, while numberOfPlayers further down holds the seats in
  // play. They can differ: a game opened with ONE_PLAYER keeps that in the first and has
  // TWO_PLAYER in the second.
  EXPECT_EQ(Ludo_LocalStorage::getInstance().playerNumber, Players::FOUR_PLAYER);
  harness.StepSeconds(1.2);
  const Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  EXPECT_TRUE(store.isP1_Active && store.isP2_Active && store.isP3_Active && store.isP4_Active);
  EXPECT_EQ(store.numberOfPlayers, Players::FOUR_PLAYER);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);

  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
  // The hub itself, not a step back into the game.
  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(LudoTest, VsComputerSeatsThreeComputersAroundThePersonAtTheBottom) {
  Open(hub::CoreScene::MainMenu_Ludo);
  Tap(platform::GameObject::Find("ComputerButton"));
  Tap(platform::GameObject::Find("Players4"));
  Tap(platform::GameObject::Find("PlayButton"));
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  const Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  EXPECT_EQ(store.playerNumber, Players::FOUR_PLAYER);
  EXPECT_TRUE(store.isP1_Cpu && store.isP2_Cpu && store.isP3_Cpu);
  EXPECT_FALSE(store.isP4_Cpu);
  ASSERT_TRUE(StepUntil([] { return !LudoTest::Engine().isGameStarting; }));
  ASSERT_EQ(SeatInTurn(), PLAYER_4);
  EXPECT_FALSE(Engine().isTurnCpu);
  TapManualDice(3);  // every peg in its house: a miss
  ASSERT_TRUE(StepUntil([] { return LudoTest::SeatInTurn() == PLAYER_1; }));
  EXPECT_TRUE(Engine().isTurnCpu);
  // The count is exact: 1.05 s after the turn passes, the computer must have thrown once, neither
  // still waiting nor throwing again.
  harness.StepSeconds(1.05);
  EXPECT_EQ(harness.logs().Count("DICE THROWN CPU"), 1);
}

TEST_F(LudoTest, BackInMidMoveFiresNothingIntoTheMenu) {
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  TapManualDice(5);
  ASSERT_TRUE(StepUntil([] { return LudoTest::Phase() == TurnPhase::MOVING; }));
  harness.StepSeconds(0.5);  // hopping
  // Proves that the back key comes in mid-move; had the peg already landed, the silence checked
  // below would show nothing.
  ASSERT_EQ(Phase(), TurnPhase::MOVING);
  PressEscape();
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu_Ludo");
  EXPECT_EQ(Ludo_GameManager::instance.Get(), nullptr);
  // Clips and logs of the game and of the scene change are dropped first, so whatever appears in
  // the next 3 s comes from work that outlived the game.
  platform::AudioSystem::Find()->ClearPlayed();
  harness.logs().Clear();
  harness.StepSeconds(3);
  EXPECT_TRUE(platform::AudioSystem::Find()->PlayedClips().empty());
  EXPECT_TRUE(harness.logs().Lines().empty()) << harness.logs().Dump();
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
}

TEST_F(LudoTest, AGameOpenedWithoutAMenuChoiceSeatsTwoPlayers) {
  StartGame(Players::ONE_PLAYER);
  EXPECT_EQ(harness.logs().Count("seating TWO_PLAYER"), 1);
  const Ludo_LocalStorage& store = Ludo_LocalStorage::getInstance();
  EXPECT_TRUE(store.isP4_Active && store.isP2_Active);
  EXPECT_FALSE(store.isP1_Active || store.isP3_Active);
  EXPECT_EQ(store.numberOfPlayers, Players::TWO_PLAYER);
  EXPECT_EQ(store.playerNumber, Players::ONE_PLAYER);
  // Seats that do not play show no pegs; with two left, none can be removed.
  EXPECT_EQ(platform::GameObject::Find("red1"), nullptr);
  Engine().removePlayer(PLAYER_2, false);
  EXPECT_TRUE(store.isP2_Active);
  EXPECT_EQ(platform::GameObject::Find("playerTurnText")->GetComponent<platform::Text>()->text(),
            "Can't Remove, Only 2 Players Playing");
}

TEST_F(LudoTest, ARemovedSeatComesBackWithItsPegsWhereTheyWere) {
  StartGame(Players::FOUR_PLAYER);
  LayPeg("yellow2", 30);
  Engine().removePlayer(PLAYER_3, false);
  EXPECT_EQ(platform::GameObject::Find("yellow2"), nullptr);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().numberOfPlayers, Players::THREE_PLAYER);
  Engine().addPlayer(PLAYER_3);
  // The peg could not be found by name while its seat was out, yet its progress was kept: it
  // returns at 30 and not in its house.
  ASSERT_NE(platform::GameObject::Find("yellow2"), nullptr);
  EXPECT_EQ(Peg("yellow2").pegCurrentValue, 30);
  EXPECT_EQ(Ludo_LocalStorage::getInstance().numberOfPlayers, Players::FOUR_PLAYER);
}

class LudoAssetTest : public LudoTest {
 protected:
  // Search roots and cached clips are shared beyond one test, so both are put back here, or a
  // later test would look in this one's folder.
  void TearDown() override {
    platform::Resources::ResetSearchRoots();
    platform::AudioClip::ClearCache();
    LudoTest::TearDown();
  }
  kvtest::TempDir assets;
};

TEST_F(LudoAssetTest, ABrokenTileAssetOpensTheGameWithoutABoard) {
  std::filesystem::create_directories(assets.File("ludo"));
  std::ofstream(assets.File("ludo/board_tiles.json")) << R"({"tiles": [[0, 0], [0, 0]]})";
  std::vector<std::string> roots = platform::Resources::DefaultSearchRoots();
  // The temporary folder goes in front of the default roots, so its tile file is taken first while
  // other assets still resolve from the usual places.
  roots.insert(roots.begin(), assets.path());
  platform::Resources::SetSearchRoots(roots);

  Ludo_LocalStorage::getInstance().playerNumber = Players::TWO_PLAYER;
  Open(hub::CoreScene::Game_Ludo);
  ASSERT_EQ(ActiveScene(), "Game_Ludo");
  harness.StepSeconds(2);
  EXPECT_EQ(harness.logs().Count("ludo/board_tiles.json: 2 tiles where the board has 76"), 1)
      << harness.logs().Dump();
  // The rejected tiles leave neither engine nor board, but the scene itself is open and its back
  // key still has to work.
  EXPECT_EQ(Ludo_GameManager::instance.Get(), nullptr);
  EXPECT_EQ(platform::GameObject::Find("BoardRoot"), nullptr);
  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Ludo");
}

TEST_F(LudoAssetTest, MissingClipsStaySilentAndTheGamePlaysOn) {
  platform::Resources::SetSearchRoots({KV_SOURCE_ASSETS});  // no synthesised sounds
  // Clips loaded earlier would still play from the cache after the roots change, so it is emptied
  // before the game opens.
  platform::AudioClip::ClearCache();
  StartGame(Players::TWO_PLAYER);
  LayPeg("blue1", 10);
  TapManualDice(3);
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(Peg("blue1").pegCurrentValue, 13);
  EXPECT_EQ(SeatInTurn(), PLAYER_2);
  // The turn clock's warning and chime are missing too: its turn still runs out.
  harness.StepSeconds(15.2);
  EXPECT_EQ(SeatInTurn(), PLAYER_4);
  EXPECT_EQ(harness.logs().Count("Time's up! Turn Skipped"), 1);
  EXPECT_TRUE(platform::AudioSystem::Find()->PlayedClips().empty());
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
}

TEST_F(LudoTest, ASeededMatchDrawsPegsFannedOnASafeTileAndTheDiceInTurn) {
  StartGame(Players::FOUR_PLAYER);
  // Seats count from their own starts, here 13 tiles apart: yellow's 22 is 9 + 13 and red's 48 is
  // 9 + 39, so both stand on tile 9. Blue1 at 7 joins them with a roll of 2.
  LayPeg("red1", 48);     // tile 9
  LayPeg("yellow1", 22);  // tile 9
  LayPeg("green3", 20);
  LayPeg("blue2", 30);
  LayPeg("blue1", 7);
  TapManualDice(2);
  ASSERT_TRUE(StepUntilSettled());
  ASSERT_EQ(MovablePegs(), (std::vector<std::string>{"blue1", "blue2"}));
  TapPeg("blue1");
  ASSERT_TRUE(StepUntilSettled());
  harness.StepSeconds(0.3);
  EXPECT_TRUE(Peg("blue1").isOverLapping && Peg("red1").isOverLapping &&
              Peg("yellow1").isOverLapping);
  ASSERT_EQ(SeatInTurn(), PLAYER_1);
  // The ring of the seat in turn is full at its turn's start; the other three are empty.
  harness.Step();
  const Ludo_PlayerManager& clock = *Engine().playerManager;
  EXPECT_GT(clock.profileProgress1->fillAmount(), 0.95f);
  EXPECT_EQ(clock.profileProgress2->fillAmount() + clock.profileProgress3->fillAmount() +
                clock.profileProgress4->fillAmount(),
            0);
  const std::filesystem::path folder = KV_LUDO_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "mid_match.png").string();
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), path, 1080, 1920));
  // A blank or nearly empty picture would still be a valid PNG; more than 20 colours means that
  // something was drawn.
  EXPECT_GT(kvtest::DistinctColours(path), 20);
}

}  // namespace
}  // namespace ludo::ludotest
