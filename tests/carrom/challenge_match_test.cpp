// Challenge levels played headless through the harness: from a card of a level map to a
// cleared or lost level, the revive offer and each of its outcomes, the play-online
// question, leaving early, and damaged or missing level lists.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "carrom/coins/coin_controller.h"
#include "carrom/coins/pocket_controller.h"
#include "carrom/common/board_geometry.h"
#include "carrom/common/local_storage.h"
#include "carrom/feedback/cheers_manager.h"
#include "carrom/feedback/game_info_banner.h"
#include "carrom/levels/challenge_top_bar.h"
#include "carrom/levels/level_campaign.h"
#include "carrom/levels/level_geometry.h"
#include "carrom/levels/level_layout.h"
#include "carrom/match/game_manager.h"
#include "carrom/match/game_screen_handler.h"
#include "carrom/match/toast_controller.h"
#include "carrom/menu/campaign_map.h"
#include "carrom/menu/data_manager.h"
#include "carrom/menu/scene_over_controller.h"
#include "carrom/menu/ui_manager.h"
#include "carrom/menu/which_target_view.h"
#include "carrom/striker/striker_controller.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_ad_views.h"
#include "platform/assets/resources.h"
#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/headless/snapshot.h"
#include "platform/physics/physics.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_burst.h"
#include "platform/ui/text.h"
#include "services/ads/ads_rewarded.h"
#include "services/ads/ads_wrapper.h"
#include "services/ads/tq_ads_manager.h"
#include "tests/carrom/carrom_fixture.h"
#include "tests/support/picture.h"

namespace carrom::carromtest {
namespace {

using platform::PlayerPrefs;

// Fixture for playing one challenge level at a time. The helpers look up the referee, the coins,
// the menu and the ads on each call instead of keeping pointers, so they stay usable when a test
// moves between the menu scene and the game scene. Helpers that play are void because gtest's
// ASSERT macros need that; a failed ASSERT in one returns from that helper only, and the test body
// goes on to its next line.
class ChallengeMatchTest : public CarromTest {
 protected:
  // Back to the menu as its buttons go there: the result panel goes too.
  void BackToMenu() {
    Menu().uiManager->showHomeScreen();
    Settle();
  }

  // The open level of a campaign as its map opens it: the map, the open level's card, Play.
  void StartFromMenu(const std::string& button) {
    // Works from either scene, so a test may call it again in a loop or after a match: from the
    // game it goes home, otherwise it opens the menu scene afresh.
    if (ActiveScene() == "Game_Carrom") {
      BackToMenu();
    } else {
      Open(hub::CoreScene::MainMenu_Carrom);
    }
    // The argument is only compared, not tapped: "BasicLevelButton" picks the ORIGINAL campaign
    // and any other string picks SKILL_SHOT. The map is then opened by a direct call.
    const bool basic = button == "BasicLevelButton";
    const LEVEL_FROM campaign = basic ? LEVEL_FROM::ORIGINAL : LEVEL_FROM::SKILL_SHOT;
    if (basic) {
      Menu().showLevelView(false);
    } else {
      Menu().showSkillShotView(false);
    }
    harness.StepSeconds(0.6);
    // The level is asked from the campaign and not assumed to be 1, so saved progress decides
    // which card is tapped.
    const int open = LevelCampaign::Of(campaign).getCurrentLevelOnUI();
    const std::string prefix = basic ? "Basic" : "Advanced";
    // Card names repeat in groups of twelve: level 1 gives Card1, level 12 gives (11 % 12) + 1 =
    // Card12, and level 13 gives (12 % 12) + 1 = Card1 again.
    TapNamed(prefix + "Card" + std::to_string((open - 1) % 12 + 1));
    harness.StepSeconds(0.4);
    TapNamed(prefix + "Ready");
    Settle();
    ASSERT_EQ(ActiveScene(), "Game_Carrom");
    ASSERT_TRUE(StepUntilReady());
  }

  // A given level of a campaign, as a level card would open it.
  void StartLevel(LEVEL_FROM campaign, int level) {
    // Campaign and level go into storage first because StartMatch is told only the game mode.
    // Unlike StartFromMenu this can replay a cleared level, and it does not ask whether the level
    // is open.
    LocalStorage::getInstance().levelFrom = campaign;
    SetLevelPlaying(campaign, level);
    // The menu controller may not exist yet, so its views are hidden only when there is one.
    if (DataManager* menu = DataManager::instance.Get()) menu->hideALL();
    StartMatch(GAME_MODE::CHALLENGE);
  }

  // Valid only while a match scene is loaded, since the referee and its bar are dereferenced
  // unchecked.
  static ChallengeTopBar& Bar() { return *Referee().challengeTopBar; }
  static int Strikes() { return Bar().Strikes(); }

  // The coins the level put on the board and not yet pocketed.
  static std::vector<int> CoinsInPlay() {
    // Goes over all 19 coin indices, 18 being the queen, and returns them in rising order. Both
    // flags are needed: isChallengeCoin drops coins the level does not use, isCoinActive drops
    // those already pocketed. The result is a copy, so a caller may take coins off while looping
    // over it.
    std::vector<int> coins;
    for (int i = 0; i < 19; ++i) {
      if (Coin(i).isChallengeCoin && Coin(i).isCoinActive) coins.push_back(i);
    }
    return coins;
  }

  // Pots one coin of the level by a drag, from the pocket's mouth.
  void PotOne(int index) {
    const platform::Vector3 aim = SetUpPot(index);
    // The coin has just been set up for the pot, so its place in the level is moved along with it.
    // That field is the spot a coin goes back to after a foul, and the one the layout test
    // compares with.
    Coin(index).challengeCoinPos = Coin(index).coinPos;
    harness.StepFrames(3);
    Shoot(TURN::PLAYER_1, aim, 1.0f);
    ASSERT_TRUE(StepUntilReady());
  }

