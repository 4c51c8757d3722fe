// The carrom menu end to end, headless, with the scenes registered as in the game: from the
// hub's card to each kind of match and its result panel, and back; snapshots of the home, a map
// and the level-won panel.
#include <filesystem>

#include "app/profile/tq_stats_data.h"
#include "carrom/common/local_storage.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/player_manager.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/campaign_source.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/menu_bars.h"
#include "carrom/menu/popup_manager.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/menu/share_dialog_android.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/menu/which_target_view.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/headless/snapshot.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::GameObject;

// Adds to CarromTest the way in through the hub, lookups by name that tolerate a missing object,
// and a short cut to a finished game. The first test earns its result with a real shot. The others
// store a result with EndGame and check what the menu makes of it.
class MenuFlowTest : public CarromTest {
 protected:
  // The assertion returns from this helper alone: on a wrong scene the wait is skipped and the
  // calling test still runs on.
  void FromTheHubsCard() {
    Open(hub::CoreScene::MainMenu);
    TapNamed("CarromCard");
    Settle();
    ASSERT_EQ(ActiveScene(), "MainMenu_Carrom");
    harness.StepSeconds(0.6);
  }

  // A name that no object carries also reads as not shown, so the names used with EXPECT_FALSE
  // must be kept in step with the scenes.
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }

  static std::string TextOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    auto* text = object != nullptr ? object->GetComponent<platform::Text>() : nullptr;
    return text != nullptr ? text->text() : "<none>";
  }

  // How the match ends a game: the result record, then the menu's panel over the match.
  static void EndGame(GAME_MODE mode, TURN winner, int reward = 0, int level = 0, int stars = 0) {
    // The record is stored before the panel opens, because showSceneOverController takes no
    // arguments and the panel's values come from what was stored. The 10, 8 and 0 are the same for
    // each caller.
    LocalStorage::getInstance().setGameoverParams(mode, winner, 10, 8, 0, reward, level, stars);
    Menu().showSceneOverController();
  }
};

TEST_F(MenuFlowTest, ATwoPlayerMatchFromThePracticePopupToItsPanelAndHome) {
  FromTheHubsCard();
  Snapshot("carrom_home.png");
  TapNamed("CustomMatchButton");
  // Time moves only when the harness steps it, so the popup gets half a second to come in before
  // its buttons are tapped.
  harness.StepSeconds(0.5);
  TapNamed("ModeLocal");
  TapNamed("PracticeStart");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_EQ(hub::TQ_StatsData::GuestName, "Player 2");
  EXPECT_FALSE(Shown("HomeView")) << "the menu's screens are hidden over the match";
  harness.StepSeconds(1.2);
  TapNamed("OppositeSide");
  ASSERT_TRUE(StepUntilReady());
  EXPECT_FALSE(Shown("LoadingPopup")) << "the match took the loading popup down";

  // Player 1 pots the last coin to win 10 to 8.
  for (int i = 0; i < 19; ++i) {
    // Of the coins 0 to 18 only number 1 stays on the board, the one the shot below pots.
    if (i != 1) TakeOff(i);
  }
  // The counts agree with the emptied board: 5 + 4 coins for player 1, 3 + 5 for player 2 and the
  // queen make 18 of 19. Potting coin 1 takes player 1 from 9 to 10, against 8.
  Players().p1_blacks = 5;
  Players().p1_white = 4;
  Players().p1_hasQueen = true;
  Players().p2_blacks = 3;
  Players().p2_white = 5;
  const platform::Vector3 aim = SetUpPot(1);
  harness.StepFrames(3);
  Shoot(TURN::PLAYER_1, aim, 1.0f);
  // Waits for the panel and not for a fixed time, as the shot's run decides when the game ends.
  // Without the panel the checks and the tap below have nothing to work on, hence the ASSERT.
  ASSERT_TRUE(StepUntil([] { return Shown("PlayerWonPanel"); }, 12));
  EXPECT_EQ(TextOf("WonPanelName"), "Player 1");
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::GAMEOVER);
  EXPECT_GE(Played("sfx_WinMusic"), 1);
  TapNamed("PlayerWonPanelHome");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  harness.StepSeconds(0.6);
  EXPECT_TRUE(Shown("HomeView"));
  EXPECT_TRUE(Shown("Global_BottomBar"));
  EXPECT_EQ(Menu().currentActiveScene, SCENE_ON::HOME);
}

