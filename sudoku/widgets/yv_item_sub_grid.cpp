/*
 * Draws one board cell from its state and hands its tap to the controller. The highlight setters
 * store a flag and repaint the background through RefreshVisual, whereas the conflict and correct
 * colours go straight to the background and last until the next repaint. The digit and hint labels
 * are derived from the cell's state in RefreshLabels.
 */
#include "sudoku/widgets/yv_item_sub_grid.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/widgets/yv_notes_grid.h"

namespace hub {

void YV_ItemSubGrid::Awake() {
  if (!_text) _text = GetComponent<platform::Text>();
}

YV_NotesGrid* YV_ItemSubGrid::NotesGrid() const {
  // The cast is unchecked, so _notesGrid must hold a YV_NotesGrid, the type SetNotesGrid stores.
  return static_cast<YV_NotesGrid*>(_notesGrid);
}

void YV_ItemSubGrid::SetNotesGrid(YV_NotesGrid* grid) {
  _notesGrid = grid;
}

void YV_ItemSubGrid::Click_Action() {
  YV_GameManager::instance->SetSubGrid(this);
}

void YV_ItemSubGrid::SetBackground(platform::Color color) {
  if (platform::Image* background = _background.Get()) background->SetColor(color);
}

void YV_ItemSubGrid::RefreshVisual() {
  switch (Shade()) {
    case CellShade::Selected:
      SetBackground(selectedColor);
      break;
    case CellShade::Related:
      SetBackground(relatedColor);
      break;
    case CellShade::SameNumber:
      SetBackground(sameNumberColor);
      break;
    case CellShade::Normal:
      SetBackground(normalColor);
      break;
  }
}

void YV_ItemSubGrid::ShowSelected(bool value) {
  isSelected = value;
  RefreshVisual();
}

void YV_ItemSubGrid::ShowRelated(bool value) {
  isRelated = value;
  RefreshVisual();
}

void YV_ItemSubGrid::HighlightSameNumber(bool value) {
  isSameNumber = value;
  RefreshVisual();
}

void YV_ItemSubGrid::ResetHighlight() {
  // The flags are cleared directly so that the background is repainted once, not after each of
  // them.
  isSelected = false;
  isRelated = false;
  isSameNumber = false;
  RefreshVisual();
}

void YV_ItemSubGrid::ShowConflict() {
  SetBackground(redColor);
}

void YV_ItemSubGrid::ShowCorrect() {
  SetBackground(greenColor);
  if (_notesGrid != nullptr) _notesGrid->Hide();
  // This goes up before RefreshLabels, which empties the hint of a locked cell.
  isPostFilled = true;
  RefreshLabels();
  if (YV_MainGrid* grid = YV_MainGrid::instance.Get()) grid->RefreshPickerCounters();
}

platform::Tween YV_ItemSubGrid::FlashRed() {
  platform::Image* background = _background.Get();
  if (background == nullptr) return {};
  // The tween's functions capture a handle, not the raw pointer, so a step that finds the image
  // gone does nothing.
  platform::Handle<platform::Image> image(background);
  // Two yoyo loops of 0.1 s go to red and back, so the background ends after 0.2 s on the colour
  // it had at the start.
  return platform::Tweens::To([image] { return image ? image->color() : platform::Color{}; },
                              [image](platform::Color color) {
                                if (image) image->SetColor(color);
                              },
                              redColor, 0.1f)
      .SetLoops(2, platform::LoopType::Yoyo)
      .SetLink(*background);
}

void YV_ItemSubGrid::PulseWarning() {
  platform::Text* label = _text.Get();
  if (label == nullptr) return;
  platform::DOScale(label->transform(), 1.2f, 0.15f)
      .SetLoops(2, platform::LoopType::Yoyo)
      .SetEase(platform::Ease::OutBack)
      .SetLink(*label);
}

void YV_ItemSubGrid::SetHint() {
  YV_MainGrid* grid = YV_MainGrid::instance.Get();
  // The hint digit comes from the selected level, so without a board or a level the cell keeps its
  // old hint state.
  if (grid == nullptr || !grid->_levelSelected) return;
  _hasHint = true;
  _hintValue = grid->_levelSelected->GetSolution(GlobalRow, GlobalCol);
  RefreshLabels();
}

void YV_ItemSubGrid::RefreshLabels() {
  if (platform::Text* label = _text.Get()) {
    const std::string digit = IsEmpty() ? std::string() : std::to_string(Value());
    // This runs every frame, so the label is written only when its text or colour really differs.
    if (label->text() != digit) label->SetText(digit);
    const platform::Color ink = isPrefilled ? givenDigitColor : placedDigitColor;
    if (label->color() != ink) label->SetColor(ink);
  }
  if (platform::Text* hint = _hintText.Get()) {
    const bool shows = _hasHint && !IsLocked();
    const std::string digit = shows ? std::to_string(_hintValue) : std::string();
    if (hint->text() != digit) hint->SetText(digit);
  }
}

}  // namespace hub