  // Pots every coin of the level, one a shot, and checks that no strike went.
  void ClearTheLevel() {
    // isGameOver must be false on entry: if it were still set from an earlier end, the loop would
    // not run and the last check would pass without a shot.
    const int strikes = Strikes();
    // The cap of 20 shots is above the 18 coins of the fullest level tested here, so it ends a run
    // that makes no progress without cutting short a good one.
    for (int shot = 0; shot < 20 && !LocalStorage::getInstance().isGameOver; ++shot) {
      const std::vector<int> coins = CoinsInPlay();
      // Checked before front(), which is undefined on an empty vector. It fails when the board is
      // empty and the level still has not ended.
      ASSERT_FALSE(coins.empty());
      PotOne(coins.front());
      ASSERT_EQ(Strikes(), strikes) << "a pot uses no strike";
    }
    ASSERT_TRUE(LocalStorage::getInstance().isGameOver);
  }

  // A shot along the baseline that touches nothing.
  void Miss() {
    // The shot is made only once the referee waits for one. The aim has no z part, so the striker
    // stays on its baseline, and the power is under half that of a pot.
    ASSERT_TRUE(StepUntil([] { return Referee().IsWaitingForShot(); }));
    Shoot(TURN::PLAYER_1, {1, 0, 0}, 0.45f);
    ASSERT_TRUE(StepUntilReady());
  }

  // Loses the level with its last strike.
  void LoseTheLevel() {
    // With one strike left, the single miss takes the count from 1 to 0, whatever the level
    // granted at its start.
    Bar().SetStrikes(1);
    // On return the result is still pending: commitGameOver is scheduled but has not run. Callers
    // step 2.1 seconds to see the revive offer, or act sooner to test leaving in between.
    Miss();
    // After a revive the game-over flags are still set: wait for the level's end itself.
    ASSERT_TRUE(StepUntil([] { return Referee().IsInvoking("commitGameOver"); }, 10));
    ASSERT_TRUE(LocalStorage::getInstance().isGameOver);
    ASSERT_EQ(LocalStorage::getInstance().gameOverReason, GM_Reason::LOST);
  }

  static std::string Toast() { return Referee().toastController->shownText(); }
  static std::string Alert() { return Menu().alertBanner->msgText->text(); }
  // activeInHierarchy also needs every parent active, so a panel under a hidden parent counts as
  // not shown.
  static bool ReviveShown() { return Referee().loseReviveBg->activeInHierarchy(); }
  static bool PopupShown() { return Referee().playOnlinePopup->activeInHierarchy(); }
  // The level-won panel's level and coins.
  static std::string ResultLine() {
    // A panel that does not exist and one that is hidden give the same empty answer, which the
    // tests read as "no result yet". When shown, the line reads like "Level 1, 30 coins".
    const SceneOverController* panel = Menu().sceneOverController.Get();
    if (panel == nullptr || !panel->isShowing()) return "";
    return "Level " + panel->levelValue->text() + ", " + panel->coinsValue->text() + " coins";
  }
  static std::string ResultTitle() {
    const SceneOverController* panel = Menu().sceneOverController.Get();
    if (panel == nullptr || !panel->isShowing()) return "";
    // The panel serves both outcomes; its levelLose object being active is what tells a loss from
    // a win.
    return panel->levelLose->activeSelf() ? "Level failed" : "Level cleared";
  }

  // Not the player's first carrom game: a cleared level shows its result panel.
  void NotTheFirstGame() {
    // The count of games is set in the saved key and, further down, in the loaded menu's own
    // Stats(), so that the two agree. A match start raises it, so this must come before the level
    // is started.
    PlayerPrefs::SetInt("P", 5);
    // Rated already: no rate-us popup comes up on the way home between the levels.
    PlayerPrefs::SetString("RatePending", "rated");
    if (DataManager* menu = DataManager::instance.Get()) menu->Stats().played = 5;
  }

  static platform::TestAdNetwork& Ads() { return *platform::TestAdNetwork::Find(); }
  void LoadRewardedVideo() {
    harness.Step();
    hub::Ads_Rewarded& unit = *hub::TQ_AdsManager::instance->_rewarded;
    // The scripted fill is queued before the load is asked for, so that this request finds it. Two
    // frames later the wrapper must report a video, or the test stops relying on one.
    Ads().unit(platform::AdUnitKind::Rewarded).loads.push_back(platform::TestAdLoad::Filled());
    unit.LoadRewardedAd();
    harness.StepFrames(2);
    ASSERT_TRUE(hub::Ads_Wrapper::CheckLoaded());
  }

