/*
 * Checks how the game scene looks: its fit in differently shaped windows, its panels over the
 * board and the contrast of the hint digit. The tests play through the fixture's taps, then
 * measure world rectangles and cell colours or render PNG snapshots. The two snapshot tests write
 * to a scratch folder unless KV_PLAY_SNAPSHOTS is set, and the pictures are not compared with
 * anything: only a failed render fails there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/rect_transform.h"
#include "platform/headless/snapshot.h"
#include "platform/ui/color_contrast.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/sudoku/play/play_fixture.h"
#include "tests/support/temp_dir.h"

namespace hub::playtest {
namespace {

using GameLayout = GameSceneTest;

// Half a pixel of slack on each side absorbs rounding in the layout's float coordinates.
bool Inside(const platform::Rect& inner, float width, float height) {
  return inner.xMin() >= -0.5f && inner.yMin() >= -0.5f && inner.xMax() <= width + 0.5f &&
         inner.yMax() <= height + 0.5f;
}

// Every window shape shows the whole portrait screen: the board square and centred, the bars
// and the digit row on screen. KV_PLAY_SNAPSHOTS names a folder to keep the pictures in.
TEST_F(GameLayout, TheWholeScreenFitsEveryWindowWithASquareBoard) {
  StartGame(Difficulty::Starter, 0);
  harness.StepSeconds(0.6);
  kvtest::TempDir scratch;
  const char* keep = std::getenv("KV_PLAY_SNAPSHOTS");
  const std::string folder = keep != nullptr ? keep : scratch.path();
  const std::pair<int, int> windows[] = {{1080, 1920}, {720, 1280}, {1920, 1080},
                                         {1280, 720},  {900, 1000}, {600, 1600}};
  for (const auto& [width, height] : windows) {
    const std::string name = std::to_string(width) + "x" + std::to_string(height);
    // A window resized: the canvas refits on the next frame.
    harness.engine().screen().widthPixels = width;
    harness.engine().screen().heightPixels = height;
    // The snapshot and the rectangles below must both come after the refit, hence the frames
    // before either is taken.
    harness.StepFrames(2);
    ASSERT_TRUE(platform::RenderSnapshotPng(harness.engine(), folder + "/game_" + name + ".png",
                                            width, height))
        << name;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const platform::Rect board =
        Find("GameCanvas/Frame/BoardFrame")->transformAs<platform::RectTransform>().WorldRect();
    EXPECT_NEAR(board.width, board.height, 1.0f) << name;
    EXPECT_NEAR(board.center().x, w / 2, 1.0f) << name;
    // The smaller term is the width of the 9:16 screen that fits the window. At 1920x1080 it is
    // min(1920, 607.5) = 607.5, so the board must be wider than about 516; at 600x1600 it is 600,
    // giving 510.
    EXPECT_GT(board.width, std::min(w, h * 1080 / 1920) * 0.85f) << name;
    for (const char* part :
         {"GameCanvas/Frame/TopBar", "GameCanvas/Frame/SubBar", "GameCanvas/Frame/BoardFrame",
          "GameCanvas/Frame/BoosterBar", "GameCanvas/Frame/DigitRow"}) {
      EXPECT_TRUE(Inside(Find(part)->transformAs<platform::RectTransform>().WorldRect(), w, h))
          << name << " " << part;
    }
  }
}

// Pictures of the states a player meets: notes, a hint and a rejected digit, the pause
// overlay, the loss and the win panels.
TEST_F(GameLayout, EveryPanelDrawsOverTheBoard) {
  kvtest::TempDir scratch;
  const char* keep = std::getenv("KV_PLAY_SNAPSHOTS");
  const std::string folder = keep != nullptr ? keep : scratch.path();
  // Steps two frames before rendering so that the effect of the last tap is drawn.
  auto snapshot = [&](const std::string& name) {
    harness.StepFrames(2);
    EXPECT_TRUE(
        platform::RenderSnapshotPng(harness.engine(), folder + "/" + name + ".png", 1080, 1920));
  };
  StartGame(Difficulty::Easy, 0);
  harness.StepSeconds(0.6);
  const auto [row, col] = FirstEmpty();
  TapTool("Notes");
  TapCell(row, col);
  for (int digit = 1; digit <= 9; ++digit) {
    // Taps only the digits that fit, since a conflicting one would not be noted.
    if (Grid().board().IsValidPlacement(Cell(row, col), digit)) TapDigit(digit);
  }
  TapTool("Notes");
  // Moves to the cell below, or above when the row is 8, so the index stays on the board. That
  // neighbour may be filled, and the hint is then left out.
  TapCell(row + (row < 8 ? 1 : -1), col);
  if (Cell(row + (row < 8 ? 1 : -1), col).IsEmpty()) TapTool("Hint");
  // Notes and hints leave a cell empty, so this finds the noted cell again; the rejected digit is
  // the first of three mistakes.
  const auto [openRow, openCol] = FirstEmpty();
  TapCell(openRow, openCol);
  TapDigit(ConflictingDigit(openRow, openCol));
  snapshot("game_moves");
  TapPath("GameCanvas/Frame/TopBar/PauseButton");
  snapshot("game_pause");
  TapPath("GameCanvas/Frame/PausePanel/Card/ResumeButton");
  TapCell(openRow, openCol);
  // These two rejections after the pause bring the count to 3, the limit the game shows as "0/3"
  // at the start. The loss check runs with a delay, so the 2.2 s wait comes before the picture.
  TapDigit(ConflictingDigit(openRow, openCol));
  TapDigit(ConflictingDigit(openRow, openCol));
  harness.StepSeconds(2.2);
  snapshot("game_lost");

  StartGame(Difficulty::Starter, 0);
  SolveByTaps();
  harness.StepSeconds(2.5);
  snapshot("game_won");
}

// The hint digit is large text: at least 3:1 against every background its cell can show.
TEST_F(GameLayout, TheHintDigitReadsOverEveryStateOfItsCell) {
  StartGame(Difficulty::Easy, 0);
  const auto [row, col] = FirstEmpty();
  TapCell(row, col);
  TapTool("Hint");
  YV_ItemSubGrid& cell = Cell(row, col);
  // Makes sure the hint is really showing before its colour is judged.
  ASSERT_EQ(cell._hintText->text(), std::to_string(Solution(row, col)));
  const platform::Color hint = cell._hintText->color();

  const struct {
    const char* state;
    std::function<void()> show;
  } cases[] = {
      {"white", [&] { cell.ResetHighlight(); }},
      {"its row, column or box highlighted", [&] { cell.ShowRelated(true); }},
      {"the selected digit highlighted", [&] { cell.HighlightSameNumber(true); }},
      {"selected", [&] { cell.ShowSelected(true); }},
      {"flashing a conflict", [&] { cell.ShowConflict(); }},
  };
  for (const auto& c : cases) {
    // Each state starts from a plain cell; otherwise the highlight of the case before could still
    // colour the background.
    cell.ResetHighlight();
    c.show();
    const float ratio = platform::ContrastRatio(hint, cell._background->color());
    EXPECT_GE(ratio, 3.0f) << c.state;
  }
  // Still the warning's hue, only darker.
  const float scale = hint.r / platform::Theme::kWarning.r;
  // The factor is taken from red and must explain green and blue as well: at 0.5, each channel has
  // to be half of the warning colour's. A factor above 1 would mean a brighter colour.
  EXPECT_LE(scale, 1);
  EXPECT_NEAR(hint.g, platform::Theme::kWarning.g * scale, 1e-4f);
  EXPECT_NEAR(hint.b, platform::Theme::kWarning.b * scale, 1e-4f);
}

}  // namespace
}  // namespace hub::playtest