TEST_F(MenuFlowTest, ALevelWonFromTheMapCreditsItsCoinsAndNextOpensTheFollowingLevel) {
  // Progress is written before the menu opens, so that the map is drawn from it.
  platform::PlayerPrefs::SetInt("stars_0", 2);
  platform::PlayerPrefs::SetInt("stars_1", 3);
  hub::TQ_StatsData::SetlevelOn(3);
  FromTheHubsCard();
  TapNamed("LevelTab");
  harness.StepSeconds(0.4);
  TapNamed("LevelPopupBasic");
  harness.StepSeconds(0.6);
  Snapshot("carrom_basic_map.png");
  TapNamed("BasicCard1");
  harness.StepSeconds(0.4);
  EXPECT_EQ(Menu().levelManager->whichTargetView->title->text(), "Challenge #1");
  TapNamed("BasicReady");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game_Carrom");
  // Ready has recorded the chosen card as the level being played, so card, title and level number
  // all agree on 1.
  EXPECT_EQ(campaign::LevelPlaying(), 1);

  // The match clears level 1 with 3 stars, moving the level played on, and reports its reward
  // (a replay carries 0: the reward stands for a first clear here).
  const int coins = hub::TQ_StatsData::Coins();
  // The level played now differs from the one in the record: the panel must show 1, the level just
  // cleared, while Next has to open challenge 2.
  campaign::SetLevelPlaying(LEVEL_FROM::ORIGINAL, 2);
  EndGame(GAME_MODE::CHALLENGE, TURN::PLAYER_1, 120, 1, 3);
  // Checked before any step: the reward is credited, and the bar's text follows, as the panel is
  // opened and not at the end of its animation.
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 120);
  EXPECT_EQ(Menu().global_Topbar->txt_CoinValue->text(), std::to_string(coins + 120));
  // The stars and their sounds come in over time, so the panel is looked at only after 2.5
  // seconds.
  harness.StepSeconds(2.5);
  EXPECT_TRUE(Shown("LevelWin"));
  EXPECT_TRUE(Shown("Star1") && Shown("Star2") && Shown("Star3") && Shown("Crown"));
  EXPECT_EQ(TextOf("CoinsValue"), "120");
  EXPECT_EQ(TextOf("LevelValue"), "1");
  EXPECT_EQ(Played("sfx_starEarned3"), 1);
  Snapshot("carrom_level_won.png");

  // Sharing runs once at a time.
  auto* share = GameObject::Find("ShareButton")->GetComponent<ShareDialogAndroid>();
  // Called directly, not by a tap, so that the flag can be read before a frame passes. The second
  // call comes while the first is still under way, and three frames later the flag must be down
  // again.
  share->ShareText();
  EXPECT_TRUE(share->isProcessing);
  share->ShareText();
  harness.StepFrames(3);
  EXPECT_FALSE(share->isProcessing);

  TapNamed("NextLevelButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  harness.StepSeconds(0.8);
  EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::CHALLENGE);
  EXPECT_TRUE(Shown("BasicWhichTargetView"));
  EXPECT_EQ(Menu().levelManager->whichTargetView->title->text(), "Challenge #2");
}

TEST_F(MenuFlowTest, StarsAndCrownFollowTheStarsEarnedAndAReplayAddsNothing) {
  FromTheHubsCard();
  // Starts a plain match merely to have the match scene open. The panel follows the mode in the
  // stored record, CHALLENGE, and not the way the match was started.
  Menu().uiManager->startQuickMatch();
  Settle();
  const int coins = hub::TQ_StatsData::Coins();
  // A reward of 0 with level 2 and one star: the panel shows "0" and the balance read just before
  // stays the same.
  EndGame(GAME_MODE::CHALLENGE, TURN::PLAYER_1, 0, 2, 1);
  harness.StepSeconds(2.5);
  EXPECT_TRUE(Shown("Star1"));
  // Fails if even one of the three is there, so a single star must bring neither a further star
  // nor the crown.
  EXPECT_FALSE(Shown("Star2") || Shown("Star3") || Shown("Crown"));
  EXPECT_EQ(TextOf("CoinsValue"), "0");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins);
  // Rematch reloads the match with the same set-up.
  TapNamed("LevelWinRematch");
  Settle();
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  EXPECT_FALSE(Menu().sceneOverController->isShowing());
}

TEST_F(MenuFlowTest, LostResultsShowTheirPanelAndRain) {
  FromTheHubsCard();
  Menu().uiManager->startAiMatch();
  Settle();
  // Sound is switched off first, so the one play counted below shows that the rain ignores the
  // setting.
  platform::PlayerPrefs::SetString("settings_sfx", "0");
  EndGame(GAME_MODE::CPU, TURN::PLAYER_2);
  EXPECT_TRUE(Shown("PlayerLostPanel"));
  // The lost panel names the loser: player 2 won, so it reads "Player 1".
  EXPECT_EQ(TextOf("LostPanelName"), "Player 1");
  EXPECT_EQ(Played("sfx_LoseRain"), 1) << "whatever the sound setting";
  EXPECT_TRUE(Menu().sceneOverController->audioSource->isPlaying()) << "the rain loops";
  TapNamed("PlayerLostPanelHome");
  // Checked before Settle, so the rain has to stop with the tap itself and not with the change of
  // scene.
  EXPECT_FALSE(Menu().sceneOverController->audioSource->isPlaying());
  Settle();

  Menu().uiManager->startQuickMatch();
  Settle();
  platform::PlayerPrefs::SetString("settings_sfx", "1");
  EndGame(GAME_MODE::CHALLENGE, TURN::PLAYER_2, 0, 7);
  EXPECT_TRUE(Shown("LevelLose"));
  EXPECT_EQ(TextOf("LevelFailedValue"), "Level 7");
  // A two-player game lost by player one still shows the winner's panel.
  Menu().sceneOverController->hideGameOver();
  // The same winner as in the computer match above, but both players are people here, so the
  // result is shown as player 2's win and not as player 1's loss.
  EndGame(GAME_MODE::LOCAL, TURN::PLAYER_2);
  EXPECT_TRUE(Shown("PlayerWonPanel"));
  EXPECT_EQ(TextOf("WonPanelName"), "Player 2");
  // Other modes show no panel, and the loading popup goes.
  Menu().sceneOverController->hideGameOver();
  // The loading popup is put up on purpose, so that its absence afterwards is the work of the
  // result call.
  Menu().popupManager->showLoading();
  EndGame(GAME_MODE::PRACTICE, TURN::PLAYER_1);
  EXPECT_FALSE(Menu().sceneOverController->isShowing());
  EXPECT_FALSE(Shown("LoadingPopup"));
}

}  // namespace
}  // namespace carrom::carromtest
