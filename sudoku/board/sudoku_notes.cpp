/*
 * Keeps one shown-or-hidden flag per note and calls OnNotesChanged after an update, so a view can
 * redraw. Indexes outside the current count are ignored, which lets callers pass a digit minus one
 * without first checking for an empty cell.
 */
#include "sudoku/board/sudoku_notes.h"

#include <algorithm>

namespace hub {

SudokuNotes::SudokuNotes(int count) : shown_(static_cast<std::size_t>(std::max(0, count)), false) {}

bool SudokuNotes::IsShown(int index) const {
  return index >= 0 && index < Count() && shown_[static_cast<std::size_t>(index)];
}

void SudokuNotes::Show(int index) {
  if (index < 0 || index >= Count()) return;
  shown_[static_cast<std::size_t>(index)] = !shown_[static_cast<std::size_t>(index)];
  OnNotesChanged();
}

void SudokuNotes::Hide(int index) {
  if (index < 0 || index >= Count()) return;
  shown_[static_cast<std::size_t>(index)] = false;
  OnNotesChanged();
}

void SudokuNotes::Hide() {
  std::fill(shown_.begin(), shown_.end(), false);
  OnNotesChanged();
}

std::array<bool, SudokuNotes::kDigits> SudokuNotes::GetNotesState() const {
  std::array<bool, kDigits> state{};
  for (int i = 0; i < kDigits; ++i)
    state[static_cast<std::size_t>(i)] = IsShown(i);
  return state;
}

void SudokuNotes::SetNotesState(const std::vector<bool>& state) {
  if (state.size() != kDigits) return;
  // A view with 4 notes takes entries 0-3 and drops the rest; GetNotesState then reports entries
  // 4-8 as false.
  const int shared = std::min(Count(), kDigits);
  for (int i = 0; i < shared; ++i)
    shown_[static_cast<std::size_t>(i)] = state[static_cast<std::size_t>(i)];
  OnNotesChanged();
}

void SudokuNotes::SetNotesState(const std::array<bool, kDigits>& state) {
  SetNotesState(std::vector<bool>(state.begin(), state.end()));
}

void SudokuNotes::SetCount(int count) {
  // Notes that remain keep their state; added ones start hidden.
  shown_.resize(static_cast<std::size_t>(std::max(0, count)), false);
  OnNotesChanged();
}

}  // namespace hub