  // Interstitial requests through the wrapper (its pacing set aside).
  static int InterstitialAsks() { return hub::Ads_Wrapper::instance->adCalled_counter; }
  // Call this before taking the first InterstitialAsks() reading; tests then compare differences
  // of the counter, not its absolute value.
  static void CountInterstitials() { hub::Ads_Wrapper::instance->adCalled_MAX = 1000000; }
};

// Follows one level through both kinds of win. The first clear pays and moves progress on; the
// replay counts as a win but pays nothing and leaves progress and stars alone.
TEST_F(ChallengeMatchTest, BasicLevelOneClearedFromTheMenuThenReplayed) {
  NotTheFirstGame();
  const int coins = hub::TQ_StatsData::Coins();
  const int levelWon = hub::TQ_StatsData::LevelWon();
  const char* sudokuKeys[] = {"_EasyLevelOn",  "_MediumLevelOn", "_HardLevelOn",   "_ExpertLevelOn",
                              "_DailyLevelOn", "_FastLevelOn",   "_StarterLevelOn"};
  std::vector<int> sudoku;
  // The default of -7 stands for "no such key". A challenge that created one of these keys, even
  // with the value 0, would then differ from the first reading.
  for (const char* key : sudokuKeys)
    sudoku.push_back(PlayerPrefs::GetInt(key, -7));

  StartFromMenu("BasicLevelButton");
  const LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.levelFrom, LEVEL_FROM::ORIGINAL);
  EXPECT_EQ(storage.levelPlaying, 1);
  // Each play raises this counter twice, at the start and at the end, so the first clear makes it
  // +2 and the replay below +4.
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), levelWon + 1) << "the level start";
  EXPECT_EQ(Referee().txtLevelPlaying->text(), "LEVEL 1");
  EXPECT_TRUE(Referee().levelPile->activeInHierarchy());
  EXPECT_EQ(CoinsInPlay().size(), 2u);
  EXPECT_EQ(Bar().targetText->text(), "2");
  EXPECT_EQ(Bar().livesText->text(), "4") << "one for two coins and three on level 1";
  EXPECT_FALSE(Coin(18).gameObject().activeSelf()) << "no queen in a level";

  // The info panel offers the largest reward of a first clear.
  TapNamed("InfoButton");
  harness.StepSeconds(0.5);
  EXPECT_EQ(Referee().gameInfoView->maxLevel->text(), "30");
  EXPECT_EQ(Referee().gameInfoView->modeType->text(), "CHALLENGE");
  PressEscape();
  harness.StepSeconds(0.5);
  EXPECT_FALSE(Referee().gameInfoView->gameObject().activeSelf());

  // The first pot is made apart from ClearTheLevel so that the target count and the star bar can
  // be seen halfway, with one of two coins gone.
  PotOne(CoinsInPlay().front());
  EXPECT_EQ(Bar().targetText->text(), "1");
  EXPECT_FLOAT_EQ(Bar().starbarLoader->currentVal, 0.2f);
  ClearTheLevel();
  EXPECT_EQ(Toast(), "Level Completed...");
  EXPECT_EQ(PlayerPrefs::GetInt("stars_0"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 1);
  // The reward is stars times level times ten: 3 * 1 * 10 = 30, which is also the maximum the info
  // panel showed.
  EXPECT_EQ(PlayerPrefs::GetInt("w"), 30) << "the winnings";
  // An ASSERT, because the lines after it dereference the optional.
  ASSERT_TRUE(storage.lastGameInfo.has_value());
  EXPECT_EQ(storage.lastGameInfo->gameMode, GAME_MODE::CHALLENGE);
  EXPECT_EQ(storage.lastGameInfo->wonIndex, TURN::PLAYER_1);
  EXPECT_EQ(storage.lastGameInfo->rewardGot, 30);
  EXPECT_EQ(storage.lastGameInfo->levelPlayed, 1);
  EXPECT_EQ(storage.lastGameInfo->starsEarned, 3);
  EXPECT_EQ(storage.levelPlaying, 2) << "the next level";
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), levelWon + 2) << "and the level end";
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins) << "the panel credits it";
  // The stars bounce in as the bar fills.
  harness.StepSeconds(1.5);
  EXPECT_TRUE(Bar().starbarLoader->star3Earned);
  EXPECT_NEAR(Bar().starbarLoader->starMain3->transform().localScale().x, 1, 1e-3f);

  // Together with the 1.5 seconds above this makes 2.5, past the two-second wait before the
  // result. Only now is the panel up and the 30 coins added.
  harness.StepSeconds(1);
  EXPECT_EQ(ResultTitle(), "Level cleared");
  EXPECT_EQ(ResultLine(), "Level 1, 30 coins");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30);
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), (folder / "level_cleared.png").string(),
                                          1080, 1920));
  harness.StepSeconds(1.5);  // the panel and its stars are in
  EXPECT_TRUE(Menu().sceneOverController->star3Main->activeSelf());
  PressEscape();  // the panel's Home
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30) << "credited once";

  // The same level again: its stars stay, no coins.
  StartLevel(LEVEL_FROM::ORIGINAL, 1);
  ClearTheLevel();
  EXPECT_EQ(Toast(), "KUDOS! Won Again...");
  EXPECT_EQ(storage.lastGameInfo->rewardGot, 0);
  EXPECT_EQ(storage.levelPlaying, 2);
  harness.StepSeconds(2.2);
  EXPECT_EQ(ResultLine(), "Level 1, 0 coins");
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("stars_0"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 2);
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), levelWon + 4);
  for (std::size_t i = 0; i < sudoku.size(); ++i)
    EXPECT_EQ(PlayerPrefs::GetInt(sudokuKeys[i], -7), sudoku[i]) << sudokuKeys[i];
}

