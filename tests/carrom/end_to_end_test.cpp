// Carrom as a new player meets it, headless and offline: the hub's card, the menu, a two-player
// match played through the pointer to its end, the statistics it leaves, and the way back.
#include <filesystem>

#include "app/profile/tq_stats_data.h"

#include "carrom/coins/coin_controller.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/life_handler.h"
#include "carrom/match/player_manager.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/online/finding_opponent.h"
#include "carrom/online/multiplayer_ui_controller.h"
#include "carrom/striker/striker_base_mover.h"
#include "carrom/striker/striker_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/headless/snapshot.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::PlayerPrefs;

// A coin still in play among the indexes given, or -1.
int CoinInPlay(const std::vector<int>& coins) {
  for (int index : coins) {
    if (CarromTest::Coin(index).isCoinActive) return index;
  }
  return -1;
}

class EndToEndTest : public CarromTest {
 protected:
  // From the hub's card through the match set-up popup to a two-player match of the style
  // chosen there, seated facing each other.
  void OpenMatchFromTheHub(const std::string& style) {
    Open(hub::CoreScene::MainMenu);
    TapNamed("CarromCard");
    Settle();
    ASSERT_EQ(ActiveScene(), "MainMenu_Carrom");
    TapNamed("CustomMatchButton");
    harness.StepSeconds(0.5);
    TapNamed("ModeLocal");
    TapNamed(style);
    TapNamed("PracticeStart");
    Settle();
    ASSERT_EQ(ActiveScene(), "Game_Carrom");
    harness.StepSeconds(1.2);
    TapNamed("OppositeSide");
    ASSERT_TRUE(StepUntilReady());
  }

  // Leaves only the given coins on the board, the others scored long ago.
  static void KeepOnly(const std::vector<int>& coins) {
    for (int i = 0; i < 19; ++i) {
      if (std::find(coins.begin(), coins.end(), i) == coins.end()) TakeOff(i);
    }
  }

  // Near the end, with three blacks left and no tie possible: player 1 pots on each of its turns
  // by a drag, the opponent plays its own, until the last coin falls. False if it never ends.
  bool PotTheLastThreeBlacks() {
    const std::vector<int> left = {1, 2, 3};
    KeepOnly(left);
    Players().p1_blacks = 4;
    Players().p1_white = 1;
    Players().p2_blacks = 4;
    Players().p2_white = 0;
    Players().p1_hasQueen = Players().p2_hasQueen = false;
    Referee().p1Score = Referee().p2Score = 0;
    return StepUntil(
        [this, &left] {
          if (LocalStorage::getInstance().isGameOver) return true;
          if (Referee().currentPlayerTurn == TURN::PLAYER_1 && Referee().IsWaitingForShot()) {
            const int coin = CoinInPlay(left);
            if (coin < 0) return false;
            const platform::Vector3 next = SetUpPot(coin);
            harness.StepFrames(3);
            Shoot(TURN::PLAYER_1, next, 1.0f);
          }
          return LocalStorage::getInstance().isGameOver;
        },
        300);
  }

  static std::string ResultLine() {
    const SceneOverController* panel = Menu().sceneOverController.Get();
    return panel != nullptr && panel->isShowing() ? panel->wonPanelName->text() : std::string();
  }
};

