/*
 * Plays whole games in the game scene through simulated taps and stepped time, then checks how a
 * win or a loss is reached, recorded and shown. A tapped digit changes the board at once, while
 * the end of the game comes later from a delayed check or a finished group sequence, so the tests
 * step the clock to just before and just after that moment. Results are read from the shared
 * statics and singletons: the profile counters, the logged events, the statistics, the sounds and
 * the panels. The last tests leave or quit inside the delay and expect the result to be recorded
 * anyway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/pref_bool.h"
#include "app/profile/tq_stats_data.h"
#include "platform/ui/text.h"
#include "services/ads/ads_wrapper.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/settings/yv_settings_key.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/stats/yv_trophy_manager.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/sudoku/play/play_fixture.h"

namespace hub::playtest {
namespace {

// A null handle counts as not shown, so an absent panel fails the expectation instead of being
// dereferenced.
bool Shown(const platform::Handle<platform::GameObject>& object) {
  return object && object->activeInHierarchy();
}

// The placeholder for a null handle makes a comparison fail with a readable value.
std::string TextOf(const platform::Handle<platform::Text>& text) {
  return text ? text->text() : std::string("<missing>");
}

using GameWinLoss = GameSceneTest;

TEST_F(GameWinLoss, AStarterLevelPlayedByTapsIsWonOnceWithItsCountersAndEvents) {
  // Set before the start because the level-start event already carries the won count.
  TQ_StatsData::SetLevelWon(6);
  StartGame(Difficulty::Starter, 0);
  const int wonBefore = TQ_StatsData::LevelWon();
  EXPECT_EQ(GameEvents(), (std::vector<LoggedEvent>{{kLevelStart, wonBefore, 0}}));
  EXPECT_EQ(Ads_Wrapper::instance->adCalled_counter, 0);  // none before a Starter game
  const int hints = TQ_StatsData::Booster_Hint();

  int placed = 0;
  // FirstEmpty gives a negative row once the board is full, which ends the loop. The board has 48
  // givens, so 81 - 48 = 33 digits are placed.
  for (auto [row, col] = FirstEmpty(); row >= 0 && placed < 81; std::tie(row, col) = FirstEmpty()) {
    // Before the last digit, let every earlier digit's check pass.
    if (placed == 81 - 48 - 1) harness.StepSeconds(2.5);
    TapCell(row, col);
    // Compares addresses, so the selection must be this very cell object and not one with equal
    // contents.
    ASSERT_EQ(Controller().selected_SubgridItem.Get(), &Cell(row, col));
    TapDigit(Solution(row, col));
    ASSERT_TRUE(Cell(row, col).isPostFilled) << row << col;
    ++placed;
    // Each digit's own check comes 2 s later; a completed group's comes at the end of its
    // sequence. Neither may end the game before the board is full.
    if (FirstEmpty().first >= 0) {
      ASSERT_FALSE(TQ_StatsData::_isGameOver);
    }
  }
  EXPECT_EQ(placed, 81 - 48);
  YV_GameOvers& panels = *YV_GameOvers::instance;
  // The last digit completes its row, column and box: the panel comes as the first of those
  // sequences settles, 0.05 s per cell + 0.15 s + 0.15 s after the digit.
  EXPECT_FALSE(Shown(panels.Won));
  // With nine cells the panel is due 9 x 0.05 + 0.15 + 0.15 = 0.75 s after the digit. This step
  // reaches about 0.667 s and the next about 0.767 s, so the two checks bracket that moment.
  harness.StepSeconds(0.70 - 2.0 / 60);
  EXPECT_FALSE(Shown(panels.Won));
  harness.StepSeconds(0.1);
  ASSERT_TRUE(Shown(panels.Won));
  harness.StepSeconds(2.5);  // the 2 s check and the other sequences change nothing

  EXPECT_EQ(TextOf(panels._wonTitle), "Victory");
  const std::string subtitle = TextOf(panels._wonSubTitle);
  // The percentage varies, so it is read back from the text and its range checked below. Skipping
  // the five characters of "Only " leaves, for example, "23% have solved this!", and stoi stops at
  // the percent sign.
  const int percent = std::stoi(subtitle.substr(5));
  EXPECT_EQ(subtitle, "Only " + std::to_string(percent) + "% have solved this!");
  EXPECT_GE(percent, 15);
  EXPECT_LE(percent, 29);
  EXPECT_TRUE(Shown(panels._wonNext));  // the Starter list goes on

  EXPECT_EQ(TQ_StatsData::StarterLevelOn(), 1);
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore + 1);
  EXPECT_EQ(Controller().mistakeCount, 0);
  EXPECT_EQ(TQ_StatsData::Booster_Hint(), hints);
  // The completion event carries the won count from before the win, while the player data below
  // already holds the raised one.
  EXPECT_EQ(GameEvents(), (std::vector<LoggedEvent>{{kLevelStart, wonBefore, 0},
                                                    {kLevelComplete, wonBefore, 0}}));
  EXPECT_EQ(PlayerDataLevel(), wonBefore + 1);
  StatsManager& stats = *StatsManager::instance;
  EXPECT_EQ(stats.global.totalPuzzlesCompleted, 1);
  EXPECT_EQ(stats.starter.completed, 1);
  // No digit was rejected, so moves and correct moves both equal the digits placed.
  EXPECT_EQ(stats.session.moves, placed);
  EXPECT_EQ(stats.session.correctMoves, placed);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sudoku_valid"), placed);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sudoku_game_complete"), 1);

  // Next: the next Starter level, afresh.
  TapPath("GameCanvas/Frame/WonPanel/Card/NextButton");
  Settle();
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_FALSE(TQ_StatsData::_isGameOver);
  // Read through instance again, since panels was bound before the tap on Next.
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Difficulty), "Starter #1");
  EXPECT_FALSE(Shown(YV_GameOvers::instance->Won));
  EXPECT_EQ(Controller().mistakeCount, 0);
}

TEST_F(GameWinLoss, TheLastDigitCompletingThreeGroupsPlaysTheirSoundsInOrder) {
  StartGame(Difficulty::Starter, 0);
  // Fill all but the last empty cell, then watch the last one alone.
  FillLeaving(1);
  const std::pair<int, int> last = FirstEmpty();
  ASSERT_GE(last.first, 0);
  // Sounds() also holds what filling the board played, so its length is kept to cut out the sounds
  // of the last digit.
  const std::size_t before = Sounds().size();
  TapCell(last.first, last.second);
  TapDigit(Solution(last.first, last.second));
  const std::vector<std::string> sounds = Sounds();
  const std::vector<std::string> played(sounds.begin() + static_cast<long>(before), sounds.end());
  // The group sounds come in the order row, column, box, and the sound of the accepted digit
  // follows them. No time is stepped in between beyond what the taps take.
  EXPECT_EQ(played, (std::vector<std::string>{"sudoku_row_complete", "sudoku_column_complete",
                                              "sudoku_block_complete", "sudoku_valid"}));
}

TEST_F(GameWinLoss, TheThirdRejectedDigitLosesTwoSecondsLaterAndRetryReplaysTheLevel) {
  StartGame(Difficulty::Easy, 0);
  // An Easy start raises the ad counter, unlike the Starter start in the first test.
  EXPECT_EQ(Ads_Wrapper::instance->adCalled_counter, 1);
  const int wonBefore = TQ_StatsData::LevelWon();
  YV_SubBar& bar = *YV_SubBar::instance;
  EXPECT_EQ(TextOf(bar._text_Mistakes), "0/3");
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  // ConflictingDigit gives 0 when it finds no digit that clashes, and the test cannot go on
  // without one.
  const int wrong = ConflictingDigit(row, col);
  ASSERT_NE(wrong, 0);
  for (int mistake = 1; mistake <= 3; ++mistake) {
    // A rejected digit leaves the cell empty and selected, so the same digit can be tapped again
    // without selecting the cell anew.
    TapDigit(wrong);
    EXPECT_TRUE(Cell(row, col).IsEmpty());
    EXPECT_EQ(TextOf(bar._text_Mistakes), std::to_string(mistake) + "/3");
  }
  YV_GameOvers& panels = *YV_GameOvers::instance;
  // Together with the next step this brackets the 2 s delay: no panel at 1.9 s, the panel at 2.1
  // s.
  harness.StepSeconds(1.9);
  EXPECT_FALSE(Shown(panels.Lost));
  harness.StepSeconds(0.2);
  ASSERT_TRUE(Shown(panels.Lost));
  EXPECT_EQ(TextOf(panels._lostTitle), "GameOver");
  // 40 givens: 49 % of the board is filled.
  EXPECT_EQ(TextOf(panels._lostSubTitle), "Only 51% left to solve!");
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore);
  EXPECT_EQ(GameEvents(),
            (std::vector<LoggedEvent>{{kLevelStart, wonBefore, 0}, {kLevelFailed, wonBefore, 0}}));
  // A win puts the raised count here; after a loss the value is -1.
  EXPECT_EQ(PlayerDataLevel(), -1);
  EXPECT_EQ(StatsManager::instance->easy.failed, 1);
  EXPECT_EQ(StatsManager::instance->session.mistakes, 3);

  // The board takes no more input.
  TapCell(row, col);
  // Even the correct digit is refused once the game has ended.
  TapDigit(Solution(row, col));
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  harness.StepSeconds(2.5);
  // Still the start and the one failure: stepping past another 2 s does not record the loss twice.
  EXPECT_EQ(GameEvents().size(), 2u);

  TapPath("GameCanvas/Frame/LostPanel/Card/RetryButton");
  Settle();
  // Retry keeps the counter on the lost level, where a win would have moved it to 1.
  EXPECT_EQ(TQ_StatsData::EasyLevelOn(), 0);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Mistakes), "0/3");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_FALSE(Shown(YV_GameOvers::instance->Lost));
  // The new game's clock writes the new bar.
  harness.StepSeconds(1.5);
  // The clock shows whole seconds, so 1.5 s reads as 00:01.
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Time), "00:01");
}

TEST_F(GameWinLoss, WithoutTheMistakeLimitMistakesGoOnAndNeverEndTheGame) {
  PrefBool::SetBool(SettingKeyName(YV_SettingsKey::mistake_limit), false);
  StartGame(Difficulty::Easy, 0);
  // With the limit off the text object is hidden, yet its text is still written, as the "4/3"
  // below shows.
  EXPECT_FALSE(YV_SubBar::instance->_text_Mistakes->gameObject().activeSelf());
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  for (int i = 0; i < 4; ++i)
    TapDigit(ConflictingDigit(row, col));
  // Long enough for the 2 s check of the last mistake to run and find nothing to end.
  harness.StepSeconds(2.5);
  EXPECT_EQ(TextOf(YV_SubBar::instance->_text_Mistakes), "4/3");
  EXPECT_FALSE(TQ_StatsData::_isGameOver);
}

TEST_F(GameWinLoss, BackWhileTheWinningCheckIsPendingRecordsTheWinBeforeLeaving) {
  StartGame(Difficulty::Starter, 0);
  const int wonBefore = TQ_StatsData::LevelWon();
  SolveByTaps(1);
  harness.StepSeconds(2.5);  // no earlier digit's check is left to come
  // Places the one digit left out above, so its check is the sole one pending when Back is tapped.
  SolveByTaps();
  ASSERT_FALSE(TQ_StatsData::_isGameOver);  // the check has not come yet
  TapPath("GameCanvas/Frame/TopBar/BackButton");
  // Read before Settle, so the win has to be recorded by the tap on Back itself and not by a later
  // check.
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore + 1);
  EXPECT_EQ(TQ_StatsData::StarterLevelOn(), 1);
  // Asserted because the next line indexes the second event.
  ASSERT_EQ(GameEvents().size(), 2u);
  EXPECT_EQ(GameEvents()[1], (LoggedEvent{kLevelComplete, wonBefore, 0}));
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(GameWinLoss, BackWhileTheThirdMistakesCheckIsPendingRecordsTheLoss) {
  StartGame(Difficulty::Easy, 0);
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  for (int i = 0; i < 3; ++i)
    TapDigit(ConflictingDigit(row, col));
  TapPath("GameCanvas/Frame/TopBar/BackButton");
  // No time is stepped after the third mistake, so it is Back that ends the game here.
  EXPECT_TRUE(TQ_StatsData::_isGameOver);
  ASSERT_EQ(GameEvents().size(), 2u);
  EXPECT_EQ(GameEvents()[1].id, kLevelFailed);
  Settle();
  EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(GameWinLoss, TheNextButtonShowsOnlyWhileTheListGoesOnAndADailyWinEarnsItsTrophy) {
  struct Case {
    Difficulty difficulty;
    // Zero-based position in the difficulty's level list.
    int counter;
    bool next;
  };
  const platform::DateTime day{2026, 3, 14};
  const int lastStarter =
      static_cast<int>(YV_AssetsManager::PackagedList("levels/starter.json").size()) - 1;
  // The Daily case must come last. All cases share one date, and the first two expect no trophy
  // for it, which would fail once the Daily win had earned one.
  for (const Case& test :
       {Case{Difficulty::Starter, 0, true}, Case{Difficulty::Starter, lastStarter, false},
        Case{Difficulty::Daily, 14, false}}) {
    TQ_StatsData::_dailyDatePlaying = day;
    StartGame(test.difficulty, test.counter);
    TapTheLastDigit();
    harness.StepSeconds(2.5);
    YV_GameOvers& panels = *YV_GameOvers::instance;
    ASSERT_TRUE(Shown(panels.Won)) << test.counter;
    EXPECT_EQ(Shown(panels._wonNext), test.next) << test.counter;
    // The counter moves on even after the last level. For a list of 10 it would go from 9 to 10,
    // one past the end, which is why there is no Next button.
    EXPECT_EQ(TQ_StatsData::LevelOn(), test.counter + 1);
    const bool daily = test.difficulty == Difficulty::Daily;
    EXPECT_EQ(YV_TrophyManager::Instance()->HasTrophy("2026-03-14", TrophyType::DailyChallenge),
              daily);
  }
}

TEST_F(GameWinLoss, QuittingWhileTheWinningCheckIsPendingRecordsTheWin) {
  StartGame(Difficulty::Starter, 0);
  const int wonBefore = TQ_StatsData::LevelWon();
  TapTheLastDigit();
  ASSERT_FALSE(TQ_StatsData::_isGameOver);
  // Nothing is stepped afterwards, so the pending win must be recorded while the quit is being
  // handled.
  harness.engine().SendQuit();
  EXPECT_TRUE(TQ_StatsData::_isGameOver);
  EXPECT_EQ(TQ_StatsData::LevelWon(), wonBefore + 1);
  EXPECT_EQ(StatsManager::instance->global.totalPuzzlesCompleted, 1);
}

}  // namespace
}  // namespace hub::playtest
