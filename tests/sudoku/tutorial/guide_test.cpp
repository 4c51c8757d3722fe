/*
 * Plays whole games in the hub to check when the hand-and-dimmer guide starts, which cell it
 * picks, and how it ends. Starting a game leads into an intro, then the dimmer, then the hand
 * moving to the first empty cell; with autoPlay on, the guide also enters the digits. The tests
 * follow this by stepping simulated time, so their waits depend on the guide's delays and on the
 * roughly 0.3 s that pass while a game opens. Game over, a full board, or a missing cell or digit
 * button ends the guide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/startup/yv_init_manager.h"
#include "app/ui_services/popup_message.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/tutorial/yv_tutorial_manager.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

class GuideTest : public HubTest {
 protected:
  YV_TutorialManager& Guide() { return *YV_TutorialManager::instance; }
  // Gives -1 when there is no overlay, so a missing dimmer cannot pass for one that has faded to
  // 0.
  float DimAlpha() { return Guide().dimOverlay ? Guide().dimOverlay->alpha() : -1; }
  bool HandShown() { return Guide().hand && Guide().hand->gameObject().activeInHierarchy(); }
  bool PopupShowing() { return Popup_Message::instance && Popup_Message::instance->isShowing; }
  // Needs a live popup instance, so check PopupShowing() first.
  std::string PopupTitle() { return Popup_Message::instance->titleText->text(); }

  YV_ItemSubGrid& Cell(int index) { return *YV_MainGrid::instance->_gridItems.at(index); }
  int Solution(int index) {
    // Cells are numbered row by row: index 40 is row 4, column 4, both counted from 0.
    return YV_MainGrid::instance->_levelSelected->GetSolution(index / 9, index % 9);
  }
  std::vector<int> Board() {
    std::vector<int> values;
    for (YV_ItemSubGrid* cell : YV_MainGrid::instance->_gridItems)
      values.push_back(cell->Value());
    return values;
  }
  // A digit a peer of the cell already holds: placing it is a mistake.
  int ConflictingDigit(YV_ItemSubGrid& cell) {
    // Takes the lowest digit that the board refuses. The result is 0 when every digit fits, and
    // that must not reach TapDigit.
    for (int digit = 1; digit <= 9; ++digit) {
      if (!YV_MainGrid::instance->board().IsValidPlacement(cell, digit)) return digit;
    }
    return 0;
  }
  // Digits run from 1 to 9 and the buttons from index 0, so digit 1 is the button at 0.
  void TapDigit(int digit) { Tap(&YV_SlotPicker::instance->_items.at(digit - 1)->gameObject()); }
};

TEST_F(GuideTest, AStarterGameAfterTheFirstLaunchStartsTheGuideAfterTheIntro) {
  StartGame(Difficulty::Starter, 0);
  EXPECT_TRUE(Guide().tutorialMode);
  EXPECT_TRUE(Guide().IsGuideRunning());
  EXPECT_FALSE(PopupShowing());
  // The board start was 0.25 s of fading ago: the guide is still waiting out its intro.
  harness.StepSeconds(0.4);
  EXPECT_FALSE(HandShown());
  EXPECT_FLOAT_EQ(DimAlpha(), 0);
  // About 1.25 s after the board's start the dimmer is fading in, and half a second later the hand
  // is out too.
  harness.StepSeconds(0.6);
  EXPECT_GT(DimAlpha(), 0);
  harness.StepSeconds(0.5);
  EXPECT_TRUE(HandShown());
  EXPECT_FLOAT_EQ(DimAlpha(), YV_TutorialManager::kDimAlpha);
  // The guided cell is the first empty one, selected.
  ASSERT_NE(Guide().currentCell.Get(), nullptr);
  EXPECT_EQ(Guide().currentCell.Get(), Guide().GetNextEmpty());
  EXPECT_TRUE(Guide().currentCell->isSelected);
}

// Each case starts a new game in the same app session, so the first-launch flag is set by hand
// every time.
TEST_F(GuideTest, TheFirstLaunchShowsTheWelcomeFirstAndOnlyStarterGamesGetAGuide) {
  const struct {
    bool firstLaunch;
    Difficulty difficulty;
    bool guided;
  } cases[] = {
      {true, Difficulty::Starter, true},
      {true, Difficulty::Medium, false},
      {false, Difficulty::Medium, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first launch " << c.firstLaunch << ", difficulty "
                                    << static_cast<int>(c.difficulty));
    TQ_StatsData::FirstLaunch = c.firstLaunch;
    StartGame(c.difficulty, 0);
    // Starting the game uses up the flag, whatever the difficulty.
    EXPECT_FALSE(TQ_StatsData::FirstLaunch);
    // Holds for the guided case as well, because there the welcome popup comes first and the guide
    // starts only once it is dismissed.
    EXPECT_FALSE(Guide().IsGuideRunning());
    EXPECT_FALSE(Guide().tutorialMode);
    harness.StepSeconds(0.5);
    EXPECT_EQ(PopupShowing(), c.firstLaunch);
    if (!c.firstLaunch) {
      // With the 0.5 s above this makes 3.5 s, long enough for a guide to have appeared if one
      // were coming.
      harness.StepSeconds(3);
      EXPECT_FALSE(Shown("TutorialGuide"));
      continue;
    }
    EXPECT_EQ(PopupTitle(), "Welcome");
    EXPECT_EQ(Popup_Message::instance->messageText->text(),
              "Fill the grid so every row, column, and box contains 1 to 9 exactly once.");
    EXPECT_EQ(Popup_Message::instance->subtitleText->text(), "Kivanta");
    EXPECT_EQ(TextOf("SingleButton"), "Let's Go");
    // Longer than the intro takes, so a guide that ignored the popup would be running by now.
    harness.StepSeconds(2);
    EXPECT_FALSE(Guide().IsGuideRunning()) << "the guide waits for the player";
    // The button is what decides: it starts the guide for Starter and just closes the welcome for
    // Medium.
    Tap("SingleButton");
    harness.StepSeconds(0.1);
    EXPECT_EQ(Guide().tutorialMode, c.guided);
    EXPECT_EQ(Guide().IsGuideRunning(), c.guided);
    harness.StepSeconds(0.5);
  }
}

TEST_F(GuideTest, TheFirstRunOpensAGuidedStarterGameBehindTheWelcomeAndTheNextRunTheHub) {
  // An empty store makes this a first run. The run state is reset as well, because the fixture has
  // already started the app once in this process.
  platform::PlayerPrefs::DeleteAll();
  YV_InitManager::ResetRunState();
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Splash);
  Settle();
  // Outlasts the splash, after which the scene change needs settling again.
  harness.StepSeconds(2.1);
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Starter));
  harness.StepSeconds(0.5);
  ASSERT_TRUE(PopupShowing());
  EXPECT_EQ(PopupTitle(), "Welcome");
  EXPECT_FALSE(Guide().IsGuideRunning());
  Tap("SingleButton");
  harness.StepSeconds(2.5);
  EXPECT_TRUE(Guide().IsGuideRunning());
  EXPECT_TRUE(HandShown());

  // The next start of the app.
  TQ_StatsData::ResetSessionState();
  YV_InitManager::ResetRunState();
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Splash);
  Settle();
  harness.StepSeconds(2.1);
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_FALSE(PopupShowing());
}

TEST_F(GuideTest, TheStarterModeOfTheHubStartsAGuidedGame) {
  OpenHub();
  Tap("PlayButton");
  Tap("Mode_Starter");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_TRUE(Guide().IsGuideRunning());
}

TEST_F(GuideTest, AStarterListThatIsUsedUpStartsNoGuide) {
  // An index far past the end of the level list, which leaves the grid without a level.
  StartGame(Difficulty::Starter, 100000);
  EXPECT_FALSE(YV_MainGrid::instance->HasLevel());
  EXPECT_FALSE(Guide().tutorialMode);
  EXPECT_FALSE(Guide().IsGuideRunning());
  // Launching by hand finds nothing to guide either.
  Guide().LaunchTutorial();
  harness.StepSeconds(2);
  EXPECT_FALSE(Guide().IsGuideRunning());
  // Having nothing to guide is a normal outcome, so it must not be logged as an error.
  EXPECT_EQ(harness.logs().CountLevel(platform::LogLevel::Error), 0) << harness.logs().Dump();
}

TEST_F(GuideTest, GetNextEmptySkipsGivensAcceptedDigitsFilledAndMissingCells) {
  StartGame(Difficulty::Starter, 0);
  YV_TutorialManager& guide = Guide();
  // The guide searches this list and not the board, so the test can choose exactly which cells it
  // sees.
  guide.cells.clear();
  int given = -1;
  int open = -1;
  int accepted = -1;  // an open cell that becomes an accepted digit
  // Picks the first given, the first open cell and the second open cell, in that order of need.
  for (int i = 0; i < 81; ++i) {
    if (Cell(i).isPrefilled) {
      if (given < 0) given = i;
    } else if (open < 0) {
      open = i;
    } else if (accepted < 0) {
      accepted = i;
    }
  }
  ASSERT_GE(given, 0);
  ASSERT_GE(accepted, 0);
  // Puts the cell in the state a correct move leaves: its digit set and marked as filled by the
  // player.
  Cell(accepted).ID = PickerItemFor(Solution(accepted));
  Cell(accepted).isPostFilled = true;

  guide.cells.emplace_back(nullptr);
  guide.cells.emplace_back(&Cell(given));
  guide.cells.emplace_back(&Cell(accepted));
  // The null entry, the given and the accepted digit are each passed over, so the search runs off
  // the end. The open cell added next is last in the list and is still found.
  EXPECT_EQ(guide.GetNextEmpty(), nullptr);
  guide.cells.emplace_back(&Cell(open));
  EXPECT_EQ(guide.GetNextEmpty(), &Cell(open));
  EXPECT_EQ(guide.GetPicker(Solution(open))->Digit(), Solution(open));
  EXPECT_EQ(guide.GetPicker(10), nullptr);
}

TEST_F(GuideTest, ABoardWithNoEmptyListedCellEndsTheGuideAfterTheIntro) {
  StartGame(Difficulty::Starter, 0);
  YV_TutorialManager& guide = Guide();
  // The designer listed only givens.
  guide.cells.clear();
  for (int i = 0; i < 81; ++i) {
    if (Cell(i).isPrefilled) guide.cells.emplace_back(&Cell(i));
  }
  // The board started some 0.3 s ago, as the navigator faded in.
  harness.StepSeconds(0.4);
  // Some 0.7 s after the start the intro is still on; at about 0.9 s it is over and the guide has
  // found no cell.
  EXPECT_TRUE(guide.tutorialMode);
  harness.StepSeconds(0.2);
  EXPECT_FALSE(guide.tutorialMode);
  harness.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(DimAlpha(), 0);
  EXPECT_FALSE(HandShown());
  // The hand is left at its small scale, not only hidden.
  EXPECT_NEAR(guide.hand->localScale().x, 0.7f, 1e-4);
  EXPECT_FALSE(guide.IsGuideRunning());
}

TEST_F(GuideTest, AMissingDigitButtonEndsTheGuide) {
  StartGame(Difficulty::Starter, 0);
  YV_TutorialManager& guide = Guide();
  // The digit of the cell the guide will choose first. Removing any other button would not stop
  // this first step.
  const int digit = Solution(guide.GetNextEmpty()->GlobalRow * 9 + guide.GetNextEmpty()->GlobalCol);
  std::erase_if(guide.pickers, [digit](const auto& picker) { return picker->Digit() == digit; });
  harness.StepSeconds(1.0);
  EXPECT_FALSE(guide.tutorialMode);
  EXPECT_FALSE(guide.IsGuideRunning());
}

TEST_F(GuideTest, AutoPlayFillsTheBoardWithTheSolutionInCellOrderThenEnds) {
  StartGame(Difficulty::Starter, 0);
  YV_TutorialManager& guide = Guide();
  guide.autoPlay = true;
  // Collected before any frame runs, while every open cell is still empty.
  std::vector<int> open;
  for (int i = 0; i < 81; ++i) {
    if (Cell(i).IsEmpty()) open.push_back(i);
  }
  ASSERT_FALSE(open.empty());
  // The cells fill in order: at any time the filled ones are the first of the open list.
  for (int frame = 0; frame < 12000 && guide.tutorialMode; ++frame) {
    harness.Step(1.0 / 30);
    // Set at the first empty cell. If the open cells are 2, 5 and 7, a board with 2 and 7 filled
    // but 5 empty fails at 7.
    bool gap = false;
    for (int index : open) {
      if (Cell(index).IsEmpty()) {
        gap = true;
      } else {
        ASSERT_FALSE(gap) << "cell " << index << " was filled before an earlier open cell";
        ASSERT_EQ(Cell(index).Value(), Solution(index));
        ASSERT_TRUE(Cell(index).isPostFilled);
      }
    }
  }
  // Shows that the guide ended by itself and the loop did not just reach its cap.
  EXPECT_FALSE(guide.tutorialMode);
  for (int index : open)
    EXPECT_EQ(Cell(index).Value(), Solution(index)) << index;
  EXPECT_EQ(YV_GameManager::instance->mistakeCount, 0);
  harness.StepSeconds(3);
  EXPECT_FALSE(HandShown());
  EXPECT_FLOAT_EQ(DimAlpha(), 0);
  EXPECT_TRUE(TQ_StatsData::_isGameOver) << "the full board is won";
}

TEST_F(GuideTest, TheGuideStopsAtALossAndNeitherTapsNorMovesAfterIt) {
  StartGame(Difficulty::Starter, 0);
  YV_TutorialManager& guide = Guide();
  guide.autoPlay = true;
  // The hand is on its way to the first cell.
  harness.StepSeconds(1.3);
  ASSERT_TRUE(HandShown());
  YV_ItemSubGrid* target = nullptr;
  // Searches from the last cell, because the guide fills from the first and would otherwise
  // compete for the same one.
  for (int i = 80; i >= 0 && target == nullptr; --i) {
    if (Cell(i).IsEmpty()) target = &Cell(i);
  }
  ASSERT_NE(target, nullptr);
  for (int mistake = 0; mistake < 3; ++mistake) {
    Tap(&target->gameObject());
    // The digit is looked up anew each round, since the wrong one already placed may change what
    // conflicts.
    TapDigit(ConflictingDigit(*target));
  }
  ASSERT_EQ(YV_GameManager::instance->mistakeCount, 3);
  // The loss is not immediate; the game-over flag is given about two seconds to appear after the
  // third mistake.
  harness.StepSeconds(2.1);
  ASSERT_TRUE(TQ_StatsData::_isGameOver) << "the third mistake loses the game";
  harness.StepSeconds(0.5);
  EXPECT_FALSE(guide.tutorialMode);
  EXPECT_FALSE(guide.IsGuideRunning());
  EXPECT_FALSE(HandShown());
  EXPECT_FLOAT_EQ(DimAlpha(), 0);

  // Taken once the guide has stopped. Ten seconds later, with autoPlay still on, neither the board
  // nor the hand may have changed.
  const std::vector<int> board = Board();
  const platform::Vector2 hand = guide.HandPosition();
  harness.StepSeconds(10);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(guide.HandPosition(), hand);
}

TEST_F(GuideTest, TheDimmerLetsTheFollowerFinishTheGuidedMove) {
  StartGame(Difficulty::Starter, 0);
  harness.StepSeconds(1.5);
  // Makes sure the dimmer is up, so the taps below really are made while it covers the board.
  ASSERT_GT(DimAlpha(), 0.5f);
  YV_ItemSubGrid* cell = Guide().currentCell.Get();
  ASSERT_NE(cell, nullptr);
  // Kept as a number to compare with later, because currentCell moves on once the digit is
  // accepted.
  const int index = cell->GlobalRow * 9 + cell->GlobalCol;
  Tap(&cell->gameObject());
  TapDigit(Solution(index));
  EXPECT_TRUE(Cell(index).isPostFilled);
  EXPECT_EQ(Cell(index).Value(), Solution(index));
  // The next guide goes to the next empty cell.
  harness.StepSeconds(6);
  ASSERT_NE(Guide().currentCell.Get(), nullptr);
  EXPECT_NE(Guide().currentCell.Get(), &Cell(index));
}

TEST_F(GuideTest, AStarterGameWithTheHandShown) {
  StartGame(Difficulty::Starter, 0);
  // The hand has just come down on the first empty cell.
  harness.StepSeconds(1.9);
  // Asserted first, so the snapshot is never taken of a board without the hand.
  ASSERT_TRUE(HandShown());
  Snapshot("starter_game_with_hand");
}

}  // namespace
}  // namespace hub::hubtest