// Walks the clock of a loss: about two seconds until the commit, six seconds of offer, then the
// result. The loss is recorded only when the offer ends unanswered.
TEST_F(ChallengeMatchTest, ALostLevelOffersTheReviveForSixSecondsThenRecordsTheLoss) {
  NotTheFirstGame();
  StartFromMenu("BasicLevelButton");
  LoseTheLevel();
  EXPECT_EQ(Toast(), "Level Failed...");
  EXPECT_EQ(Strikes(), 0);
  const LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.lastGameInfo->wonIndex, TURN::NONE);
  EXPECT_EQ(storage.lastGameInfo->levelPlayed, 1);
  EXPECT_FALSE(ReviveShown());
  // The commit comes two seconds after the loss, so after 2.1 the offer is about 0.1 seconds old.
  harness.StepSeconds(2.1);
  // No video is loaded, yet the offer shows: off the phones it comes without the check.
  ASSERT_FALSE(hub::Ads_Wrapper::CheckLoaded());
  ASSERT_TRUE(ReviveShown());
  EXPECT_TRUE(Referee().isGamePaused) << "the striker takes no input";
  // The label shows whole seconds rounded down: about 5.9 left reads "5", and two seconds later
  // about 3.9 left reads "3". The ring shows the same time as a share, 3.9 / 6 = 0.65.
  EXPECT_EQ(Referee().reviveTimerValue->text(), "5");
  harness.StepSeconds(2);
  EXPECT_EQ(Referee().reviveTimerValue->text(), "3");
  EXPECT_NEAR(Referee().timerRunningProgress->fillAmount(), 3.9f / 6, 0.05f);
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string picture = (folder / "revive_offer.png").string();
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), picture, 1080, 1920));
  // A blank or nearly blank picture has few colours, so this catches an offer that is active but
  // not drawn.
  EXPECT_GT(kvtest::DistinctColours(picture), 20);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0) << "not yet lost";
  // 0.1 + 2 + 4.2 = 6.3 seconds of offer, just past its six.
  harness.StepSeconds(4.2);
  EXPECT_FALSE(ReviveShown());
  EXPECT_EQ(ResultTitle(), "Level failed");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 0);
  // HasKey is used because GetInt would give 0 both for no entry and for a stored zero.
  EXPECT_FALSE(PlayerPrefs::HasKey("stars_0"));
  EXPECT_EQ(storage.levelPlaying, 1) << "a lost level is played again";
  PressEscape();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1) << "one result";
}

// Each row loses level 1 anew and answers the offer in one way. Only a video watched to its end
// revives; every other answer records one loss and shows the failed panel.
TEST_F(ChallengeMatchTest, EachReviveOutcome) {
  NotTheFirstGame();
  struct Case {
    const char* name;
    bool video;
    const char* action;  // "tap", "skip", "fail", "escape" or "wait"
    bool revived;
    const char* alert;
  };
  // The row without a video comes first, before any row has loaded one, so its tap finds none to
  // play.
  const Case cases[] = {
      {"no video", false, "tap", false, "No Video Available!"},
      {"the video watched", true, "tap", true, "Extra Strikes Added +2"},
      {"the video closed early", true, "skip", false, "Failed to get extra Strikers"},
      {"the video fails to open", true, "fail", false, "Failed to get extra Strikers"},
      {"the back key", false, "escape", false, ""},
      {"the time runs out", true, "wait", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Losses add up over the rows, so each row measures from its own starting count.
    const int lost = PlayerPrefs::GetInt("L");
    StartLevel(LEVEL_FROM::ORIGINAL, 1);
    if (c.video) LoadRewardedVideo();
    // The ad script outlives a row. It is cleared each time so that the failure set for one row
    // does not reach the next.
    Ads().script().rewarded.failToOpen.reset();
    if (std::string(c.action) == "fail") {
      Ads().script().rewarded.failToOpen = platform::AdError{5, "Ad failed to present"};
    }
    LoseTheLevel();
    harness.StepSeconds(2.1);
    ASSERT_TRUE(ReviveShown());
    const std::string action = c.action;
    if (action == "escape") {
      PressEscape();
    } else if (action == "wait") {
      // The offer has run for about 0.1 seconds, so 6.2 more takes it past its six.
      harness.StepSeconds(6.2);
    } else {
      TapNamed("ReviveButton");
      harness.Step();
      // Three answers share the tap on the button. A watched video has to run its full length
      // before its close button is tapped, while the skip is tapped straight away. With no video,
      // or one that fails to open, there is no ad to close and nothing more is done.
      if (action == "tap" && c.video) {
        ASSERT_EQ(Ads().fullScreenShown(), platform::AdUnitKind::Rewarded);
        harness.StepSeconds(platform::TestAdNetwork::kVideoSeconds + 0.1);
        ASSERT_TRUE(harness.Tap(platform::TestAdViews::kCloseButton));
      } else if (action == "skip") {
        ASSERT_TRUE(harness.Tap(platform::TestAdViews::kSkipButton));
      }
    }
    harness.StepFrames(4);
    EXPECT_FALSE(ReviveShown());
    // Rows without alert text skip the check, so words left in the banner by an earlier row do not
    // matter.
    if (*c.alert != '\0') {
      EXPECT_EQ(Alert(), c.alert);
    }
    if (c.revived) {
      // The last strike was spent, so the count is 0 + 2 from the revive.
      EXPECT_EQ(Bar().livesText->text(), "2");
      EXPECT_EQ(ResultTitle(), "");
      ASSERT_TRUE(StepUntilReady());
      EXPECT_FALSE(Referee().isGamePaused);
      // This is why LoseTheLevel waits for the scheduled commit and not for isGameOver, which is
      // already true before the second loss.
      EXPECT_TRUE(LocalStorage::getInstance().isGameOver) << "the flags stay until the end";
      EXPECT_EQ(PlayerPrefs::GetInt("L"), lost);
      // Lost again: the offer comes again.
      LoseTheLevel();
      harness.StepSeconds(2.1);
      // This second offer is left open and the row just goes home. The next row reads its loss
      // count afresh, so nothing here depends on how that is recorded.
      EXPECT_TRUE(ReviveShown());
    } else {
      EXPECT_EQ(ResultTitle(), "Level failed");
      EXPECT_EQ(PlayerPrefs::GetInt("L"), lost + 1);
    }
    BackToMenu();
    harness.StepSeconds(2.5);  // the alert banner goes
  }
}

// Takes the same first win through each answer. Whichever way the player leaves the question, the
// win is recorded once and its 30 coins arrive once.
TEST_F(ChallengeMatchTest, TheFirstCarromGameClearedAsksToPlayOnlineAndEveryAnswerKeepsTheReward) {
  for (const char* answer : {"PlayOnlineNo", "PlayOnlineYes", "leave"}) {
    SCOPED_TRACE(answer);
    // Every pass must again be a first game and a first clear, so the game count, the progress and
    // the stars are all put back. Without that, the later passes would get the result panel
    // instead of the question, and no coins.
    PlayerPrefs::SetInt("P", 0);
    PlayerPrefs::SetInt("levelOn", 0);
    PlayerPrefs::DeleteKey("stars_0");
    if (DataManager* menu = DataManager::instance.Get()) menu->Stats().played = 0;
    const int coins = hub::TQ_StatsData::Coins();
    // W is not reset between passes and is compared with this reading; L is never raised here and
    // is checked against zero.
    const int won = PlayerPrefs::GetInt("W");
    StartFromMenu("BasicLevelButton");
    EXPECT_EQ(PlayerPrefs::GetInt("P"), 1) << "the first carrom match of any mode";
    ClearTheLevel();
    harness.StepSeconds(2.6);  // the question pops in
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(ResultTitle(), "") << "the question in place of the panel";
    EXPECT_EQ(PlayerPrefs::GetInt("W"), won + 1);
    const std::string choice = answer;
    if (choice == "leave") {
      // The back key opens the leave popup over the question.
      PressEscape();
      harness.StepSeconds(0.5);
      TapNamed("LeaveYes");
    } else {
      // The first two answers are themselves the names of the buttons to tap.
      TapNamed(answer);
    }
    Settle();
    harness.StepSeconds(0.5);
    // Only "No" stays in the match and goes on to the result panel; "Yes" and leaving both end in
    // the menu.
    if (choice == "PlayOnlineNo") {
      EXPECT_EQ(ActiveScene(), "Game_Carrom");
      EXPECT_EQ(ResultTitle(), "Level cleared");
    } else {
      EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
    }
    if (choice == "PlayOnlineYes") {
      EXPECT_TRUE(LocalStorage::getInstance().isFreeStyle);
      // The search for regular room 0 starts; a lost connection ends it before its fee.
      EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::FINDINGOPPONENT);
      EXPECT_EQ(LocalStorage::getInstance().roomSelected->roomName, "MUMBAI");
      // Cutting the network ends the search for an opponent, so the coin check below sees the
      // reward alone. The network is put back afterwards because the next pass runs in the same
      // process.
      platform::Device::Current().SetReachabilityOverride(
          platform::NetworkReachability::NotReachable);
      harness.StepSeconds(0.2);
      EXPECT_EQ(Menu().screen_type, SCREEN_TYPE::HOME);
      platform::Device::Current().SetReachabilityOverride(
          platform::NetworkReachability::ReachableViaLocalAreaNetwork);
      harness.StepSeconds(0.2);
    }
    EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30);
    EXPECT_EQ(PlayerPrefs::GetInt("W"), won + 1);
    EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
    // Only the "No" pass is still in the game; it goes home so that the next pass starts from the
    // menu.
    if (ActiveScene() == "Game_Carrom") {
      harness.StepSeconds(1);  // the level-won panel is in
      PressEscape();
      Settle();
    }
    // Checked again after going home, since closing the result panel must not pay a second time.
    EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30) << "credited once";
  }
}

