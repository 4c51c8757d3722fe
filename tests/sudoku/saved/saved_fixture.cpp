/*
 * Gives the saved-game tests their shared steps: leave a game, continue it, and read or write the
 * stored save as text or JSON. Stored text and the resuming component use the same preferences
 * key, so a test can plant a save and then continue from it. The board can also be read back as
 * save records, to compare what was stored with what is on screen.
 */
#include "tests/sudoku/saved/saved_fixture.h"

#include "app/navigation/yv_scene_manager.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_notes_grid.h"

namespace hub::savedtest {

// A running game is left first, so the Game scene is built afresh. The resume flag has to be set
// before the load, since the scene starts as part of it.
void SavedGameTest::Continue() {
  if (ActiveScene() == "Game") LeaveWithoutSaving();
  YV_BackResume::instance->isResuming = true;
  YV_SceneManager::instance->LoadCoreScene(CoreScene::Game);
  Settle();
  ASSERT_EQ(ActiveScene(), "Game");
}

void SavedGameTest::LeaveWithoutSaving() {
  YV_SceneManager::instance->LoadCoreScene(CoreScene::MainMenu);
  Settle();
  // A failed assertion here returns only from this helper, and the calling test goes on.
  ASSERT_EQ(ActiveScene(), "MainMenu");
}

void SavedGameTest::TapBack() {
  TapPath("GameCanvas/Frame/TopBar/BackButton");
  Settle();
  ASSERT_EQ(ActiveScene(), "MainMenu");
}

std::string StoredText() {
  return platform::PlayerPrefs::GetString(YV_BackResume::SAVE_KEY);
}

// Absent or malformed text becomes a default JSON value, so callers need no check for a failed
// parse.
platform::json::JsonValue StoredJson() {
  return platform::json::Parse(StoredText()).value_or(platform::json::JsonValue());
}

void Store(const std::string& text) {
  platform::PlayerPrefs::SetString(YV_BackResume::SAVE_KEY, text);
}

void Store(const platform::json::JsonValue& value) {
  Store(platform::json::Dump(value));
}

// Builds the save of an untouched level: each given is a prefilled cell and each 0 an open one, in
// the level's own order. An index outside the list throws.
SudokuGameSaveData FreshSave(Difficulty difficulty, int index) {
  const std::vector<SudokuLevelData>& list =
      *YV_AssetsManager::PackagedListFor(static_cast<int>(difficulty));
  const SudokuLevelData& level = list.at(static_cast<std::size_t>(index));
  SudokuGameSaveData save;
  save.difficulty = static_cast<int>(difficulty);
  for (int given : level.puzzleFlat) {
    SudokuCellSaveData cell;
    cell.value = given;
    cell.isPrefilled = given != 0;
    save.cells.push_back(cell);
  }
  save.isActiveGame = true;
  save.levelIndex = index;
  save.sessionCounters = SudokuSessionCounters{};
  return save;
}

platform::json::JsonValue FreshSaveJson(Difficulty difficulty, int index) {
  return platform::json::ToJsonValue(FreshSave(difficulty, index));
}

std::vector<SudokuCellSaveData> SavedGameTest::BoardCells() {
  std::vector<SudokuCellSaveData> cells;
  // Keeps the order of the grid's items, so the records can be compared with a save position by
  // position.
  for (const YV_ItemSubGrid* cell : Grid()._gridItems) {
    SudokuCellSaveData record;
    record.value = cell->Value();
    record.isPrefilled = cell->isPrefilled;
    record.isPostFilled = cell->isPostFilled;
    record.hasHint = cell->_hasHint;
    record.hintValue = cell->_hintValue;
    const auto notes = cell->NotesGrid()->GetNotesState();
    record.notes.assign(notes.begin(), notes.end());
    cells.push_back(record);
  }
  return cells;
}

std::string SavedGameTest::TextOf(const platform::Handle<platform::Text>& text) {
  return text ? text->text() : std::string("<missing>");
}

bool SavedGameTest::Shown(const platform::Handle<platform::GameObject>& object) {
  return object && object->activeInHierarchy();
}

}  // namespace hub::savedtest
