// The saved game "SUDOKU_ACTIVE_GAME" as the hub's Continue reads it: the game scene is built
// with the resume flag raised, the board start checks the save and lays it on the board (or,
// when it cannot be played, clears it and starts the level afresh), and the game is saved again
// as leaving it would.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "sdk/core/core.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/saved/saved_game_check.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/scenes/sudoku_game_scene.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "tests/fuzz/support/fuzz_run.h"

namespace {

using hub::SudokuGameSaveData;
using hub::YV_BackResume;

// The save as the keeper judges it: none when it cannot be continued.
std::optional<SudokuGameSaveData> Playable(const std::string& text) {
  std::optional<SudokuGameSaveData> save = platform::json::FromJson<SudokuGameSaveData>(text);
  if (!save || hub::SavedGameProblem(*save)) return std::nullopt;
  return save;
}

void CheckBoardHolds(const SudokuGameSaveData& save) {
  const hub::YV_MainGrid* grid = hub::YV_MainGrid::instance.Get();
  kvfuzz::Check(grid != nullptr && grid->_gridItems.size() == SudokuGameSaveData::kCells,
                "the board has no 81 cells");
  for (const hub::YV_ItemSubGrid* cell : grid->_gridItems) {
    const auto index = static_cast<std::size_t>(cell->GlobalRow * 9 + cell->GlobalCol);
    const hub::SudokuCellSaveData& saved = save.cells[index];
    kvfuzz::Check(cell->Value() == saved.value, "a restored cell holds another digit");
    kvfuzz::Check(
        cell->isPrefilled == saved.isPrefilled && cell->isPostFilled == saved.isPostFilled,
        "a restored cell lost its lock");
  }
}

// What a later Continue would read: always a save that can be played.
void CheckSavedAgain() {
  if (!platform::PlayerPrefs::HasKey(YV_BackResume::SAVE_KEY)) return;
  const std::string saved = platform::PlayerPrefs::GetString(YV_BackResume::SAVE_KEY);
  const std::optional<SudokuGameSaveData> again = Playable(saved);
  kvfuzz::Check(again.has_value(), "the game saved a game it cannot continue");
  kvfuzz::Check(platform::json::ToJson(*again) == saved, "a saved game does not round-trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(kvfuzz::AsText(data, size));
  {
    kvfuzz::FuzzRun run({.ui = true});
    hub::TQ_StatsData::ResetSessionState();
    platform::PlayerPrefs::SetString(YV_BackResume::SAVE_KEY, text);
    auto* keeper = platform::CreateGameObject("Keeper")->AddComponent<YV_BackResume>();
    keeper->isResuming = true;
    hub::BuildSudokuGameScene();
    const std::optional<SudokuGameSaveData> playable = Playable(text);
    run.Step();

    if (playable) {
      CheckBoardHolds(*playable);
    } else {
      // Cleared from the slot, but kept aside byte for byte (the run's clock stood at its start
      // when the board read it).
      kvfuzz::Check(!platform::PlayerPrefs::HasKey(YV_BackResume::SAVE_KEY) ||
                        platform::PlayerPrefs::GetString(YV_BackResume::SAVE_KEY) != text,
                    "a save that cannot be continued was kept as the saved game");
      kvfuzz::Check(platform::PlayerPrefs::GetString(std::string(YV_BackResume::SAVE_KEY) +
                                                     ".corrupt-20260101T120000Z") == text,
                    "a save that cannot be continued was not kept aside as it was");
    }
    run.Step();
    keeper->SaveGame();
    CheckSavedAgain();
  }
  hub::TQ_StatsData::ResetSessionState();
  PlovanSDK::Core::Reset();
  return 0;
}
