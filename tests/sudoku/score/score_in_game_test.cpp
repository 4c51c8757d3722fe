/*
 * Plays the real game scene by taps and checks what the score keeper makes of them: the texts on
 * the top bar, the combo, the bonuses for finished groups, the cell flashes and the rising popups.
 * The tests start from level 0 of Easy, which lets them state totals as plain numbers. Score and
 * combo build up within a test, so the order of the taps decides each expected value. The last
 * test calls the keeper directly, so that it can choose the cell and the finished groups itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input.h"

#include "platform/ui/build.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_top_bar.h"
#include "sudoku/score/score_popup_ui.h"
#include "sudoku/score/yv_cell_flash.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/sudoku/play/play_fixture.h"

namespace hub::playtest {
namespace {

class ScoreInGame : public GameSceneTest {
 protected:
  std::string ScoreText() { return YV_TopBar::instance->_text_Score->text(); }
  std::string ComboText() { return YV_TopBar::instance->_text_Combo->text(); }
  // The ASSERT leaves this helper alone, not the test that called it: after a refused digit the
  // test runs on, and the score checks that follow fail as well.
  void PlaceSolution(int row, int col) {
    TapCell(row, col);
    TapDigit(Solution(row, col));
    ASSERT_TRUE(Cell(row, col).isPostFilled);
  }
};

TEST_F(ScoreInGame, TapsScoreCombosMistakesAndHintsWhileUndoAndTheEraserKeepTheScore) {
  StartGame(Difficulty::Easy, 0);
  EXPECT_EQ(ScoreText(), "0");
  auto [row, col] = FirstEmpty();
  PlaceSolution(row, col);
  EXPECT_EQ(ScoreText(), "150");
  EXPECT_EQ(ComboText(), "");
  // The second correct digit in a row earns 200 where the first earned 150, so the total is 150 +
  // 200 = 350. The combo text appears from this step on; a single correct digit leaves it empty.
  std::tie(row, col) = FirstEmpty();
  PlaceSolution(row, col);
  EXPECT_EQ(ScoreText(), "350");
  EXPECT_EQ(ComboText(), "Combo x2");

  // The wrong digit costs 150 (350 down to 200) and ends the combo. That is why the next correct
  // digit earns 150 again and not a combo's higher amount.
  std::tie(row, col) = FirstEmpty();
  TapCell(row, col);
  TapDigit(ConflictingDigit(row, col));
  EXPECT_EQ(ScoreText(), "200");
  EXPECT_EQ(ComboText(), "");
  TapTool("Hint");
  EXPECT_EQ(ScoreText(), "0");
  PlaceSolution(row, col);  // the hinted digit
  EXPECT_EQ(ScoreText(), "150");

  // Undo empties the cell but takes back neither the points nor the combo: the same digit placed
  // again counts as the second in a row, 150 + 200 = 350.
  TapTool("Undo");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_EQ(ScoreText(), "150");
  PlaceSolution(row, col);
  EXPECT_EQ(ScoreText(), "350");
  TapCell(row, col);
  TapTool("Eraser");
  EXPECT_TRUE(Cell(row, col).IsEmpty());
  EXPECT_EQ(ScoreText(), "350");
  EXPECT_EQ(YV_ScoreManager::instance->highestCombo, 2);
}

TEST_F(ScoreInGame, ADigitThatCompletesItsGroupsEarnsTheirBonusesAndFlashesThem) {
  StartGame(Difficulty::Easy, 0);
  // Every open cell of the first row but its last gets its digit, without scoring.
  int last = -1;
  for (int col = 0; col < 9; ++col) {
    if (!Cell(0, col).IsEmpty()) continue;
    // Filling lags one open cell behind the scan. With columns 1, 4 and 7 open, column 1 is filled
    // on reaching 4 and column 4 on reaching 7, so 7 stays open for the tap. Writing the cell's
    // fields directly bypasses the taps, so the combo is still at its start.
    if (last >= 0) {
      Cell(0, last).ID = PickerItemFor(Solution(0, last));
      Cell(0, last).isPostFilled = true;
    }
    last = col;
  }
  ASSERT_GE(last, 0);
  PlaceSolution(0, last);
  const SudokuBoard::Completions done = Grid().board().CompletedGroups(Cell(0, last));
  ASSERT_FALSE(done.row.empty());
  // The row is certain to be complete, while the column and box depend on the level. The row alone
  // gives 150 + 300 = 450; all three groups give 150 + 900 = 1050.
  const int groups = 1 + (done.column.empty() ? 0 : 1) + (done.box.empty() ? 0 : 1);
  EXPECT_EQ(YV_ScoreManager::instance->currentScore, 150 + 300 * groups);
  harness.Step();
  for (int col = 0; col < 9; ++col) {
    YV_CellFlash* flash = Cell(0, col).GetComponent<YV_CellFlash>();
    ASSERT_NE(flash, nullptr) << col;
    EXPECT_TRUE(flash->IsFlashing());
  }
  harness.StepSeconds(1.0);
  for (int col = 0; col < 9; ++col)
    EXPECT_FALSE(Cell(0, col).GetComponent<YV_CellFlash>()->IsFlashing());
  // The cells show their highlight state again (the next open cell is selected).
  YV_ItemSubGrid* selected = Controller().selected_SubgridItem.Get();
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->_background->color(), selected->selectedColor);
}

TEST_F(ScoreInGame, WithAPopupLayerInTheSceneTheScoreRisesFromThePlacedCell) {
  StartGame(Difficulty::Easy, 0);
  // The layer the designer gives the keeper: the game screen's frame.
  YV_ScoreManager::instance->popupParent = &platform::RectOf(Find("GameCanvas/Frame"));
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  TapDigit(Solution(row, col));
  const std::vector<ScorePopupUI*> popups = platform::FindObjectsOfType<ScorePopupUI>();
  // A finished group would add a popup of its own, so a single one also shows that this digit
  // completed nothing.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->label->text(), "+150");
  const platform::RectTransform& cell = Cell(row, col).transformAs<platform::RectTransform>();
  const platform::Vector2 from = platform::RectTransformUtility::PivotScreenPosition(cell);
  const platform::Vector2 at =
      platform::RectTransformUtility::PivotScreenPosition(*popups[0]->_rect);
  EXPECT_NEAR(at.x, from.x, 0.5f);
  EXPECT_GE(at.y, from.y - 0.5f);                           // rising since the tap's release frame
  EXPECT_FALSE(popups[0]->_canvasGroup->blocksRaycasts());  // taps go through to the board
  harness.StepSeconds(1.5);
  EXPECT_TRUE(platform::FindObjectsOfType<ScorePopupUI>().empty());
}

TEST_F(ScoreInGame, PopupsAtTheBoardsEdgesKeepTheirWholeTextInsideTheSafeArea) {
  StartGame(Difficulty::Easy, 0);
  platform::Screen& screen = harness.engine().screen();
  const auto cell_rect = [this](int row, int col) {
    return &Cell(row, col).transformAs<platform::RectTransform>();
  };
  const auto column = [&](int col) {
    std::vector<platform::RectTransform*> cells;
    for (int row = 0; row < 9; ++row)
      cells.push_back(cell_rect(row, col));
    return YV_ScoreManager::Group(cells);
  };
  const struct {
    int row, col;
    platform::Rect safe;  // in screen pixels
  } cases[] = {
      {4, 0, {0, 0, 1080, 1920}},
      {4, 8, {0, 0, 1080, 1920}},
      {0, 0, {0, 0, 1080, 1920}},
      {8, 8, {0, 0, 1080, 1920}},
      // Round corners or a notch at the sides: the popups keep clear of them too.
      {4, 0, {60, 0, 960, 1920}},
      {4, 8, {60, 0, 960, 1920}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.row << "," << c.col << " safe x " << c.safe.x
                                    << ".." << c.safe.xMax());
    screen.safeAreaPixels = c.safe;
    // A digit there that completes its column and box: a bonus rises from the column's middle.
    const YV_ScoreManager::Group none;
    // The same nine cells serve as column and as box, and the row is left empty. That makes three
    // popups: the cell's own score and two bonuses.
    YV_ScoreManager::instance->RegisterCorrectPlacement(cell_rect(c.row, c.col), none,
                                                        column(c.col), column(c.col));
    const std::vector<ScorePopupUI*> popups = platform::FindObjectsOfType<ScorePopupUI>();
    ASSERT_EQ(popups.size(), 3u);
    // All along the flight, and after each bonus's delay.
    for (int frame = 0; frame < 80; ++frame) {
      platform::UiSystem::Get().LayoutNow();
      for (ScorePopupUI* popup : popups) {
        // The list was taken before the flight, so a popup may have ended since; that is checked
        // before its transform is read. Popups below full size, such as a bonus still waiting, are
        // not measured.
        if (!popup->IsAlive() || popup->transform().localScale().x < 0.99f) continue;
        const platform::Rect box = platform::RectTransformUtility::ScreenRect(*popup->_rect);
        // Turns layout units into screen pixels. A rect 100 units wide that covers 200 pixels
        // gives 2, so a text 90 units wide reaches 90 pixels to either side of the middle.
        const float scale = box.width / popup->_rect->rect().width;
        const float half_width = popup->label->preferredWidth() * scale / 2;
        const float half_height = popup->label->preferredHeight() * scale / 2;
        const platform::Vector2 middle = box.center();
        ASSERT_GE(middle.x - half_width, c.safe.xMin()) << popup->label->text();
        ASSERT_LE(middle.x + half_width, c.safe.xMax()) << popup->label->text();
        ASSERT_GE(middle.y - half_height, c.safe.yMin()) << popup->label->text();
        ASSERT_LE(middle.y + half_height, c.safe.yMax()) << popup->label->text();
      }
      harness.Step();
    }
    // The popups of this case must be gone before the next one starts, or its count of three would
    // include them.
    harness.StepSeconds(1.5);
    ASSERT_TRUE(platform::FindObjectsOfType<ScorePopupUI>().empty());
  }
}

}  // namespace
}  // namespace hub::playtest
