/*
 * Presses the back key with different things on screen and checks that one press acts on the
 * topmost of them and leaves what lies under it. A table pairs a step that brings a screen up with
 * a step that checks the result, and the parameterised test runs the first step, one press, a
 * settle and then the second. The steps are free functions and lambdas that reach the app through
 * the fixture they are handed and through its singletons. Two further tests cover a press during a
 * scene change and repeated presses on the hub after a game was left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/popup_message.h"
#include "app/ui_services/popup_reward.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/back_actions.h"
#include "sudoku/board/picker_items.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

// Full paths, because the last names repeat: two of these end in Background and two in Root, so a
// bare name could find a different element.
constexpr const char* kStatsPanel = "HubCanvas/Frame/StatsScreen/Background";
constexpr const char* kAwardsPage = "HubCanvas/Frame/HubArea/AchievementsPage/Background";
constexpr const char* kMessagePopup = "YV_Managers/Popup_Message/Root";
constexpr const char* kRewardPopup = "YV_Managers/Popup_Reward/Root";

class BackKeyTest : public HubTest {
 public:
  // The table's steps drive the fixture from outside it.
  using HubTest::ActiveScene;
  using HubTest::harness;
  using HubTest::OpenHub;
  using HubTest::OpenTab;
  using HubTest::Settle;
  using HubTest::Shown;
  using HubTest::StartGame;
  using HubTest::Tap;
  using HubTest::TextOf;
  using HubTest::WriteSavedGame;

  std::string SavedGame() const {
    return platform::PlayerPrefs::GetString(YV_BackResume::SAVE_KEY, "<none>");
  }
  std::vector<std::string> History() const { return YV_SceneManager::instance->CoreHistory(); }

  YV_ItemSubGrid& Cell(int index) {
    return *YV_MainGrid::instance->_gridItems.at(static_cast<std::size_t>(index));
  }
  // The lowest index that is still empty, or -1 on a full grid. PlayADigit uses the result as an
  // index, so it needs a grid with a gap left in it.
  int FirstEmptyCell() {
    for (int i = 0; i < 81; ++i) {
      if (Cell(i).IsEmpty()) return i;
    }
    return -1;
  }
  // Cells are numbered row by row, nine to a row and counting from 0: index 40 is row 4 (40 / 9),
  // column 4 (40 % 9).
  int SolutionOf(int index) {
    return YV_MainGrid::instance->_levelSelected->GetSolution(index / 9, index % 9);
  }
  // Taps the empty cell and then its solution digit; returns the cell.
  int PlayADigit() {
    const int index = FirstEmptyCell();
    Tap(&Cell(index).gameObject());
    // The picker's items count from 0 and the digits from 1, so digit 7 is item 6.
    Tap(&YV_SlotPicker::instance->_items.at(SolutionOf(index) - 1)->gameObject());
    return index;
  }
};

// What is on screen, and what one press of the back key does there.
struct BackKeyCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // Brings the screen up. An ASSERT that fails in here leaves only this function, so the test
  // looks for the failure itself.
  std::function<void(BackKeyTest&)> arrange;
  // Runs after the press and a settle: scene changes are over by then, but a popup may still be
  // animating out.
  std::function<void(BackKeyTest&)> expect;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a case
// would be shown as raw bytes.
void PrintTo(const BackKeyCase& c, std::ostream* out) {
  *out << c.name;
}

// The parameter is added in a class of its own so that the plain TEST_F tests can use BackKeyTest
// without one.
class BackKeyTable : public BackKeyTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The hub, with the Me page open.
void OnMePage(BackKeyTest& test) {
  test.OpenHub();
  test.Tap("MeTab");
}

void ExpectHomeAgain(BackKeyTest&) {
  EXPECT_EQ(BackKeyTest::Shown("HomePanel"), true);
  EXPECT_FALSE(BackKeyTest::Shown("MePanel"));
}

// Only the thing on top closed: the Me page under it stays.
void ExpectMePageLeft(const char* closed) {
  EXPECT_FALSE(BackKeyTest::Shown(closed)) << closed;
  EXPECT_TRUE(BackKeyTest::Shown("MePanel"));
}

const BackKeyCase kCases[] = {
    {"HubWithNothingOpenDoesNothing",
     [](BackKeyTest& t) {
       // Stored before the hub opens, so that the hub has a game to offer; 205 seconds must read
       // as 03:25 (3 * 60 + 25).
       BackKeyTest::WriteSavedGame(Difficulty::Medium, 205);
       t.OpenHub();
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.ActiveScene(), "MainMenu");
       EXPECT_TRUE(BackKeyTest::Shown("HomePanel"));
       EXPECT_EQ(t.History(), std::vector<std::string>{"Boot"});
       EXPECT_EQ(BackKeyTest::TextOf("ContinueValue"), "03:25 - Medium");
     }},
    {"HubModeChooserCloses",
     [](BackKeyTest& t) {
       t.OpenHub();
       t.Tap("PlayButton");
     },
     [](BackKeyTest&) {
       EXPECT_FALSE(BackKeyTest::Shown("ModesPopup"));
       EXPECT_TRUE(BackKeyTest::Shown("HomePanel"));
     }},
    {"HubMePageGoesHome", OnMePage, ExpectHomeAgain},
    {"HubAwardsPageGoesHome",
     [](BackKeyTest& t) {
       t.OpenHub();
       t.Tap("AwardsTab");
       ASSERT_TRUE(BackKeyTest::Shown(kAwardsPage));
     },
     [](BackKeyTest&) {
       EXPECT_FALSE(BackKeyTest::Shown(kAwardsPage));
       EXPECT_TRUE(BackKeyTest::Shown("HomePanel"));
     }},
    {"HubHowToPlayCloses",
     [](BackKeyTest& t) {
       OnMePage(t);
       t.Tap("HowToPlayRow");
     },
     [](BackKeyTest&) { ExpectMePageLeft("HowToScreen"); }},
    {"HubSettingsPanelCloses",
     [](BackKeyTest& t) {
       OnMePage(t);
       t.Tap("SettingsRow");
     },
     [](BackKeyTest&) { ExpectMePageLeft("SettingsScreen"); }},
    {"HubStatisticsPanelCloses",
     [](BackKeyTest& t) {
       OnMePage(t);
       t.Tap("StatisticsRow");
       ASSERT_TRUE(BackKeyTest::Shown(kStatsPanel));
     },
     [](BackKeyTest&) { ExpectMePageLeft(kStatsPanel); }},
    {"HubSignInPopupCloses",
     [](BackKeyTest& t) {
       OnMePage(t);
       t.Tap("SignInButton");
       ASSERT_TRUE(BackKeyTest::Shown("LoginPopup"));
     },
     [](BackKeyTest&) { ExpectMePageLeft("LoginPopup"); }},
    {"HubMessagePopupClosesWithoutItsConfirm",
     [](BackKeyTest& t) {
       t.OpenHub();
       // The callback leaves a mark: had the back key run the confirm action, LevelOn would be 99
       // afterwards.
       Popup_Message::Instance()->ShowSimple("Invite Accepted",
                                             "You have successfully accepted "
                                             "the invite!",
                                             "Thanks", [] { TQ_StatsData::SetLevelOn(99); });
     },
     [](BackKeyTest& t) {
       t.harness.StepSeconds(0.3);  // its animation out
       EXPECT_FALSE(BackKeyTest::Shown(kMessagePopup));
       EXPECT_NE(TQ_StatsData::LevelOn(), 99);
       EXPECT_TRUE(BackKeyTest::Shown("HomePanel"));
     }},
    {"HubRewardPopupIsCollected",
     [](BackKeyTest& t) {
       t.OpenHub();
       Popup_Reward::Instance()->Show(platform::Sprite::Circle(), 50);
     },
     [](BackKeyTest& t) {
       // Settle waits for the navigator only, so the popup's way out needs time of its own.
       t.harness.StepSeconds(0.3);
       EXPECT_FALSE(BackKeyTest::Shown(kRewardPopup));
     }},
    {"HubTabSceneCloses",
     [](BackKeyTest& t) {
       t.OpenHub();
       t.Tap("SettingsTabButton");
       t.Settle();
       ASSERT_EQ(t.OpenTab(), "Settings");
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.OpenTab(), "");
       EXPECT_EQ(t.ActiveScene(), "MainMenu");
       // Opening and closing a tab leaves the core history as it was.
       EXPECT_EQ(t.History(), std::vector<std::string>{"Boot"});
     }},
    {"HubTabOverTheModeChooserClosesTheTabOnly",
     [](BackKeyTest& t) {
       TQ_StatsData::SetHardLevelOn(5);
       t.OpenHub();
       t.Tap("PlayButton");
       t.Tap("ExpertInfoButton");
       t.Settle();
       ASSERT_EQ(t.OpenTab(), "ExpertInfo");
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.OpenTab(), "");
       // The chooser was opened before the tab, so closing it would take a second press.
       EXPECT_TRUE(BackKeyTest::Shown("ModesPopup"));
     }},
    {"GameIsSavedAndLeftForTheHub",
     [](BackKeyTest& t) {
       t.StartGame(Difficulty::Easy, 0);
       t.PlayADigit();
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.ActiveScene(), "MainMenu");
       // Leaving by the back key stores the game, and the hub that follows offers to continue it.
       EXPECT_NE(t.SavedGame(), "<none>");
       EXPECT_TRUE(BackKeyTest::Shown("ContinueButton"));
     }},
    {"GamePauseOverlayCloses",
     [](BackKeyTest& t) {
       t.StartGame(Difficulty::Easy, 0);
       t.Tap("PauseButton");
       ASSERT_TRUE(BackKeyTest::Shown("PausePanel"));
     },
     [](BackKeyTest& t) {
       EXPECT_FALSE(BackKeyTest::Shown("PausePanel"));
       EXPECT_EQ(t.ActiveScene(), "Game");
       // Still no save: the press closed the overlay without leaving the game, which would have
       // stored one.
       EXPECT_EQ(t.SavedGame(), "<none>");
     }},
    {"GameWinPanelGoesHome",
     [](BackKeyTest& t) {
       t.StartGame(Difficulty::Easy, 0);
       t.PlayADigit();
       YV_GameOvers::instance->ShowWon();
     },
     [](BackKeyTest& t) {
       // The panel's Home: no next level, and the won game is not saved back.
       EXPECT_EQ(t.ActiveScene(), "MainMenu");
       EXPECT_EQ(t.SavedGame(), "<none>");
       // The counter was started at 0 and the win moved it on by one.
       EXPECT_EQ(TQ_StatsData::LevelOnDifficulty(Difficulty::Easy), 1);
     }},
    {"GameLossPanelGoesHome",
     [](BackKeyTest& t) {
       t.StartGame(Difficulty::Easy, 0);
       YV_GameOvers::instance->ShowLost("GameOver", "Only 80% left to solve!");
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.ActiveScene(), "MainMenu");
       EXPECT_EQ(t.SavedGame(), "<none>");
     }},
    {"WelcomePopupClosesAndTheFirstGameStays",
     [](BackKeyTest& t) {
       // Set before the game opens, because the popup is expected to be up once the scene has
       // settled.
       TQ_StatsData::FirstLaunch = true;
       t.StartGame(Difficulty::Starter, 0);
       ASSERT_TRUE(BackKeyTest::Shown(kMessagePopup));
     },
     [](BackKeyTest& t) {
       t.harness.StepSeconds(0.3);
       EXPECT_FALSE(BackKeyTest::Shown(kMessagePopup));
       EXPECT_EQ(t.ActiveScene(), "Game");
       // The popup took the press; had the game under it reacted, it would have been saved and
       // left.
       EXPECT_EQ(t.SavedGame(), "<none>");
     }},
    {"SplashDoesNothing",
     [](BackKeyTest& t) {
       YV_SceneManager::instance->LoadCoreScene(CoreScene::Splash);
       t.Settle();
       ASSERT_EQ(t.ActiveScene(), "Splash");
     },
     [](BackKeyTest& t) {
       EXPECT_EQ(t.ActiveScene(), "Splash");
       // An idle navigator shows that the press did not start a scene change either.
       EXPECT_FALSE(YV_SceneManager::instance->IsBusy());
       EXPECT_EQ(t.History(), std::vector<std::string>{"Boot"});
     }},
};

TEST_P(BackKeyTable, OnePressActsOnTheTopmostThingOnly) {
  const BackKeyCase& c = GetParam();
  c.arrange(*this);
  // Without this check a step that failed half-way would be followed by a press on the wrong
  // screen and a second, misleading failure.
  ASSERT_FALSE(HasFatalFailure());
  PressEscape();
  // A scene change set off by the press runs to its end here, so the check sees the scene it leads
  // to.
  Settle();
  c.expect(*this);
}

// A full name reads, for example,
// ScreensAndWhatIsOpen/BackKeyTable.OnePressActsOnTheTopmostThingOnly/SplashDoesNothing.
INSTANTIATE_TEST_SUITE_P(ScreensAndWhatIsOpen, BackKeyTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BackKeyCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(BackKeyTest, DuringAFadeThePressDoesNothing) {
  OpenHub();
  Tap("PlayButton");
  Tap("Mode_Easy");
  // There is no Settle after the tap, because the scene change must still be running when the key
  // is pressed.
  ASSERT_TRUE(YV_SceneManager::instance->IsBusy());
  ASSERT_TRUE(platform::BackActions::Get().Blocked());
  PressEscape();
  // Still fading out of the hub: the chooser under the fade was not closed.
  EXPECT_TRUE(Shown("ModesPopup"));
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  // The block has to end with the scene change, or the back key would stay dead in the game.
  EXPECT_FALSE(platform::BackActions::Get().Blocked());
}

TEST_F(BackKeyTest, AGameLeftByItsBackButtonSurvivesBackKeysOnTheHub) {
  StartGame(Difficulty::Easy, 0);
  const int cell = PlayADigit();
  const int digit = SolutionOf(cell);
  ASSERT_TRUE(Cell(cell).isPostFilled);
  // Lets play time build up, so that the saved time can be told from a fresh start.
  harness.StepSeconds(3);
  const int score = YV_ScoreManager::instance->currentScore;
  ASSERT_GT(score, 0);
  Tap("BackButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  // Read after the hub is up, so this is the save as leaving the game wrote it.
  const std::string saved = SavedGame();
  const float seconds = YV_BackResume::instance->GetSaveData()->elapsedTime;
  ASSERT_GE(seconds, 3.0f);

  for (int press = 0; press < 5; ++press) {
    PressEscape();
    Settle();
    ASSERT_EQ(ActiveScene(), "MainMenu") << press;
  }
  EXPECT_EQ(SavedGame(), saved);

  Tap("ContinueButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_TRUE(Cell(cell).isPostFilled);
  EXPECT_EQ(Cell(cell).ID, PickerItemFor(digit));
  EXPECT_EQ(YV_ScoreManager::instance->currentScore, score);
  // The clock goes on from the saved time: a save at 3.2 seconds must give at least 3.2 and less
  // than 4.2 here.
  EXPECT_GE(StatsManager::instance->session.timeSpent, seconds);
  EXPECT_LT(StatsManager::instance->session.timeSpent, seconds + 1);
}

}  // namespace
}  // namespace hub::hubtest
