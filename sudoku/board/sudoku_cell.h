#pragma once

#include "sudoku/board/picker_items.h"
#include "sudoku/board/sudoku_notes.h"

namespace hub {

// Which background a cell shows when it is repainted: the first highlight that applies.
enum class CellShade { Normal, Selected, Related, SameNumber };

// The state of one board cell as the rules see it. The cell widget is one of these; a view
// repaints itself in RefreshVisual after a highlight flag changes.
class SudokuCell {
 public:
  SudokuCell() = default;
  virtual ~SudokuCell() = default;
  SudokuCell(const SudokuCell&) = delete;
  SudokuCell& operator=(const SudokuCell&) = delete;

  int GlobalRow = 0;
  int GlobalCol = 0;
  PICKER_ITEMS ID = PICKER_ITEMS::EMPTY;
  bool isPrefilled = false;   // a given of the level
  bool isPostFilled = false;  // placed by the player and accepted
  bool isSelected = false;
  bool isRelated = false;
  bool isSameNumber = false;
  bool _hasHint = false;
  int _hintValue = 0;
  // The cell's pencil marks; a cell may have none.
  SudokuNotes* _notesGrid = nullptr;

  // Only a locked cell carries a digit: a rejected digit is never written.
  bool IsLocked() const { return isPrefilled || isPostFilled; }
  int Value() const { return static_cast<int>(ID); }
  bool IsEmpty() const { return ID == PICKER_ITEMS::EMPTY; }
  int BoxRow() const { return GlobalRow / 3; }
  int BoxCol() const { return GlobalCol / 3; }
  CellShade Shade() const;

  virtual void RefreshVisual() {}
};

}  // namespace hub
