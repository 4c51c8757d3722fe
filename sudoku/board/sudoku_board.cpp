/*
 * Answers rule questions about a board by scanning one flat list of cell pointers. Rows, columns,
 * boxes, peers and conflicts are filters over that list in board order, and completions,
 * candidates, dead ends and forced cells build on them. No result is cached, so an answer reflects
 * the digits held at the moment of the call. The highlight and note methods and LayOutGivens write
 * to the shared cells themselves, so whoever else holds those cells sees the change.
 */
#include "sudoku/board/sudoku_board.h"

#include <cmath>

#include "sudoku/levels/sudoku_level_data.h"

namespace hub {

template <typename Keep>
SudokuBoard::CellList SudokuBoard::Collect(Keep keep) const {
  CellList found;
  for (SudokuCell* cell : cells_) {
    if (keep(*cell)) found.push_back(cell);
  }
  return found;
}

SudokuBoard::CellList SudokuBoard::GetRow(int row) const {
  return Collect([row](const SudokuCell& cell) { return cell.GlobalRow == row; });
}

SudokuBoard::CellList SudokuBoard::GetColumn(int col) const {
  return Collect([col](const SudokuCell& cell) { return cell.GlobalCol == col; });
}

SudokuBoard::CellList SudokuBoard::GetBox(int boxRow, int boxCol) const {
  return Collect([boxRow, boxCol](const SudokuCell& cell) {
    // Boxes are numbered 0-2 each way: the cell at row 4, column 7 lies in box row 1, box column
    // 2.
    return cell.BoxRow() == boxRow && cell.BoxCol() == boxCol;
  });
}

bool SudokuBoard::ArePeers(const SudokuCell& a, const SudokuCell& b) {
  // Identity goes by address. Without this test a cell would share a row with itself, and its own
  // digit would count as a conflict.
  if (&a == &b) return false;
  return a.GlobalRow == b.GlobalRow || a.GlobalCol == b.GlobalCol ||
         (a.BoxRow() == b.BoxRow() && a.BoxCol() == b.BoxCol());
}

SudokuBoard::CellList SudokuBoard::GetPeers(const SudokuCell& cell) const {
  return Collect([&cell](const SudokuCell& other) { return ArePeers(cell, other); });
}

bool SudokuBoard::IsValidPlacement(const SudokuCell& cell, int value, CellList& conflicts) const {
  // An empty cell holds 0, so value should be 1-9: asking about 0 would report the empty peers as
  // conflicts.
  conflicts = Collect([&cell, value](const SudokuCell& other) {
    return other.Value() == value && ArePeers(cell, other);
  });
  return conflicts.empty();
}

// Gives the same answer as the other overload, but builds no list and stops at the first clash.
bool SudokuBoard::IsValidPlacement(const SudokuCell& cell, int value) const {
  for (const SudokuCell* other : cells_) {
    if (other->Value() == value && ArePeers(cell, *other)) return false;
  }
  return true;
}

bool SudokuBoard::IsGroupComplete(const CellList& cells) {
  for (const SudokuCell* cell : cells) {
    if (cell->IsEmpty()) return false;
  }
  return true;
}

// The digit must already be in cell, since a group with an empty cell is not complete. Being
// filled is all that is tested; repeated digits are not looked for.
SudokuBoard::Completions SudokuBoard::CompletedGroups(const SudokuCell& cell) const {
  Completions done;
  CellList row = GetRow(cell.GlobalRow);
  CellList column = GetColumn(cell.GlobalCol);
  CellList box = GetBox(cell.BoxRow(), cell.BoxCol());
  if (IsGroupComplete(row)) done.row = std::move(row);
  if (IsGroupComplete(column)) done.column = std::move(column);
  if (IsGroupComplete(box)) done.box = std::move(box);
  return done;
}

// A cell is dead when its peers already hold all of 1-9. False does not prove that the puzzle can
// still be finished, and a full board gives false.
bool SudokuBoard::IsDeadEnd(CellList& deadCells) const {
  deadCells.clear();
  for (SudokuCell* cell : cells_) {
    if (!cell->IsEmpty()) continue;
    bool any = false;
    for (int digit = 1; digit <= 9 && !any; ++digit)
      any = IsValidPlacement(*cell, digit);
    if (!any) deadCells.push_back(cell);
  }
  return !deadCells.empty();
}

std::vector<int> SudokuBoard::GetCandidates(const SudokuCell& cell) const {
  std::vector<int> candidates;
  for (int digit = 1; digit <= 9; ++digit) {
    if (IsValidPlacement(cell, digit)) candidates.push_back(digit);
  }
  return candidates;
}

SudokuCell* SudokuBoard::FindForcedCell(int& forcedValue) const {
  for (SudokuCell* cell : cells_) {
    if (!cell->IsEmpty()) continue;
    const std::vector<int> candidates = GetCandidates(*cell);
    // Peers holding 1-8, for example, leave only 9. A cell with no candidates is passed over here;
    // IsDeadEnd reports those.
    if (candidates.size() == 1) {
      forcedValue = candidates.front();
      return cell;
    }
  }
  forcedValue = 0;
  return nullptr;
}

bool SudokuBoard::GroupRepeats(const CellList& cells) {
  // Ten entries let a digit be its own index. Empty cells are skipped, so a half-filled group can
  // pass.
  std::array<bool, 10> seen{};
  for (const SudokuCell* cell : cells) {
    const int value = cell->Value();
    if (value <= 0 || value > 9) continue;
    if (seen[static_cast<std::size_t>(value)]) return true;
    seen[static_cast<std::size_t>(value)] = true;
  }
  return false;
}

bool SudokuBoard::ValidateRow(int row) const {
  return !GroupRepeats(GetRow(row));
}
bool SudokuBoard::ValidateColumn(int col) const {
  return !GroupRepeats(GetColumn(col));
}
bool SudokuBoard::ValidateBox(int boxRow, int boxCol) const {
  return !GroupRepeats(GetBox(boxRow, boxCol));
}

bool SudokuBoard::ValidateWholeGrid() const {
  for (int row = 0; row < 9; ++row) {
    if (!ValidateRow(row)) return false;
  }
  for (int col = 0; col < 9; ++col) {
    if (!ValidateColumn(col)) return false;
  }
  for (int boxRow = 0; boxRow < 3; ++boxRow) {
    for (int boxCol = 0; boxCol < 3; ++boxCol) {
      if (!ValidateBox(boxRow, boxCol)) return false;
    }
  }
  return true;
}

SudokuCell* SudokuBoard::FirstEmpty() const {
  for (SudokuCell* cell : cells_) {
    if (cell->IsEmpty()) return cell;
  }
  return nullptr;
}

bool SudokuBoard::IsFull() const {
  return FirstEmpty() == nullptr;
}

void SudokuBoard::ResetHighlights() {
  for (SudokuCell* cell : cells_) {
    cell->isSelected = false;
    cell->isRelated = false;
    cell->isSameNumber = false;
    cell->RefreshVisual();
  }
}

// Adds to the flags already set: an earlier number stays highlighted until one of the clearing
// methods runs.
void SudokuBoard::HighlightSameNumber(int value) {
  for (SudokuCell* cell : cells_) {
    if (cell->IsEmpty() || cell->Value() != value) continue;
    cell->isSameNumber = true;
    cell->RefreshVisual();
  }
}

void SudokuBoard::HightlightAreas(const SudokuCell& source) {
  for (SudokuCell* peer : GetPeers(source)) {
    peer->isRelated = true;
    peer->RefreshVisual();
  }
}

void SudokuBoard::ClearSameNumberHighlights() {
  for (SudokuCell* cell : cells_) {
    cell->isSameNumber = false;
    cell->RefreshVisual();
  }
}

void SudokuBoard::ClearNotesForValue(const SudokuCell& source, int value) {
  for (SudokuCell* peer : GetPeers(source)) {
    // Notes are indexed from 0: value 5 hides note 4.
    if (peer->_notesGrid != nullptr) peer->_notesGrid->Hide(value - 1);
  }
}

void SudokuBoard::ClearNote(const SudokuCell& cell) {
  // An empty cell gives -1, which Hide ignores as out of range.
  const int note = cell.Value() - 1;
  for (SudokuCell* member : GetBox(cell.BoxRow(), cell.BoxCol())) {
    if (member->_notesGrid != nullptr) member->_notesGrid->Hide(note);
  }
}

int SudokuBoard::DigitAllowance() const {
  // 81 cells give 9, 16 cells give 4.
  return static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells_.size()))));
}

