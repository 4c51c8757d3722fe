#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/saved/sudoku_game_save_data.h"
#include "tests/sudoku/play/play_fixture.h"

namespace platform {
class Text;
}

namespace hub::savedtest {

// The text under "SUDOKU_ACTIVE_GAME" ("" without one) and its parsed form.
std::string StoredText();
platform::json::JsonValue StoredJson();
void Store(const std::string& text);
void Store(const platform::json::JsonValue& value);

// A usable save of a packaged level as it was laid out, with nothing played yet.
SudokuGameSaveData FreshSave(Difficulty difficulty, int index);
platform::json::JsonValue FreshSaveJson(Difficulty difficulty, int index);

// The game scene with the saved-game keeper: leaving, continuing and stored fixtures.
class SavedGameTest : public playtest::GameSceneTest {
 protected:
  // The hub's Continue: the resume flag, then the game scene.
  void Continue();
  // Back to the hub without the back button (as when the app was closed after a save).
  void LeaveWithoutSaving();
  // The back button of the game screen.
  void TapBack();

  // The board's cells as the save would record them, in board order.
  std::vector<SudokuCellSaveData> BoardCells();
  std::string TextOf(const platform::Handle<platform::Text>& text);
  bool Shown(const platform::Handle<platform::GameObject>& object);
};

}  // namespace hub::savedtest
