#pragma once

#include <array>
#include <vector>

#include "sudoku/board/sudoku_cell.h"

namespace hub {

struct SudokuLevelData;

// The rules of a 9 x 9 board over its cells in board order (row-major). It does not own the
// cells: the board widget's cells, or plain cells in a test. Peers, groups and boxes follow
// each cell's GlobalRow and GlobalCol. Validity looks only at the peers' digits: the solution
// plays no part, so a wrong digit that no peer holds is accepted.
class SudokuBoard {
 public:
  using CellList = std::vector<SudokuCell*>;

  // Groups of one placement that it completed, each with its cells in board order (empty when
  // the group was not completed).
  struct Completions {
    CellList row;
    CellList column;
    CellList box;
    bool Any() const { return !row.empty() || !column.empty() || !box.empty(); }
  };

  SudokuBoard() = default;
  explicit SudokuBoard(CellList cells) : cells_(std::move(cells)) {}

  void SetCells(CellList cells) { cells_ = std::move(cells); }
  const CellList& cells() const { return cells_; }
  int CellCount() const { return static_cast<int>(cells_.size()); }

  // New lists of a group's cells in board order.
  CellList GetRow(int row) const;
  CellList GetColumn(int col) const;
  CellList GetBox(int boxRow, int boxCol) const;
  // The other cells of the same row, column or box (20 on a full board), in board order.
  CellList GetPeers(const SudokuCell& cell) const;
  static bool ArePeers(const SudokuCell& a, const SudokuCell& b);

  // conflicts becomes every peer holding value, in board order; valid when there is none.
  // The cell's own value is not looked at.
  bool IsValidPlacement(const SudokuCell& cell, int value, CellList& conflicts) const;
  bool IsValidPlacement(const SudokuCell& cell, int value) const;
  // No cell of the list is empty (an empty list is complete).
  static bool IsGroupComplete(const CellList& cells);
  // The row, column and box of cell that are complete now.
  Completions CompletedGroups(const SudokuCell& cell) const;

  // Every empty cell for which no digit 1-9 is valid, in board order; true when there is one.
  bool IsDeadEnd(CellList& deadCells) const;
  bool IsExpertGameOver(CellList& blockedCells) const { return IsDeadEnd(blockedCells); }

  // The digits 1-9, ascending, valid in cell.
  std::vector<int> GetCandidates(const SudokuCell& cell) const;
  // The first empty cell with exactly one candidate, with that digit; nullptr and 0 when none.
  SudokuCell* FindForcedCell(int& forcedValue) const;
  // No non-zero digit repeats in the group.
  bool ValidateRow(int row) const;
  bool ValidateColumn(int col) const;
  bool ValidateBox(int boxRow, int boxCol) const;
  // Rows, then columns, then boxes row by row, stopping at the first failure.
  bool ValidateWholeGrid() const;

  // The first empty cell in board order; nullptr on a full board.
  SudokuCell* FirstEmpty() const;
  // Every cell holds a digit.
  bool IsFull() const;

  // Highlights; each cell whose flags are set here repaints itself.
  void ResetHighlights();
  void HighlightSameNumber(int value);
  void HightlightAreas(const SudokuCell& source);
  void ClearSameNumberHighlights();

  // Every peer of source hides its note for value.
  void ClearNotesForValue(const SudokuCell& source, int value);
  // Every cell of cell's box, cell included, hides its note for cell's value.
  void ClearNote(const SudokuCell& cell);

  // How many copies of each digit a board holds: the square root of the cell count, rounded.
  int DigitAllowance() const;
  // Locked cells per digit (index 1-9; index 0 unused).
  std::array<int, 10> LockedDigitCounts() const;
  int LockedCount() const;
  // Locked cells / cells x 100, givens included; 0 for a board without cells.
  float GetDiscoveredPercent() const;

  // Writes the givens: a cell with a given gets the digit and becomes prefilled; the others
  // are left open. Cells off the 9 x 9 board are left alone.
  void LayOutGivens(const SudokuLevelData& level);

 private:
  template <typename Keep>
  CellList Collect(Keep keep) const;
  static bool GroupRepeats(const CellList& cells);

  CellList cells_;
};

// The same cells typed as the view class they are (the board widget's cells are all widgets).
template <typename To>
std::vector<To*> CellsAs(const SudokuBoard::CellList& cells) {
  std::vector<To*> typed;
  typed.reserve(cells.size());
  for (SudokuCell* cell : cells)
    typed.push_back(static_cast<To*>(cell));
  return typed;
}

}  // namespace hub