// Leaves while commitGameOver is still pending. The outcome already decided has to be recorded on
// the way out, not lost and not replaced by the loss that leaving an unfinished level brings.
TEST_F(ChallengeMatchTest, LeavingInTheTwoSecondsBeforeTheResultRecordsTheResult) {
  NotTheFirstGame();
  const int coins = hub::TQ_StatsData::Coins();
  StartLevel(LEVEL_FROM::ORIGINAL, 1);
  ClearTheLevel();
  // Pressed right after the last pot; with the half second below, the leave is confirmed well
  // inside the two seconds.
  PressEscape();
  harness.StepSeconds(0.5);
  TapNamed("LeaveYes");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 1) << "the win, not a loss";
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 1);
  // Longer than the pending wait, so a commit that still fired in the menu would show up as a
  // second credit.
  harness.StepSeconds(3);
  EXPECT_EQ(hub::TQ_StatsData::Coins(), coins + 30);

  // A lost level left in its two seconds is a loss, once.
  StartLevel(LEVEL_FROM::ORIGINAL, 2);
  LoseTheLevel();
  PressEscape();
  harness.StepSeconds(0.5);
  TapNamed("LeaveYes");
  Settle();
  // Both counters are read: the new loss is added and the earlier win stays at one.
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 1);
}

// Calls the commit directly, without playing the level. A loss always brings the offer here, with
// or without a video and even in a first game. A win asks for one interstitial and shows the
// panel, or the online question in a first game.
TEST_F(ChallengeMatchTest, TheCommitByOutcomeVideoAndFirstGame) {
  struct Case {
    bool won, video, firstGame;
    bool revive, panel, popup;
    int interstitials, wins;
  };
  const Case cases[] = {
      {false, false, false, true, false, false, 0, 0},
      {false, true, false, true, false, false, 0, 0},
      {false, false, true, true, false, false, 0, 0},
      {true, false, false, false, true, false, 1, 1},
      {true, true, false, false, true, false, 1, 1},
      {true, false, true, false, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "won " << c.won << ", video " << c.video << ", first " << c.firstGame);
    // Set before StartLevel because the start itself counts the match: a first game goes from 0 to
    // 1 there.
    PlayerPrefs::SetInt("P", c.firstGame ? 0 : 5);
    if (DataManager* menu = DataManager::instance.Get()) menu->Stats().played = c.firstGame ? 0 : 5;
    StartLevel(LEVEL_FROM::ORIGINAL, 1);
    if (c.video) LoadRewardedVideo();
    CountInterstitials();
    // Read after the match has started, so requests made on the way in are not counted.
    const int asks = InterstitialAsks();
    const int won = PlayerPrefs::GetInt("W");
    const int lost = PlayerPrefs::GetInt("L");
    LocalStorage& storage = LocalStorage::getInstance();
    // The outcome is written by hand in the state a played level would leave: the result details,
    // the flag and the reason, all before the commit that acts on them.
    storage.setGameoverParams(GAME_MODE::CHALLENGE, c.won ? TURN::PLAYER_1 : TURN::NONE, 0, 0, 0, 0,
                              1, c.won ? 2 : 0);
    storage.isGameOver = true;
    storage.gameOverReason = c.won ? GM_Reason::WON : GM_Reason::LOST;
    Referee().commitGameOver();
    // Half a second is far less than the six of the offer, so in the lost rows it is still open
    // and L has not moved.
    harness.StepSeconds(0.5);
    EXPECT_EQ(ReviveShown(), c.revive);
    EXPECT_EQ(!ResultTitle().empty(), c.panel);
    EXPECT_EQ(PopupShown(), c.popup);
    EXPECT_EQ(InterstitialAsks() - asks, c.interstitials);
    EXPECT_EQ(PlayerPrefs::GetInt("W") - won, c.wins);
    EXPECT_EQ(PlayerPrefs::GetInt("L") - lost, 0) << "a loss waits for the revive's answer";
    BackToMenu();
  }
}

