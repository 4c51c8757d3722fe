#pragma once

#include <string>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"
#include "sudoku/game/move_record.h"

namespace platform {
class Image;
}

namespace hub {

class YV_ItemSlotPicker;
class YV_ItemSubGrid;
class YV_MainGrid;

// The Sudoku game controller: turns taps into moves (selection, digits, notes, the undo,
// eraser and hint boosters), counts mistakes and runs the end-of-game check 2 s after every
// digit. A board without a level, and a game whose end panel was shown, take no input.
class YV_GameManager : public InstanceOF<YV_GameManager> {
 public:
  static inline int MAX_MISTAKES = 3;
  static constexpr double kEndCheckDelay = 2.0;

  platform::Handle<YV_ItemSlotPicker> selected_PickerItem;
  platform::Handle<YV_ItemSubGrid> selected_SubgridItem;
  int mistakeCount = 0;
  std::vector<MoveRecord> undoStack;  // the last move at the back
  bool isNotes = false;
  platform::Handle<platform::Image> _notesCheck;
  platform::Handle<platform::Image> _hintsCheck;

  // A new game scene: the end panel of an earlier game no longer counts.
  void Awake() override;
  // Game start: the mistakes text, the start sound, the interstitial and event 10.
  void Start() override;
  // Leaving the app runs a pending end check first, so the result is kept.
  void OnApplicationQuit() override;

  // A cell's tap, or the board's own selection.
  void SetSubGrid(YV_ItemSubGrid* cell);
  // A digit button's tap.
  void SetPicker(YV_ItemSlotPicker* button);
  void PlaceValue();
  void RegisterMistake();

  void Click_Undo();
  void Click_Eraser();
  void Click_Hints();
  void Click_Notes();
  void Click_Back();

  void CheckGameOver();
  void ClearSelection();
  void SuggestUndo();

  // The board has a level and the game's end panel is not shown.
  bool AcceptsInput() const;
  // Runs the end check now, in place of any still waiting (a digit's delayed check or a
  // completion sequence's), so that leaving the game never loses its result.
  void RunPendingEndCheck();
  // The sub bar's "{0}/{1}" from mistakeCount (also after a saved game restored it).
  void UpdateMistakesText();

 private:
  static YV_MainGrid* Grid();
  void FreeCell(YV_ItemSubGrid& cell, int value);
};

}  // namespace hub
