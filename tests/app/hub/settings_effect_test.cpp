/*
 * Plays real games and checks that switches on the settings screen alter what the game does. A
 * test starts a game, flips a setting through ToggleOnSettingsScreen, then taps cells and digits
 * and reads the result from the grid, the game manager, the sub bar or the list of played clips.
 * The cells to tap are found by searching the current board, so no test depends on a particular
 * puzzle. Most settings act on the running game, while the timer and the mistakes counter are
 * picked up when a game starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "sudoku/board/sudoku_notes.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/score/score_popup_ui.h"
#include "sudoku/settings/settings_label.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"
#include "tests/app/hub/hub_fixture.h"

namespace hub::hubtest {
namespace {

// Each setting changed on the settings screen, over a game in progress or before the next one,
// as the player would change it.
class SettingEffectTest : public HubTest {
 protected:
  // Opens the settings over whatever is shown, taps the setting's row and closes the screen.
  void ToggleOnSettingsScreen(YV_SettingsKey key) {
    // Remembering the old value lets the helper flip a setting from either state and still prove
    // that the tap reached it.
    const bool before = SettingOn(key);
    YV_SceneManager::instance->OpenTab(TabScene::Settings);
    Settle();
    Tap("Setting_" + SettingKeyName(key));
    Tap("SettingsCloseButton");
    Settle();
    ASSERT_EQ(SettingOn(key), !before) << SettingKeyName(key);
  }

  YV_MainGrid& Grid() { return *YV_MainGrid::instance; }
  // Cells are stored row by row, nine to a row: row 2, column 5 is item 2 * 9 + 5 = 23.
  YV_ItemSubGrid& Cell(int row, int col) { return *Grid()._gridItems.at(row * 9 + col); }
  int Solution(const YV_ItemSubGrid& cell) {
    return Grid()._levelSelected->GetSolution(cell.GlobalRow, cell.GlobalCol);
  }
  // Digits run from 1 to 9 and slots from 0 to 8, so digit 5 is slot 4. The 0 that
  // ConflictingDigit returns for "none" has no slot.
  void TapDigit(int digit) { Tap(&YV_SlotPicker::instance->_items.at(digit - 1)->gameObject()); }
  // The cell is tapped first because the digit goes to the selected cell. With notes switched on,
  // the same two taps write a note instead of filling the cell.
  void Place(YV_ItemSubGrid& cell, int digit) {
    Tap(&cell.gameObject());
    TapDigit(digit);
  }
  // Flips notes mode, so a test that writes one note calls this before and after it.
  void TapNotes() { Tap("GameCanvas/Frame/BoosterBar/Notes/Button"); }

  // The first open cell and an open peer in its row that could also take its solution digit.
  std::pair<YV_ItemSubGrid*, YV_ItemSubGrid*> OpenPairInARow() {
    // For each empty cell the search takes its solution digit and tries it in the other empty
    // cells of that row. If column 2 is due a 7 and column 5 is empty and may hold a 7, the pair
    // is columns 2 and 5. Both pointers are null when no row has such a pair.
    for (int row = 0; row < 9; ++row) {
      for (int a = 0; a < 9; ++a) {
        if (!Cell(row, a).IsEmpty()) continue;
        const int digit = Solution(Cell(row, a));
        for (int b = 0; b < 9; ++b) {
          // The cell itself has to be skipped, since it is empty and accepts its own solution
          // digit.
          if (b == a || !Cell(row, b).IsEmpty()) continue;
          if (Grid().board().IsValidPlacement(Cell(row, b), digit))
            return {&Cell(row, a), &Cell(row, b)};
        }
      }
    }
    return {nullptr, nullptr};
  }
  YV_ItemSubGrid* FirstGiven() {
    for (YV_ItemSubGrid* cell : Grid()._gridItems) {
      if (cell->isPrefilled) return cell;
    }
    return nullptr;
  }
  YV_ItemSubGrid* FirstOpen() {
    for (YV_ItemSubGrid* cell : Grid()._gridItems) {
      if (cell->IsEmpty()) return cell;
    }
    return nullptr;
  }
  // Returns the lowest digit that the board refuses in this cell, which makes it a certain
  // mistake, or 0 when the board accepts all nine.
  int ConflictingDigit(const YV_ItemSubGrid& cell) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (!Grid().board().IsValidPlacement(cell, digit)) return digit;
    }
    return 0;
  }
  int RelatedCount() {
    int count = 0;
    for (YV_ItemSubGrid* cell : Grid()._gridItems)
      count += cell->isRelated ? 1 : 0;
    return count;
  }
  int SameNumberCount() {
    int count = 0;
    for (YV_ItemSubGrid* cell : Grid()._gridItems)
      count += cell->isSameNumber ? 1 : 0;
    return count;
  }
  // Counts over everything played since the list was last cleared, so a test compares with an
  // earlier count or clears the list first.
  static int Plays(const std::string& clip) {
    int count = 0;
    for (const platform::PlayedClip& played : platform::AudioSystem::Find()->PlayedClips()) {
      count += played.name == clip ? 1 : 0;
    }
    return count;
  }
  static int ScorePopups() {
    return static_cast<int>(platform::FindObjectsOfType<ScorePopupUI>().size());
  }
};

TEST_F(SettingEffectTest, TheHighlightSettingsChangeWhatASelectedCellLightsUp) {
  StartGame(Difficulty::Medium, 0);
  YV_ItemSubGrid* given = FirstGiven();
  ASSERT_NE(given, nullptr);
  // As the first run left them: same digits lit, row, column and box not.
  Tap(&given->gameObject());
  EXPECT_GT(SameNumberCount(), 0);
  EXPECT_EQ(RelatedCount(), 0);

  // Both switches are turned to the opposite of their starting state, so each count has to swap
  // between zero and non-zero.
  ToggleOnSettingsScreen(YV_SettingsKey::hightlight_areas);
  ToggleOnSettingsScreen(YV_SettingsKey::highlight_identical_numbers);
  // Tapped again so that the highlights are worked out under the new settings. The box adds just 4
  // cells because 4 of its other 8 already count in the row or the column.
  Tap(&given->gameObject());
  // Every other cell of its row, column and box: 8 + 8 + 4.
  EXPECT_EQ(RelatedCount(), 20);
  EXPECT_EQ(SameNumberCount(), 0);
}

TEST_F(SettingEffectTest, AutoRemoveNotesClearsThePlacedDigitFromTheNotesAround) {
  StartGame(Difficulty::Medium, 0);
  for (const bool autoRemove : {true, false}) {
    SCOPED_TRACE(autoRemove ? "auto remove on" : "auto remove off");
    if (SettingOn(YV_SettingsKey::auto_remove_notes) != autoRemove) {
      ToggleOnSettingsScreen(YV_SettingsKey::auto_remove_notes);
    }
    // Searched anew on each pass, because the first pass fills one cell of its pair.
    auto [placed, noted] = OpenPairInARow();
    ASSERT_NE(placed, nullptr);
    const int digit = Solution(*placed);
    // Notes mode is on for the note alone. Left on, the later placement would pencil the digit in
    // and there would be no placed digit to clear it.
    TapNotes();
    Place(*noted, digit);
    TapNotes();
    ASSERT_TRUE(noted->_notesGrid->IsShown(digit - 1));
    Place(*placed, digit);
    ASSERT_TRUE(placed->isPostFilled);
    EXPECT_EQ(noted->_notesGrid->IsShown(digit - 1), !autoRemove);
    harness.StepSeconds(2.5);
  }
}

TEST_F(SettingEffectTest, TheMistakeLimitDecidesWhetherTheThirdMistakeLoses) {
  StartGame(Difficulty::Medium, 0);
  ToggleOnSettingsScreen(YV_SettingsKey::mistake_limit);
  YV_ItemSubGrid* open = FirstOpen();
  ASSERT_NE(open, nullptr);
  // The digit is looked up again for each try because the previous one has changed the board.
  for (int i = 0; i < 3; ++i)
    Place(*open, ConflictingDigit(*open));
  // Mistakes are still counted while the limit is off; the setting decides just whether they end
  // the game.
  ASSERT_EQ(YV_GameManager::instance->mistakeCount, 3);
  harness.StepSeconds(2.5);
  EXPECT_FALSE(TQ_StatsData::_isGameOver) << "without the limit mistakes do not end the game";

  ToggleOnSettingsScreen(YV_SettingsKey::mistake_limit);
  // With three mistakes already on the count, one more under the restored limit must lose, so the
  // rule cannot depend on being switched on when the third was made.
  Place(*open, ConflictingDigit(*open));
  harness.StepSeconds(2.5);
  EXPECT_TRUE(TQ_StatsData::_isGameOver);
  EXPECT_FALSE(YV_GameManager::instance->AcceptsInput());
}

TEST_F(SettingEffectTest, AnimatedScoringAndSoundsFollowTheirSwitchesMidGame) {
  StartGame(Difficulty::Medium, 0);
  YV_ItemSubGrid* first = FirstOpen();
  ASSERT_NE(first, nullptr);
  const int valid_before = Plays("sudoku_valid");
  Place(*first, Solution(*first));
  ASSERT_TRUE(first->isPostFilled);
  EXPECT_GT(ScorePopups(), 0);
  EXPECT_EQ(Plays("sudoku_valid"), valid_before + 1);
  // The first popups must be gone before scoring is switched off, or they would be counted as
  // popups of the second placement.
  harness.StepSeconds(3);
  ASSERT_EQ(ScorePopups(), 0) << "the popups have floated away";

  ToggleOnSettingsScreen(YV_SettingsKey::animated_scoring);
  ToggleOnSettingsScreen(YV_SettingsKey::sounds);
  // Cleared after the visits to the settings screen, so that sounds made there cannot be mistaken
  // for sounds of the placement.
  platform::AudioSystem::Find()->ClearPlayed();
  YV_ItemSubGrid* second = FirstOpen();
  ASSERT_NE(second, nullptr);
  Place(*second, Solution(*second));
  ASSERT_TRUE(second->isPostFilled);
  EXPECT_EQ(ScorePopups(), 0);
  EXPECT_TRUE(platform::AudioSystem::Find()->PlayedClips().empty());
}

TEST_F(SettingEffectTest, TheTimerAndTheMistakesCounterFollowTheSettingsAtTheNextGame) {
  OpenHub();
  ToggleOnSettingsScreen(YV_SettingsKey::timer);
  ToggleOnSettingsScreen(YV_SettingsKey::mistake_limit);
  StartGame(Difficulty::Easy, 0);
  YV_SubBar& bar = *YV_SubBar::instance;
  EXPECT_FALSE(bar._text_Time->gameObject().activeInHierarchy());
  EXPECT_FALSE(bar._text_Mistakes->gameObject().activeInHierarchy());

  // Switched back on while the game runs, the bar waits for the game to start again: here the
  // same game, left with Back and continued.
  ToggleOnSettingsScreen(YV_SettingsKey::timer);
  ToggleOnSettingsScreen(YV_SettingsKey::mistake_limit);
  // Read through the instance and not through bar: leaving and continuing the game below builds
  // the scene again, and a reference to the old bar must not be used after that.
  EXPECT_FALSE(YV_SubBar::instance->_text_Time->gameObject().activeInHierarchy());
  Tap("BackButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
  Tap("ContinueButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_TRUE(YV_SubBar::instance->_text_Time->gameObject().activeInHierarchy());
  EXPECT_TRUE(YV_SubBar::instance->_text_Mistakes->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace hub::hubtest