// The foul is staged, not shot: the test sets the state a shot would leave and lets
// changePlayerTurn settle it. This keeps the penalty apart from the physics.
TEST_F(ChallengeMatchTest, APocketedStrikerCostsTwoStrikesAndReturnsTheShotsCoins) {
  NotTheFirstGame();
  StartLevel(LEVEL_FROM::ORIGINAL, 3);
  const std::vector<int> coins = CoinsInPlay();
  ASSERT_GE(coins.size(), 2u);
  CoinController& pocketed = Coin(coins.front());
  // A copy taken before the foul, so the later check compares with the coin's place as it was
  // then.
  const platform::Vector3 home = pocketed.challengeCoinPos;
  // The shot pockets a coin and the striker.
  pocketed.isCoinActive = false;
  pocketed.gameObject().SetActive(false);
  // The coin has to be in the turn's pot list as well as inactive; the list is how the referee
  // knows which coins this shot pocketed.
  Referee().turnPotList.emplace_back(&pocketed.gameObject());
  Referee().isStrikerPotted = true;
  Bar().SetStrikes(5);
  Referee().changePlayerTurn(false);
  // 5 - 2 = 3, although a coin was pocketed in the same shot.
  EXPECT_EQ(Strikes(), 3);
  EXPECT_FALSE(Referee().isStrikerPotted);
  EXPECT_EQ(Referee().errorInfoBanner->msgText->text(), "2 Strikes Lost");
  EXPECT_EQ(Menu().cheersManager->foulText->text(), "Striker Potted");
  ASSERT_TRUE(StepUntilReady());
  harness.StepSeconds(1);
  EXPECT_TRUE(pocketed.isCoinActive) << "back on the board";
  EXPECT_LT((pocketed.transform().position() - home).Magnitude(), 1e-3f);

  // With one strike left the same shot leaves none: the level is lost.
  pocketed.isCoinActive = false;
  pocketed.gameObject().SetActive(false);
  Referee().turnPotList.emplace_back(&pocketed.gameObject());
  Referee().isStrikerPotted = true;
  Bar().SetStrikes(1);
  Referee().changePlayerTurn(false);
  // The penalty of two takes 1 to 0 and not to -1. The coin still returns to the board below, even
  // though the level is over.
  EXPECT_EQ(Strikes(), 0);
  EXPECT_EQ(Toast(), "Level Failed...");
  harness.StepSeconds(1);
  EXPECT_TRUE(pocketed.isCoinActive);
}

TEST_F(ChallengeMatchTest, ACoinInTheMarkedPocketGivesAnExtraStrike) {
  NotTheFirstGame();
  StartLevel(LEVEL_FROM::ORIGINAL, 4);
  // The fixture's pot goes into the top right pocket, PT2.
  PocketController& pocket = *platform::GameObject::Find("PT2")->GetComponent<PocketController>();
  // The marker is set by hand, so the test does not wait for the game to choose a pocket.
  pocket.showExtraStriker();
  EXPECT_TRUE(pocket.pStriker->gameObject().activeSelf()) << "the marker plays at the pocket";
  const int strikes = Strikes();
  PotOne(CoinsInPlay().front());
  // A pot uses no strike and the marked pocket adds one, hence exactly one more than before. The
  // marker is then used up.
  EXPECT_EQ(Strikes(), strikes + 1);
  EXPECT_EQ(Referee().tipInfoBanner->msgText->text(), "EXTRA STRIKE");
  EXPECT_FALSE(pocket.isShowingStriker);
  // Misses count down: the marker may show again from the second shot on, never the first.
  Referee().turnsAfter = 2;
  Miss();
  // The miss took the counter from 2 to 1, so none of the four pockets may show the marker yet.
  for (int number = 1; number <= 4; ++number) {
    const std::string name = "PT" + std::to_string(number);
    EXPECT_FALSE(
        platform::GameObject::Find(name)->GetComponent<PocketController>()->isShowingStriker);
  }
  EXPECT_EQ(Referee().turnsAfter, 1);
}

