#pragma once

#include <string_view>

#include "app/frame/singleton.h"

namespace hub {

// Keeper of the unfinished Sudoku game under "SUDOKU_ACTIVE_GAME". It sits on the persistent
// frame, so its resume flag outlives the scene change into the game.
class YV_BackResume : public InstanceOF<YV_BackResume> {
 public:
  static constexpr std::string_view SAVE_KEY = "SUDOKU_ACTIVE_GAME";

  bool isResuming = false;

  bool CheckLoadGame() const;
  static void ClearSavedGame();

  // Not kept yet: SaveGame writes nothing and LoadGame restores nothing (it answers false, so
  // the board lays out its level afresh).
  void SaveGame();
  bool LoadGame();
};

}  // namespace hub
