/*
 * Walks through the hub's home page as a player would: the continue button, the daily card, the
 * game cards and the tab scenes. The tests open the hub through the fixture, tap elements by name
 * and read back the active scene, the open tab or a label. Saved games travel through PlayerPrefs
 * under YV_BackResume::SAVE_KEY, written by the test itself or by leaving a real game with Back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/hub/continue_label.h"
#include "app/hub/yv_card_ui.h"
#include "app/hub/yv_home.h"
#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

using HomeTest = HubTest;

TEST(ContinueLabelTest, ReadsTheSavedTimeAndDifficulty) {
  // 205 s is 3 min 25 s, and 3725 s is 1 h 2 min 5 s, which adds the hour part. Fractions are cut,
  // not rounded, so 59.9 gives 00:59, and a negative time counts as zero.
  const struct {
    float seconds;
    Difficulty difficulty;
    const char* label;
  } cases[] = {
      {205, Difficulty::Medium, "03:25 - Medium"},  {3725, Difficulty::Expert, "01:02:05 - Expert"},
      {0, Difficulty::Easy, "00:00 - Easy"},        {59.9f, Difficulty::Daily, "00:59 - Daily"},
      {-3, Difficulty::Starter, "00:00 - Starter"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ContinueLabel(c.seconds, c.difficulty), c.label) << c.seconds;
  }
}

TEST_F(HomeTest, TheContinueButtonShowsTheSavedGameOrNothing) {
  // Returns a function instead of writing at once, so each case's text is stored only when its
  // turn comes, after the old save is deleted.
  auto store = [](const std::string& text) {
    return [text] { platform::PlayerPrefs::SetString(YV_BackResume::SAVE_KEY, text); };
  };
  const struct {
    const char* name;
    std::function<void()> save;
    std::optional<std::string> label;  // none: the button is hidden
  } cases[] = {
      {"no saved game", [] {}, std::nullopt},
      {"a Medium game of 205 s", [] { WriteSavedGame(Difficulty::Medium, 205); }, "03:25 - Medium"},
      {"an Expert game of 3725 s", [] { WriteSavedGame(Difficulty::Expert, 3725); },
       "01:02:05 - Expert"},
      {"text that is no JSON", store("{not json"), std::nullopt},
      {"a save without cells", store(R"({"difficulty":1,"elapsedTime":205,"isActiveGame":true})"),
       std::nullopt},
      {"an unknown difficulty", [] { WriteSavedGame(static_cast<Difficulty>(42), 205); },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the "no saved game" case could find a save from elsewhere, and a case could
    // pass on its predecessor's data.
    platform::PlayerPrefs::DeleteKey(YV_BackResume::SAVE_KEY);
    c.save();
    OpenHub();
    EXPECT_EQ(Shown("ContinueButton"), c.label.has_value());
    if (c.label) {
      EXPECT_EQ(TextOf("ContinueValue"), *c.label);
    }
    EXPECT_TRUE(Shown("PlayButton"));
    // Away to another scene, so that the next case opens the hub afresh.
    YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu_Ludo);
    Settle();
  }
}

TEST_F(HomeTest, ContinueResumesTheGameLeftWithBack) {
  StartGame(Difficulty::Medium, 0);
  YV_MainGrid& grid = *YV_MainGrid::instance;
  YV_ItemSubGrid* open = nullptr;
  // The first empty cell in board order will do, since only a cell without a given can be filled.
  for (YV_ItemSubGrid* cell : grid._gridItems) {
    if (cell->IsEmpty()) {
      open = cell;
      break;
    }
  }
  ASSERT_NE(open, nullptr);
  const int row = open->GlobalRow;
  const int col = open->GlobalCol;
  // Taking the digit from the solution makes sure the move is accepted, which the isPostFilled
  // check below confirms.
  const int digit = grid._levelSelected->GetSolution(row, col);
  Tap(&open->gameObject());
  // The digit row counts from 0, so digit 7 is item 6.
  Tap(&YV_SlotPicker::instance->_items.at(digit - 1)->gameObject());
  ASSERT_TRUE(open->isPostFilled);
  harness.StepSeconds(3);
  Tap("BackButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  ASSERT_TRUE(Shown("ContinueButton"));
  // Skips the five characters of the time, so "00:03 - Medium" leaves " - Medium" and the test
  // does not depend on the exact second.
  EXPECT_EQ(TextOf("ContinueValue").substr(5), " - Medium");

  Tap("ContinueButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  // The game scene has been left and loaded again, so the cell is looked up anew by its row-major
  // index: row 2, column 4 is 2 * 9 + 4 = 22.
  YV_ItemSubGrid& restored = *YV_MainGrid::instance->_gridItems.at(row * 9 + col);
  EXPECT_TRUE(restored.isPostFilled);
  EXPECT_EQ(restored.Value(), digit);
  EXPECT_FALSE(YV_BackResume::instance->isResuming);
}

TEST_F(HomeTest, TheDailyCardShowsTodayUntilTodaysDailyIsWon) {
  OpenHub();
  ASSERT_TRUE(Shown("DailyCard"));
  // The fixture sets the clock to 18 March 2026.
  EXPECT_EQ(TextOf("DailyValue"), "March 18th");

  // The date comes from the harness clock, the one the fixture sets, so the trophy falls on the
  // same day as the card.
  platform::DateTime today = harness.wallClock().LocalNow();
  YV_TrophyManager::Instance()->AwardTrophy(TrophyType::DailyChallenge, today);
  // The hub is left and opened again so that the card is decided afresh with the trophy in place.
  YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu_Carrom);
  Settle();
  OpenHub();
  EXPECT_FALSE(Shown("DailyCard"));
  // The calendar stays a tap away.
  EXPECT_TRUE(Shown("CalendarTabButton"));
}

TEST_F(HomeTest, TheDailyCardStartsTodaysDailyPuzzle) {
  OpenHub();
  const int won_before = TQ_StatsData::LevelWon();
  Tap("DailyPlayButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(TQ_StatsData::DifficultySelected(), static_cast<int>(Difficulty::Daily));
  // The daily level is the day of the month, here 18.
  EXPECT_EQ(TQ_StatsData::DailyLevelOn(), 18);
  ASSERT_TRUE(TQ_StatsData::_dailyDatePlaying.has_value());
  EXPECT_EQ(YV_TrophyManager::DateKey(*TQ_StatsData::_dailyDatePlaying), "2026-03-18");
  // Every write of the level counter counts a won level, the daily card's included.
  EXPECT_EQ(TQ_StatsData::LevelWon(), won_before + 1);
}

TEST_F(HomeTest, TheGameCardsReachCarromAndLudoAndTheBackKeyReturns) {
  OpenHub();
  // Each round ends back on the hub, which is where the next card has to be tapped.
  for (const auto& [card, scene] :
       {std::pair<std::string, std::string>{"CarromCard", "MainMenu_Carrom"},
        {"LudoCard", "MainMenu_Ludo"}}) {
    SCOPED_TRACE(card);
    Tap(card);
    Settle();
    EXPECT_EQ(ActiveScene(), scene);
    PressEscape();
    Settle();
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(Shown("HomePanel"));
  }
}

TEST_F(HomeTest, EveryTabSceneOpensFromTheHubAndTheBackKeyClosesIt) {
  OpenHub();
  // The taps run in order; the Expert info button is reached through the popup that PlayButton
  // opens.
  const struct {
    std::vector<std::string> taps;
    const char* tab;
    const char* shown;
  } cases[] = {
      {{"SettingsTabButton"}, "Settings", "SettingsScreen"},
      {{"StatsTabButton"}, "Stats", "StatsScreen"},
      {{"CalendarTabButton"}, "Calendar", "CalendarCanvas"},
      {{"PlayButton", "ExpertInfoButton"}, "ExpertInfo", "ExpertInfoScreen"},
  };
  TQ_StatsData::SetHardLevelOn(5);  // the Expert row shows its info button either way
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    for (const std::string& name : c.taps)
      Tap(name);
    Settle();
    EXPECT_EQ(OpenTab(), c.tab);
    EXPECT_TRUE(Shown(c.shown));
    // One press must close only the tab: the hub beneath stays the active scene.
    PressEscape();
    Settle();
    EXPECT_EQ(OpenTab(), "");
    EXPECT_EQ(ActiveScene(), "MainMenu");
    // The Expert case leaves the modes popup open under its tab, so it is closed before the next
    // round.
    if (Shown("ModesPopup")) Tap("ModesCloseButton");
  }
}

TEST_F(HomeTest, TheSudokuCardOnTheHubStaysOnTheHub) {
  OpenHub();
  platform::GameObject* card = platform::GameObject::Find("SudokuCard");
  ASSERT_NE(card, nullptr);
  // Calls the card's handler directly, so the result does not depend on where the card lies on the
  // screen.
  card->GetComponent<YV_CardUI>()->Click_Sudoku();
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
  EXPECT_TRUE(Shown("HomePanel"));
}

}  // namespace
}  // namespace hub::hubtest
