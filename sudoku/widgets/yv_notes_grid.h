#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "sudoku/board/sudoku_notes.h"

namespace platform {
class Text;
}

namespace hub {

// The pencil marks of a cell drawn as nine small labels: label i stands for digit i + 1 and a
// note is on while its label shows. All notes start hidden.
class YV_NotesGrid : public platform::Component, public SudokuNotes {
 public:
  std::vector<platform::Handle<platform::Text>> numbersList;

  // Takes one note per label and hides them all.
  void Awake() override;
  // The labels in digit order, for a grid made in code.
  void BindLabels(std::vector<platform::Handle<platform::Text>> labels);

 protected:
  void OnNotesChanged() override;
};

}  // namespace hub
