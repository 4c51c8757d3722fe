/*
 * Picks a cell's background: selection beats related, and related beats same number.
 */
#include "sudoku/board/sudoku_cell.h"

namespace hub {

CellShade SudokuCell::Shade() const {
  if (isSelected) return CellShade::Selected;
  if (isRelated) return CellShade::Related;
  if (isSameNumber) return CellShade::SameNumber;
  return CellShade::Normal;
}

}  // namespace hub
