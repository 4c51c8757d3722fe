/*
 * Builds the board panel and the progress row above it, down to the single cell. The grid lines
 * are not drawn as lines: a panel in the thick line's colour lies at the bottom, nine box floors
 * in the thin line's colour on it, and the 81 cells on top, so the lines are the gaps left between
 * them. CellOffset and kCellSide set those gaps for floors and cells alike. BuildBoard creates the
 * layers in that order and gives the finished grid its progress bar.
 */
#include <fmt/format.h>

#include <vector>

#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"
#include "platform/ui/button.h"
#include "platform/ui/color_contrast.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/scenes/game_scene_views.h"
#include "sudoku/widgets/yv_grid_progress.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_notes_grid.h"

namespace hub::game_views {
namespace {

using platform::Theme::kBoardLineThick;
using platform::Theme::kBoardLineThin;

// The progress row ends at 236 + 48 = 284, 16 above the board.
constexpr float kBoardTop = 300;
// Large text needs at least this contrast with what is behind it.
constexpr float kHintContrast = 3;
constexpr float kBoardSide = 1000;
constexpr float kOuterLine = 8;
constexpr float kBoxLine = 6;
constexpr float kCellLine = 2;
// What is left of the side after 2 outer lines, 2 box lines and 6 cell lines, shared by 9 cells:
// (1000 - 16 - 12 - 12) / 9 = 106.67.
constexpr float kCellSide = (kBoardSide - 2 * kOuterLine - 2 * kBoxLine - 6 * kCellLine) / 9;

// Where cell `index` (a row or a column, 0-8) starts inside the board.
float CellOffset(int index) {
  // Each box border passed adds a box line and each other border a cell line. Cell 4 has passed
  // one box line and three cell lines: 8 + 426.67 + 6 + 6 = 446.67. Cell 8 starts at 885.33 and
  // ends at 992, leaving the outer 8.
  return kOuterLine + static_cast<float>(index) * kCellSide +
         static_cast<float>(index / 3) * kBoxLine +
         static_cast<float>(index - index / 3) * kCellLine;
}

void BuildNotes(platform::GameObject* cellObject, YV_ItemSubGrid& cell) {
  platform::GameObject* notes = platform::MakeRect(cellObject, "Notes");
  platform::Stretch(notes, 4, 4, 4, 4);
  std::vector<platform::Handle<platform::Text>> labels;
  // The 4 left free on each side take 8 off the cell, so a note is about 32.9 wide and high; digit
  // 6 goes to column 2, row 1, both counted from 0.
  const float third = (kCellSide - 8) / 3;
  for (int digit = 1; digit <= 9; ++digit) {
    platform::Text* label =
        platform::MakeText(notes, fmt::format("Note{}", digit), std::to_string(digit), 26,
                           platform::Theme::kNoteDigit);
    PlaceFromTop(&label->gameObject(), static_cast<float>((digit - 1) % 3) * third,
                 static_cast<float>((digit - 1) / 3) * third, third, third);
    labels.emplace_back(label);
  }
  auto* grid = notes->AddComponent<YV_NotesGrid>();
  grid->BindLabels(std::move(labels));
  cell.SetNotesGrid(grid);
}

YV_ItemSubGrid* BuildCell(platform::GameObject* board, int row, int col) {
  platform::GameObject* object =
      platform::CreateGameObject(fmt::format("Cell_{}_{}", row, col), board, true);
  PlaceFromTop(object, CellOffset(col), CellOffset(row), kCellSide, kCellSide);
  auto* background = object->AddComponent<platform::Image>();
  background->SetColor(platform::Theme::kCell);
  auto* button = object->AddComponent<platform::Button>();
  // No transition of the button's own, as the cell colours this background by its state.
  button->SetTransition(platform::Selectable::Transition::None);
  auto* cell = object->AddComponent<YV_ItemSubGrid>();
  cell->_background = background;
  cell->normalColor = platform::Theme::kCell;
  cell->selectedColor = platform::Theme::kSelection;
  cell->relatedColor = platform::Theme::kRelatedHighlight;
  cell->sameNumberColor = platform::Theme::kSameNumberHighlight;
  cell->redColor = platform::Theme::kConflict;
  cell->greenColor = platform::Color::FromBytes(0xD2, 0xF4, 0xE2);
  cell->givenDigitColor = platform::Theme::kGivenDigit;
  cell->placedDigitColor = platform::Theme::kUserDigit;

  BuildNotes(object, *cell);
  // The hint keeps the warning's hue, dark enough to read on every state the cell shows.
  const platform::Color hint_colour =
      platform::ShadeForContrast(platform::Theme::kWarning,
                                 {cell->normalColor, cell->selectedColor, cell->relatedColor,
                                  cell->sameNumberColor, cell->redColor},
                                 kHintContrast);
  // Created after the notes and before the digit, so the digit is drawn over both.
  platform::Text* hint = platform::MakeText(object, "Hint", "", 64, hint_colour);
  hint->SetFontStyle(platform::FontStyle::Italic);
  cell->_hintText = hint;
  platform::Text* digit = platform::MakeText(object, "Digit", "", 68, platform::Theme::kGivenDigit);
  cell->_text = digit;
  platform::BindClick(button, cell, &YV_ItemSubGrid::Click_Action);
  return cell;
}

YV_GridProgress* BuildProgress(platform::GameObject* frame) {
  platform::GameObject* row = platform::MakeRect(frame, "Progress");
  PlaceFromTop(row, 40, 236, kFrameWidth - 80, 48);

  platform::GameObject* bar = platform::MakeRect(row, "Bar");
  // The right 150 stay free for the percent text. The bar is 48 - 24 = 24 high, so a radius of 12
  // rounds its ends fully.
  platform::Stretch(bar, 0, 12, 150, 12);
  platform::Image* track =
      platform::MakePanel(bar, "Track", platform::Theme::kLines, platform::Sprite::RoundedRect(12));
  track->SetRaycastTarget(false);
  platform::GameObject* fillArea = platform::MakeRect(bar, "Fill Area");
  platform::Image* fill = platform::MakePanel(fillArea, "Fill", platform::Theme::kSuccess,
                                              platform::Sprite::RoundedRect(12));
  fill->SetRaycastTarget(false);
  auto* slider = bar->AddComponent<platform::Slider>();
  // Shows progress only: the player cannot drag it.
  slider->SetInteractable(false);
  slider->SetTransition(platform::Selectable::Transition::None);
  slider->SetFillRect(&platform::RectOf(&fill->gameObject()));

  platform::Text* text =
      platform::MakeText(row, "Percent", "0 %", platform::Theme::kBody, platform::Theme::kTextMuted,
                         platform::TextAnchor::MiddleRight);
  text->SetFontStyle(platform::FontStyle::Bold);

  auto* progress = row->AddComponent<YV_GridProgress>();
  progress->_slider = slider;
  progress->_text = text;
  return progress;
}

}  // namespace

YV_MainGrid* BuildBoard(platform::GameObject* frame) {
  YV_GridProgress* progress = BuildProgress(frame);

  platform::Image* area =
      platform::MakePanel(frame, "BoardFrame", kBoardLineThick, platform::Sprite::RoundedRect(18));
  area->SetRaycastTarget(false);
  PlaceFromTop(&area->gameObject(), (kFrameWidth - kBoardSide) / 2, kBoardTop, kBoardSide,
               kBoardSide);
  // The thin lines between the cells of a box: each box's floor shows through its gaps.
  for (int box = 0; box < 9; ++box) {
    const int firstRow = (box / 3) * 3;
    const int firstCol = (box % 3) * 3;
    const float x = CellOffset(firstCol);
    const float y = CellOffset(firstRow);
    // From the box's first cell to the far edge of its third: 332 - 8 = 324 for the first box. The
    // next one starts at 338, which leaves the 6 of a box line.
    const float side = CellOffset(firstCol + 2) + kCellSide - x;
    platform::Image* floor =
        platform::MakePanel(&area->gameObject(), fmt::format("Box{}", box), kBoardLineThin);
    floor->SetRaycastTarget(false);
    PlaceFromTop(&floor->gameObject(), x, y, side, side);
  }

  // The board's children are its 81 cells in row-major order.
  platform::GameObject* board = platform::MakeRect(&area->gameObject(), "Board");
  // Floors and cells use the same offsets, so Board has to cover BoardFrame exactly; being created
  // after the floors, it lies over them.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col)
      BuildCell(board, row, col);
  }
  auto* grid = board->AddComponent<YV_MainGrid>();
  grid->_gridProgress = progress;
  return grid;
}

}  // namespace hub::game_views