std::array<int, 10> SudokuBoard::LockedDigitCounts() const {
  std::array<int, 10> counts{};
  for (const SudokuCell* cell : cells_) {
    const int value = cell->Value();
    if (cell->IsLocked() && value > 0 && value <= 9) ++counts[static_cast<std::size_t>(value)];
  }
  return counts;
}

int SudokuBoard::LockedCount() const {
  int locked = 0;
  for (const SudokuCell* cell : cells_)
    locked += cell->IsLocked() ? 1 : 0;
  return locked;
}

float SudokuBoard::GetDiscoveredPercent() const {
  // Avoids a division by zero; otherwise 30 locked cells of 81 give about 37.04.
  if (cells_.empty()) return 0;
  return static_cast<float>(LockedCount()) / static_cast<float>(cells_.size()) * 100.0f;
}

void SudokuBoard::LayOutGivens(const SudokuLevelData& level) {
  for (SudokuCell* cell : cells_) {
    if (cell->GlobalRow < 0 || cell->GlobalRow > 8 || cell->GlobalCol < 0 || cell->GlobalCol > 8) {
      continue;
    }
    const int given = level.GetPuzzle(cell->GlobalRow, cell->GlobalCol);
    // A cell without a given is skipped, not cleared, so a digit it already holds stays.
    if (given > 0 && given <= 9) {
      cell->ID = PickerItemFor(given);
      cell->isPrefilled = true;
    }
  }
}

}  // namespace hub