TEST_F(EndToEndTest, ATwoPlayerMatchFromTheHubsCardToItsEnd) {
  OpenMatchFromTheHub("StyleFree");
  EXPECT_EQ(PlayerPrefs::GetInt("P"), 1);
  EXPECT_TRUE(LocalStorage::getInstance().isFreeStyle);

  // The slider, dragged by its knob, carries the striker along the baseline.
  StrikerController& first = Striker(TURN::PLAYER_1);
  platform::Slider& slider = *first.strikerBaseMover->baseMoverSlider;
  platform::UiSystem::Get().LayoutNow();
  const platform::Vector2 knob =
      platform::RectTransformUtility::PivotScreenPosition(*slider.handleRect());
  harness.Drag(knob, knob + platform::Vector2{200, 0}, 6);
  harness.StepFrames(3);
  EXPECT_GT(slider.value(), 0.5f);
  EXPECT_NEAR(first.transform().position().x, slider.value(), 1e-4f);

  // A drag pots the coin laid at a pocket's mouth: it flies to player 1's black tray.
  const platform::Vector3 aim = SetUpPot(0);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, aim, 1.0f);
  ASSERT_TRUE(StepUntil([] { return !Coin(0).isCoinActive; }, 3));
  // A PNG of the match while the coin flies.
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "two_player_mid_match.png").string();
  harness.StepSeconds(0.6);
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  EXPECT_GT(kvtest::DistinctColours(picture), 20);
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(Players().p1_blacks, 1);
  EXPECT_EQ(Players().p1BlackText->text(), "1");
  EXPECT_FALSE(Coin(0).gameObject().activeSelf()) << "landed in the tray and hidden";
  EXPECT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1) << "a pot keeps the turn";

  // A time-out passes the turn; player 2 shoots nothing; player 1 is on again.
  ASSERT_TRUE(StepUntil([] { return Referee().currentPlayerTurn == TURN::PLAYER_2; }, 25));
  ASSERT_TRUE(StepUntilReady());
  Shoot(TURN::PLAYER_2, {1, 0, 0}, 0.45f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);

  // Near the end: one black coin left, which player 1 pots to win 10 to 8.
  KeepOnly({1});
  Players().p1_blacks = 5;
  Players().p1_white = 4;
  Players().p1_hasQueen = true;
  Players().p2_blacks = 3;
  Players().p2_white = 5;
  const platform::Vector3 last = SetUpPot(1);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, last, 1.0f);
  ASSERT_TRUE(StepUntil([] { return LocalStorage::getInstance().isGameOver; }, 10));
  EXPECT_EQ(Referee().toastController->shownText(), "Game Completed...");
  const LocalStorage& storage = LocalStorage::getInstance();
  ASSERT_TRUE(storage.lastGameInfo.has_value());
  EXPECT_EQ(storage.lastGameInfo->gameMode, GAME_MODE::LOCAL);
  EXPECT_EQ(storage.lastGameInfo->wonIndex, TURN::PLAYER_1);
  EXPECT_EQ(storage.gameOverReason, GM_Reason::WON);
  EXPECT_EQ(PlayerPrefs::GetInt("P"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);

  // Leaving now, before the result shows, adds no loss.
  PressEscape();
  harness.StepSeconds(0.5);
  TapNamed("LeaveYes");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 1);
  // The back key on the carrom home asks whether to leave; the hub button goes to the hub.
  PressEscape();
  harness.StepSeconds(0.6);
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::EXIT);
  TapNamed("ExitNo");
  harness.StepSeconds(0.6);
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::HOME);
  TapNamed("HubButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(EndToEndTest, ABlackAndWhiteGameEndsAtTheLastBlackWithWhitesLeft) {
  OpenMatchFromTheHub("StyleBlackWhite");
  EXPECT_FALSE(LocalStorage::getInstance().isFreeStyle);
  EXPECT_FALSE(Players().p1BlackTally->activeSelf()) << "player 1 plays white";
  EXPECT_TRUE(Players().p1WhiteTally->activeSelf());
  // One black and two whites left; player 1 (white) pots the black: a wrong colour that
  // credits player 2 with the last black, which ends the game for player 2.
  KeepOnly({1, 9, 10});
  Players().p1_white = 7;
  Players().p2_blacks = 8;
  const platform::Vector3 aim = SetUpPot(1);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, aim, 1.0f);
  ASSERT_TRUE(StepUntil([] { return LocalStorage::getInstance().isGameOver; }, 10));
  EXPECT_EQ(Players().p2_blacks, 9);
  EXPECT_EQ(LocalStorage::getInstance().lastGameInfo->wonIndex, TURN::PLAYER_2);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
  harness.StepSeconds(2.2);
  EXPECT_EQ(ResultLine(), "Player 2") << "the winner's panel names the winner";
  // The back key on the result panel is its Home button.
  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(ResultLine(), "");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1) << "one result per match";
}

TEST_F(EndToEndTest, LeavingMidMatchCountsAsALossAndPracticeFromTheMenuKeepsTheTurn) {
  Open(hub::CoreScene::MainMenu_Carrom);
  TapNamed("PracticeButton");
  Settle();
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(LocalStorage::getInstance().game_Mode, GAME_MODE::PRACTICE);
  PlayerPrefs::SetInt("s", 4);
  Menu().Stats().streaks = 4;
  PressEscape();
  harness.StepSeconds(0.5);
  ASSERT_TRUE(Referee().leavePopup->activeSelf());
  PressEscape();  // the popup's own back: keep playing
  harness.StepSeconds(0.5);
  EXPECT_FALSE(Referee().leavePopup->activeSelf());
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  PressEscape();
  harness.StepSeconds(0.5);
  TapNamed("LeaveYes");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("s"), 0);
  TapNamed("HubButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(EndToEndTest, AComputerMatchFromTheMenuToItsResult) {
  Open(hub::CoreScene::MainMenu);
  TapNamed("CarromCard");
  Settle();
  harness.StepSeconds(0.6);
  TapNamed("ComputerButton");
  harness.StepSeconds(0.6);
  TapNamed("CpuStart");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Carrom");
  const LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.game_Mode, GAME_MODE::CPU);
  EXPECT_EQ(hub::TQ_StatsData::GuestName, "CPU");
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);

  // Player 1 pots by a drag and keeps the turn, then misses: the computer plays until the
  // turn comes back.
  const platform::Vector3 aim = SetUpPot(0);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, aim, 1.0f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(Referee().currentPlayerTurn, TURN::PLAYER_1);
  EXPECT_EQ(Players().p1_blacks, 1);
  Shoot(TURN::PLAYER_1, {1, 0, 0}, 0.45f);
  ASSERT_TRUE(StepUntil([] { return Referee().currentPlayerTurn == TURN::PLAYER_2; }, 15));
  ASSERT_TRUE(StepUntil(
      [] {
        return LocalStorage::getInstance().isGameOver ||
               (Referee().currentPlayerTurn == TURN::PLAYER_1 && Referee().IsWaitingForShot());
      },
      120));
  EXPECT_GE(LogCount("DISTANCE : "), 1);

  // Near the end: the computer plays its own turns.
  if (!storage.isGameOver) {
    ASSERT_TRUE(PotTheLastThreeBlacks());
  }
  ASSERT_TRUE(storage.lastGameInfo.has_value());
  EXPECT_EQ(storage.lastGameInfo->gameMode, GAME_MODE::CPU);
  EXPECT_EQ(PlayerPrefs::GetInt("P"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("W") + PlayerPrefs::GetInt("L"), 1) << "exactly one result";
  harness.StepSeconds(2.2);
  EXPECT_NE(ResultLine(), "");
  // A PNG of the result over the finished match.
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "computer_match_result.png").string();
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  EXPECT_GT(kvtest::DistinctColours(picture), 10);
}

