#pragma once

#include <optional>
#include <string_view>

#include "app/frame/singleton.h"
#include "sudoku/saved/sudoku_game_save_data.h"

namespace hub {

// Keeper of the one unfinished Sudoku game, stored as JSON under SAVE_KEY (one slot for every
// difficulty). It sits on the persistent frame: the resume flag set in the hub outlives the
// change into the game scene, and the pause and quit saves reach whatever scene is shown.
//
// A stored game that cannot be played (not a saved game, damaged members, no cells or not 81
// of them, a digit outside 0-9, not active, a level its list does not hold) counts as no saved
// game: it is logged and cleared, and the board starts its level afresh.
class YV_BackResume : public InstanceOF<YV_BackResume> {
 public:
  static constexpr std::string_view SAVE_KEY = "SUDOKU_ACTIVE_GAME";

  // The last save read or written.
  std::optional<SudokuGameSaveData> data;
  // The next board start restores the save instead of laying out a new level.
  bool isResuming = false;

  // Reads the save there is.
  void Start() override;
  // Going to the background (not coming back) and quitting keep the game in play.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // A game that can be continued is stored.
  bool CheckLoadGame() const;
  // The stored game; none without one, or when it cannot be played (it is then cleared).
  std::optional<SudokuGameSaveData> GetSaveData() const;

  // Stores the game on the board; nothing outside a game, on a board without a level, or
  // once the game's end panel was shown.
  void SaveGame();
  // Puts the stored game back on the board: cells, time and session counters, mistakes,
  // difficulty, score and combo. False, with nothing changed, when there is no usable save or
  // no board with cells.
  bool LoadGame();
  // Restores a save already read and checked (the board start has it in hand).
  bool LoadGame(const SudokuGameSaveData& saved);
  static void ClearSavedGame();
};

}  // namespace hub
