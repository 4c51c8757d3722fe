#pragma once

#include <array>
#include <vector>

namespace hub {

// The pencil marks of one cell: note i stands for digit i + 1. A view that draws them
// overrides OnNotesChanged.
class SudokuNotes {
 public:
  static constexpr int kDigits = 9;

  explicit SudokuNotes(int count = kDigits);
  virtual ~SudokuNotes() = default;
  SudokuNotes(const SudokuNotes&) = default;
  SudokuNotes& operator=(const SudokuNotes&) = default;

  int Count() const { return static_cast<int>(shown_.size()); }
  bool IsShown(int index) const;

  // Toggles note index (a shown note is hidden, a hidden one shown); out of range does nothing.
  void Show(int index);
  // Hides note index when it is in range.
  void Hide(int index);
  void Hide();
  // Nine entries, true where a note is shown.
  std::array<bool, kDigits> GetNotesState() const;
  // Applies a state of exactly nine entries; any other length changes nothing.
  void SetNotesState(const std::vector<bool>& state);
  void SetNotesState(const std::array<bool, kDigits>& state);

 protected:
  // The number of notes a view has labels for.
  void SetCount(int count);
  virtual void OnNotesChanged() {}

 private:
  std::vector<bool> shown_;
};

}  // namespace hub