TEST_F(EndToEndTest, ARoomFromTheCarromHomeToItsPrizeAndARematch) {
  Open(hub::CoreScene::MainMenu);
  TapNamed("CarromCard");
  Settle();
  harness.StepSeconds(0.6);
  hub::TQ_StatsData::SetCoins(400);
  TapNamed("OnlineButton");
  harness.StepSeconds(0.5);
  TapNamed("RegularRoomsButton");
  harness.StepSeconds(0.5);
  TapNamed("RoomCard0");
  const FindingOpponent& search = Menu().findingOpponent.Checked();
  const auto title = [&search] {
    return search.title->GetComponentInChildren<platform::Text>(true)->text();
  };
  ASSERT_TRUE(StepUntil([&] { return title() == "OPPONENT FOUND"; }, 12));
  EXPECT_EQ(hub::TQ_StatsData::Coins(), 0);
  const std::string opponent = Menu().onlinePlayerName;
  const platform::Sprite picture = Menu().foundPlayerPicture();
  ASSERT_TRUE(StepUntil([this] { return ActiveScene() == "Game_Carrom"; }, 4));
  Settle();
  LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_TRUE(storage.isOnlineMatch);
  EXPECT_EQ(Players().p2Name->text(), opponent);
  EXPECT_EQ(Players().profileAvatar2->sprite(), picture);
  EXPECT_TRUE(Menu().multiplayerUiController->chatPanel->activeSelf());
  ASSERT_TRUE(StepUntilReady());

  // Near the end: the room's bot plays its own turns.
  ASSERT_TRUE(PotTheLastThreeBlacks());
  ASSERT_TRUE(
      StepUntil([this] { return Menu().screen_type == SCREEN_TYPE::GAMEOVER_MULTIPLAYER; }, 10));
  harness.StepSeconds(3);
  const bool won = storage.lastGameInfo->wonIndex == TURN::PLAYER_1;
  EXPECT_EQ(search.statusText->text(), won ? "YOU WON!" : "YOU LOST..");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), won ? 1000 : 0);
  EXPECT_EQ(Menu().Stats().winnings, won ? 1000 : 0);
  EXPECT_EQ(Menu().Stats().losses, 400);

  // The rematch, once the opponent accepts: the match again, no new fee.
  FindingOpponent& panel = Menu().findingOpponent.Checked();
  for (int i = 0; i < 60 && title() != "Starting Re-Match, Please Wait!"; ++i)
    panel.rematchButtonAction();
  ASSERT_EQ(title(), "Starting Re-Match, Please Wait!");
  const int coins = hub::TQ_StatsData::Coins();
  harness.StepSeconds(2.1);
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_TRUE(storage.isOnlineMatch);
  EXPECT_FALSE(storage.isGameOver);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins);
  EXPECT_EQ(Players().p2Name->text(), opponent);
}

TEST_F(EndToEndTest, TwoComputersPlayOnByThemselvesTurnAfterTurn) {
  Open(hub::CoreScene::MainMenu_Carrom);
  harness.StepSeconds(0.6);
  TapNamed("ComputerButton");
  harness.StepSeconds(0.6);
  TapNamed("CpuStart");
  Settle();
  // Player 1's striker is the computer's too, before the opening hands it the turn.
  Striker(TURN::PLAYER_1).isControllerAI = true;
  int handOvers = 0;
  TURN last = TURN::PLAYER_1;
  StepUntil(
      [&] {
        if (Referee().currentPlayerTurn != last) {
          last = Referee().currentPlayerTurn;
          ++handOvers;
        }
        return LocalStorage::getInstance().isGameOver;
      },
      150);
  // Every turn ends in a shot within the clock: turns pass back and forth, no life is lost and
  // nothing goes wrong on the way.
  EXPECT_GE(LogCount("DISTANCE : "), 12);
  EXPECT_GE(handOvers, 4);
  EXPECT_EQ(Players().lifeP1->lifeLeft + Players().lifeP2->lifeLeft, 6);
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0);
  int pocketed = 0;
  for (int i = 0; i < 19; ++i)
    pocketed += Coin(i).isCoinActive ? 0 : 1;
  EXPECT_GT(pocketed, 0);
}

}  // namespace
}  // namespace carrom::carromtest
