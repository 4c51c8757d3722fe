#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "sudoku/board/sudoku_cell.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace hub {

class YV_NotesGrid;

// One board cell: its state for the rules (SudokuCell) and its look. The background shows the
// highlight state; the digit and hint labels follow the cell's value and hint.
class YV_ItemSubGrid : public platform::Component, public SudokuCell {
 public:
  platform::Handle<platform::Text> _text;
  platform::Handle<platform::Text> _hintText;
  platform::Handle<platform::Image> _background;

  platform::Color normalColor{1, 1, 1, 1};
  platform::Color selectedColor{0.55f, 0.75f, 1, 1};
  platform::Color relatedColor{0.85f, 0.9f, 1, 1};
  platform::Color sameNumberColor{0.8f, 0.9f, 1, 1};
  platform::Color redColor{1, 0, 0, 1};
  platform::Color greenColor{0, 1, 0, 1};
  // How the digit label draws a given and a placed digit.
  platform::Color givenDigitColor{0, 0, 0, 1};
  platform::Color placedDigitColor{0, 0, 0, 1};

  void Awake() override;

  YV_NotesGrid* NotesGrid() const;
  void SetNotesGrid(YV_NotesGrid* grid);

  // The cell's tap: the controller selects it.
  void Click_Action();

  void RefreshVisual() override;
  void ShowSelected(bool value);
  void ShowRelated(bool value);
  void HighlightSameNumber(bool value);
  void ResetHighlight();

  void ShowConflict();
  // An accepted digit: green until the next repaint, notes hidden, hint label emptied, the
  // cell locked and the digit row's counters refreshed.
  void ShowCorrect();
  platform::Tween FlashRed();
  void PulseWarning();
  // Shows this cell's solution digit as a hint, without placing it.
  void SetHint();

  // Writes the digit and hint labels from the cell's state.
  void RefreshLabels();

 private:
  void SetBackground(platform::Color color);
};

}  // namespace hub