TEST_F(ChallengeMatchTest, AnAdvancedLevelHasObstaclesAndNoBonusStrikes) {
  NotTheFirstGame();
  StartFromMenu("AdvancedLevelButton");
  const LocalStorage& storage = LocalStorage::getInstance();
  EXPECT_EQ(storage.levelFrom, LEVEL_FROM::SKILL_SHOT);
  EXPECT_EQ(storage.levelPlaying, 1);
  const LevelLayouts& lists = SkillShotManager::lists();
  int obstacles = 0;
  // The lists are indexed by level number, so [1] is level 1. Each kind of obstacle has its own
  // list, and the sizes are added up.
  for (const LevelLayouts::PerLevel* kind : lists.Obstacles())
    obstacles += static_cast<int>((*kind)[1].size());
  int shown = 0;
  for (platform::GameObject* obstacle : platform::GameObject::FindGameObjectsWithTag("Obstacle"))
    shown += obstacle->activeInHierarchy() ? 1 : 0;
  // Pinning the count to 1 keeps the next comparison from passing as zero against zero.
  EXPECT_EQ(obstacles, 1);
  EXPECT_EQ(shown, obstacles);
  const int coins = static_cast<int>(CoinsInPlay().size());
  EXPECT_EQ(coins, 6);
  // Six coins give 6 / 2 = 3 strikes. Basic level 1 adds three on top of its half, which this
  // campaign does not.
  EXPECT_EQ(Strikes(), coins / 2);
  EXPECT_FALSE(Referee().levelPile->activeSelf());
  EXPECT_TRUE(Referee().txtLevelPlaying->gameObject().activeInHierarchy());
  EXPECT_EQ(Referee().txtLevelPlaying->text(), "LEVEL 1");
  TapNamed("InfoButton");
  harness.StepSeconds(0.5);
  EXPECT_EQ(Referee().gameInfoView->maxLevel->text(), "300");
  EXPECT_EQ(Referee().gameInfoView->modeType->text(), "NEW CHALLENGE");
  const std::filesystem::path folder = KV_CARROM_SNAPSHOT_DIR;
  std::filesystem::create_directories(folder);
  // The same key does two things in this test: here it closes the info panel, which would
  // otherwise cover the picture, and with nothing open it brings up the leave question.
  PressEscape();
  harness.StepSeconds(0.5);
  ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(),
                                          (folder / "advanced_level.png").string(), 1080, 1920));
  // The back key asks to leave; leaving counts as a loss.
  PressEscape();
  harness.StepSeconds(0.5);
  TapNamed("LeaveYes");
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 1);
}

TEST_F(ChallengeMatchTest, TheStrikerReboundsFromAnObstacle) {
  NotTheFirstGame();
  StartLevel(LEVEL_FROM::SKILL_SHOT, 1);
  // The board is emptied first, so the obstacle placed below is the only thing in the striker's
  // way.
  for (int index : CoinsInPlay())
    TakeOff(index);
  // The largest round obstacle straight ahead of the striker.
  platform::GameObject* obstacle = Referee().osp3_prefab();
  const float reach = level_geometry::kObstacles[2].reach();
  obstacle->transform().SetPosition({0, level_geometry::kObstacleHeight, -1});
  obstacle->SetActive(true);
  // The obstacle was moved through its transform, so physics has to take over the new place before
  // the shot; otherwise the striker could meet it where it was.
  platform::Physics::SyncTransforms();
  ASSERT_TRUE(StepUntil([] { return Referee().IsWaitingForShot(); }));
  const StrikerController& striker = Striker(TURN::PLAYER_1);
  platform::GameObject& body = *striker.visualObject;
  Shoot(TURN::PLAYER_1, {0, 0, 1}, 1.0f);
  // The largest z over 240 frames is kept because the striker bounces back, so its final place
  // would not show how far it got. -10 lies behind every place on its path.
  float farthest = -10;
  for (int frame = 0; frame < 240; ++frame) {
    harness.Step();
    farthest = std::max(farthest, body.transform().position().z);
  }
  // At contact the striker's centre is one obstacle reach plus one striker radius short of z = -1.
  // It may stop up to 0.1 before that, for a frame that misses the exact touch, and go at most
  // 0.05 beyond it.
  EXPECT_GT(farthest, -1 - reach - board::kStrikerRadius - 0.1f) << "it reached the obstacle";
  EXPECT_LT(farthest, -1 - reach - board::kStrikerRadius + 0.05f) << "and did not pass it";
}

// Starts one match per campaign and then lays out each level in that same match, which spares a
// scene load per level.
TEST_F(ChallengeMatchTest, EveryPackagedLevelLaysOutOnTheBoardAtRest) {
  NotTheFirstGame();
  for (LEVEL_FROM campaign : {LEVEL_FROM::ORIGINAL, LEVEL_FROM::SKILL_SHOT}) {
    StartLevel(campaign, 1);
    LevelCampaign& levels = LevelCampaign::Of(campaign);
    // Count() is one past the last level with a layout: 121 for the basic campaign, whose last
    // level is 120. Levels start at 1, so index 0 is left out.
    for (int level = 1; level < levels.Count(); ++level) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(campaign) << " level " << level);
      // Obstacles of the level before are removed by hand because no scene change clears them;
      // left in place they would add to the count below.
      for (platform::GameObject* old : platform::GameObject::FindGameObjectsWithTag("Obstacle"))
        platform::Destroy(old);
      // The layout calls take no arguments, so the level is handed over through storage.
      LocalStorage::getInstance().levelPlaying = level;
      if (campaign == LEVEL_FROM::ORIGINAL) {
        Referee().setCoinsForChallege();
      } else {
        Referee().setCoinsForSkillShot();
      }
      // The frames give physics time to push apart any pieces laid on top of each other, which the
      // position check below then reveals.
      harness.StepFrames(3);
      const LevelPlan plan = PlanLevel(levels.lists(), level, 9, 9);
      std::vector<platform::Vector3> expected;
      for (const LevelPlace& place : plan.black)
        expected.push_back({place.x, board::kCoinRadius, place.z});
      for (const LevelPlace& place : plan.white)
        expected.push_back({place.x, board::kCoinRadius, place.z});
      const std::vector<int> coins = CoinsInPlay();
      ASSERT_EQ(coins.size(), expected.size()) << "every entry placed, none pocketed";
      EXPECT_EQ(Referee().totalCoinsInLevel, static_cast<int>(expected.size()));
      // At rest where the list puts them: nothing overlapped and pushed a piece away.
      for (int index : coins) {
        const platform::Vector3 at = Coin(index).transform().position();
        EXPECT_LT((at - Coin(index).challengeCoinPos).Magnitude(), 1e-3f) << index;
      }
      int shown = 0;
      for (platform::GameObject* obstacle :
           platform::GameObject::FindGameObjectsWithTag("Obstacle"))
        shown += obstacle->activeInHierarchy() ? 1 : 0;
      int listed = 0;
      for (const LevelLayouts::Places& kind : plan.obstacles)
        listed += static_cast<int>(kind.size());
      EXPECT_EQ(shown, listed);
    }
    // The scene is left before the next campaign, so its match starts on a new board.
    Open(hub::CoreScene::MainMenu_Carrom);
  }
}

