#pragma once

#include <optional>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/handle.h"
#include "sudoku/board/sudoku_board.h"
#include "sudoku/levels/sudoku_level_data.h"
#include "sudoku/saved/sudoku_game_save_data.h"

namespace hub {

class YV_ItemSubGrid;
class YV_GridProgress;

// The board of the game scene: its 81 cells (the board object's first 81 children, row-major)
// and the level in play. It answers the rule questions through SudokuBoard and runs the
// highlights, the clearing of notes, the digit-row counters and the row, column and box
// completion sequences; the turn logic is the game controller's.
class YV_MainGrid : public InstanceOF<YV_MainGrid> {
 public:
  using CellList = std::vector<YV_ItemSubGrid*>;

  static constexpr float kCompletionStepPerCell = 0.05f;
  static constexpr float kCompletionScaleTime = 0.15f;
  static constexpr float kCompletionHold = 0.15f;

  CellList _gridItems;
  std::optional<SudokuLevelData> _levelSelected;
  // The place of the level in play in its difficulty's list: the counter of a new game, or the
  // level a resumed game was saved on (the counter may have moved since). -1 without a level.
  int _levelIndex = -1;
  platform::Handle<YV_GridProgress> _gridProgress;

  // Lays out (or restores) the level and starts the game's statistics session. A resumed game
  // is played on the puzzle it was saved on; a resumed game that had already ended (a full
  // board, or the mistake limit reached while it is on) runs its end check at once.
  void Start() override;

  bool HasLevel() const { return _levelSelected.has_value(); }
  const SudokuBoard& board() const { return board_; }
  SudokuBoard& board() { return board_; }

  CellList GetRow(int row) const;
  CellList GetColumn(int col) const;
  CellList GetBox(int boxRow, int boxCol) const;
  bool IsValidPlacement(const YV_ItemSubGrid& cell, int value, CellList& conflicts) const;
  static bool IsGroupComplete(const CellList& cells);

  // After an accepted placement: the completion sequences and their sounds, the blocked-cell
  // loss of a level without a unique solution, else the placement's score.
  void CheckCompletions(YV_ItemSubGrid* cell);
  bool IsDeadEnd(CellList& deadCells) const;
  bool IsExpertGameOver(CellList& blockedCells) const;
  void TriggerExpertGameOver(const CellList& blockedCells);

  void ResetHighlights();
  void HighlightSameNumber(int value);
  void HightlightAreas(YV_ItemSubGrid* sourceCell);
  void ClearSameNumberHighlights();
  void ClearNotesForValue(YV_ItemSubGrid* sourceCell, int value);
  void ClearNote(YV_ItemSubGrid* cell);

  // Selects the first empty cell as if it were tapped; a full board selects nothing.
  void FindFirstEmpty();
  void RefreshPickerCounters();

  std::vector<int> GetCandidates(const YV_ItemSubGrid& cell) const;
  YV_ItemSubGrid* FindForcedCell(int& forcedValue) const;
  bool ValidateRow(int row) const;
  bool ValidateColumn(int col) const;
  bool ValidateBox(int boxRow, int boxCol) const;
  bool ValidateWholeGrid() const;
  void PlayDeadEndWarning(const CellList& deadCells);
  // The group's digits swell and settle; as they settle the game's end check runs.
  void PlayCompletionAnimation(const CellList& cells);

 private:
  void BuildGrid();
  // The level of this game: the saved one when resuming, else the selected difficulty's.
  void TakeLevel(const std::optional<SudokuGameSaveData>& saved);
  YV_ItemSubGrid* TopLeftCell() const;

  SudokuBoard board_;
};

}  // namespace hub
