/*
 * Keeps one note per label and shows a note by switching its label's object on or off.
 */
#include "sudoku/widgets/yv_notes_grid.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace hub {

void YV_NotesGrid::Awake() {
  SetCount(static_cast<int>(numbersList.size()));
  Hide();
}

void YV_NotesGrid::BindLabels(std::vector<platform::Handle<platform::Text>> labels) {
  numbersList = std::move(labels);
  SetCount(static_cast<int>(numbersList.size()));
}

void YV_NotesGrid::OnNotesChanged() {
  for (int i = 0; i < static_cast<int>(numbersList.size()); ++i) {
    // A missing label is skipped without shifting the others, so label 4 still stands for digit 5.
    if (platform::Text* label = numbersList[static_cast<std::size_t>(i)].Get()) {
      label->gameObject().SetActive(IsShown(i));
    }
  }
}

}  // namespace hub