// Checks both ends of the range: 0 is raised to 1 and 121 is lowered to 120. The level is written
// straight into storage, not through SetLevelPlaying, so the level counter must stay as it was.
TEST_F(ChallengeMatchTest, TheLevelPlayedIsBroughtIntoTheLevelsThatHaveALayout) {
  NotTheFirstGame();
  const int levelWon = hub::TQ_StatsData::LevelWon();
  LocalStorage& storage = LocalStorage::getInstance();
  storage.levelFrom = LEVEL_FROM::ORIGINAL;
  storage.levelPlaying = 0;  // before any choice
  StartMatch(GAME_MODE::CHALLENGE);
  EXPECT_EQ(storage.levelPlaying, 1);
  EXPECT_EQ(Referee().txtLevelPlaying->text(), "LEVEL 1");
  storage.levelPlaying = 121;  // Count: a card without a layout
  StartMatch(GAME_MODE::CHALLENGE);
  EXPECT_EQ(storage.levelPlaying, 120);
  EXPECT_EQ(CoinsInPlay().size(), 18u);
  EXPECT_EQ(hub::TQ_StatsData::LevelWon(), levelWon) << "no level write";

  // The last level cleared for the first time: progress reaches it, the level stays.
  PlayerPrefs::SetInt("levelOn", 119);
  for (int index : CoinsInPlay())
    TakeOff(index);
  // With no coins left, ending the turn is enough for the referee to see the level as cleared; no
  // shot is needed.
  Referee().changePlayerTurn(false);
  EXPECT_EQ(Toast(), "Level Completed...");
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 120);
  EXPECT_EQ(storage.levelPlaying, 120) << "the next level and rematch replay it";
  // The stars are read from the referee because no real play set them here; three stars would give
  // 3 * 120 * 10 = 3600.
  EXPECT_EQ(storage.lastGameInfo->rewardGot, Referee().starsEarned * 120 * 10);
  // Lets the pending result run to its end before the scene is changed.
  harness.StepSeconds(2.5);
  Open(hub::CoreScene::MainMenu_Carrom);
  StartMatch(GAME_MODE::CHALLENGE);
  for (int index : CoinsInPlay())
    TakeOff(index);
  Referee().changePlayerTurn(false);
  EXPECT_EQ(Toast(), "KUDOS! Won Again...");
  EXPECT_EQ(storage.levelPlaying, 120);
  EXPECT_EQ(PlayerPrefs::GetInt("levelOn"), 120);
}

// Gives the basic campaign a level list without layouts and tries both ways into a level, the card
// and the direct start. Neither may load the match or record anything, and the other campaign must
// not be affected.
TEST_F(ChallengeMatchTest, ACampaignWithoutALevelListStartsNoChallenge) {
  NotTheFirstGame();
  const std::filesystem::path folder = std::filesystem::path(harness.dataDir()) / "assets";
  std::filesystem::create_directories(folder / "carrom");
  // The temporary stream is closed at the end of this statement, so the file is on disk before the
  // search roots change.
  std::ofstream(folder / "carrom" / "D11AUG2019_CARROM.txt") << "";
  // The test's folder goes first so that its file is found ahead of the packaged one. The default
  // roots follow, so all other assets still load.
  std::vector<std::string> roots = {folder.string()};
  for (const std::string& root : platform::Resources::DefaultSearchRoots())
    roots.push_back(root);
  platform::Resources::SetSearchRoots(roots);
  const int played = PlayerPrefs::GetInt("P");
  // Opened after the roots are changed, so that the menu and its map work from the replaced list.
  Open(hub::CoreScene::MainMenu_Carrom);
  // The map locks every card of a campaign without layouts, so no card starts a level...
  Menu().showLevelView(false);
  harness.StepSeconds(0.6);
  TapNamed("BasicCard1");
  harness.StepSeconds(0.4);
  // The card's view staying hidden shows that the tap on the locked card did nothing.
  EXPECT_FALSE(Menu().levelManager->whichTargetView->gameObject().activeSelf());
  // ...and a start that does not go through a card finds no level and stays in the menu.
  Menu().levelManager->launchTutorialLevel();
  Settle();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu_Carrom");
  // Exactly one message is expected, from the direct start; the locked card writes none.
  EXPECT_EQ(LogCount("No challenge level to play: the ORIGINAL campaign has no level layouts"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("P"), played) << "nothing recorded";
  EXPECT_EQ(PlayerPrefs::GetInt("W"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("L"), 0);
  // The other campaign still plays.
  StartFromMenu("AdvancedLevelButton");
  EXPECT_EQ(ActiveScene(), "Game_Carrom");
  // The search roots are global and would carry over to later tests. The body uses only EXPECT
  // checks, so a failure above does not stop it from getting here.
  platform::Resources::ResetSearchRoots();
}

}  // namespace
}  // namespace carrom::carromtest
