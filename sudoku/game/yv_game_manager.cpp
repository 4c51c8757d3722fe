/*
 * Turns taps into changes on the board and decides when the game ends. SetSubGrid keeps the chosen
 * cell, and SetPicker then notes a digit on it or hands over to PlaceValue, which asks the grid
 * whether the digit fits. An accepted digit goes onto undoStack and into the cell, a rejected one
 * counts as a mistake, and both schedule CheckGameOver. The boosters work on the same selection or
 * stack and lower their own profile count. The shared _isGameOver mark, cleared in Awake, shuts
 * off input once an end panel has set it.
 */
#include "sudoku/game/yv_game_manager.h"

#include <fmt/format.h>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sdk/analytics/analytics_module.h"
#include "sdk/core/core.h"
#include "services/ads/ads_wrapper.h"
#include "sudoku/board/yv_main_grid.h"
#include "sudoku/game/game_feedback.h"
#include "sudoku/game/settings_read.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/widgets/yv_grid_progress.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_notes_grid.h"

namespace hub {
namespace {

void ShowImage(const platform::Handle<platform::Image>& image, bool shown) {
  if (platform::Image* found = image.Get()) found->gameObject().SetActive(shown);
}

void RefreshProgress(YV_MainGrid& grid) {
  if (YV_GridProgress* progress = grid._gridProgress.Get()) progress->SetProgress();
}

}  // namespace

YV_MainGrid* YV_GameManager::Grid() {
  return YV_MainGrid::instance.Get();
}

void YV_GameManager::Awake() {
  InstanceOF<YV_GameManager>::Awake();
  TQ_StatsData::_isGameOver = false;
}

void YV_GameManager::Start() {
  UpdateMistakesText();
  PlayGameSound(CLIP_NAME::GameStart);
  if (TQ_StatsData::DifficultySelected() != static_cast<int>(Difficulty::Starter)) {
    Ads_Wrapper::ShowInterstitial();
  }
  PlovanSDK::Core::Analytics().Log(PlovanSDK::AnalyticsModule::Events::LevelStart,
                                   TQ_StatsData::LevelWon(), 0);
}

void YV_GameManager::OnApplicationQuit() {
  RunPendingEndCheck();
}

// Methods that pass this test go on to use Grid() without a null check, so the grid test here must
// stay.
bool YV_GameManager::AcceptsInput() const {
  const YV_MainGrid* grid = Grid();
  return grid != nullptr && grid->HasLevel() && !TQ_StatsData::_isGameOver;
}

void YV_GameManager::UpdateMistakesText() {
  if (YV_SubBar* bar = YV_SubBar::instance.Get()) {
    if (platform::Text* text = bar->_text_Mistakes.Get()) {
      text->SetText(fmt::format("{}/{}", mistakeCount, MAX_MISTAKES));
    }
  }
}

void YV_GameManager::SetSubGrid(YV_ItemSubGrid* cell) {
  if (!AcceptsInput()) return;
  YV_MainGrid* grid = Grid();
  grid->ResetHighlights();
  // A null cell clears the highlights but leaves the earlier selection in force for the next
  // digit.
  if (cell == nullptr) return;
  selected_SubgridItem = cell;
  cell->ShowSelected(true);
  if (SettingOn(YV_SettingsKey::highlight_identical_numbers)) {
    grid->HighlightSameNumber(cell->Value());
  }
  if (SettingOn(YV_SettingsKey::hightlight_areas)) grid->HightlightAreas(cell);
}

void YV_GameManager::SetPicker(YV_ItemSlotPicker* button) {
  if (!AcceptsInput()) return;
  YV_ItemSubGrid* cell = selected_SubgridItem.Get();
  if (button == nullptr || cell == nullptr) {
    ShowGameToast("Select a cell first!");
    return;
  }
  selected_PickerItem = button;
  // A cell with a hint skips this branch, so its digit is placed even in notes mode.
  if (isNotes && !cell->_hasHint) {
    // A note goes only on an open cell: a digit already stands on a locked one.
    if (cell->IsLocked()) {
      selected_PickerItem.Reset();
      ShowGameToast("Cell is Locked!");
      return;
    }
    YV_MainGrid::CellList conflicts;
    if (Grid()->IsValidPlacement(*cell, button->Digit(), conflicts)) {
      // Notes are indexed from 0: digit 7 shows note 6.
      if (cell->_notesGrid != nullptr) cell->_notesGrid->Show(button->Digit() - 1);
      StatsManager::Instance()->RegisterNote();
    } else {
      for (YV_ItemSubGrid* peer : conflicts)
        peer->FlashRed();
    }
    return;
  }
  Grid()->ResetHighlights();
  PlaceValue();
}

void YV_GameManager::PlaceValue() {
  YV_MainGrid* grid = Grid();
  YV_ItemSubGrid* cell = selected_SubgridItem.Get();
  YV_ItemSlotPicker* button = selected_PickerItem.Get();
  if (grid == nullptr || cell == nullptr || button == nullptr) return;
  if (cell->IsLocked()) {
    selected_PickerItem.Reset();
    ShowGameToast("Cell is Locked!");
    return;
  }
  const int digit = button->Digit();
  StatsManager::Instance()->RegisterMove();
  YV_MainGrid::CellList dead;
  // Tested before the digit goes in, so the result describes the board as the player found it. On
  // Expert the flag stays false and the toast below is not shown.
  const bool deadEnd = grid->IsDeadEnd(dead) &&
                       TQ_StatsData::DifficultySelected() != static_cast<int>(Difficulty::Expert);

  YV_MainGrid::CellList conflicts;
  if (grid->IsValidPlacement(*cell, digit, conflicts)) {
    // Recorded before the cell's ID is replaced, while Value() still gives the old digit. Placing
    // 7 on an empty cell stores 0 and 7, and undo hands the 0 to FreeCell.
    undoStack.push_back({cell, cell->Value(), digit});
    cell->ID = PickerItemFor(digit);
    cell->RefreshLabels();
    if (platform::Text* label = cell->_text.Get()) {
      // Two yoyo loops of 0.12 s take the label up to 1.15 and back, 0.24 s in all.
      platform::DOScale(label->transform(), 1.15f, 0.12f)
          .SetLoops(2, platform::LoopType::Yoyo)
          .SetLink(*label);
    }
    cell->ShowCorrect();
    grid->ClearSameNumberHighlights();
    grid->HighlightSameNumber(digit);
    grid->CheckCompletions(cell);
    RefreshProgress(*grid);
    if (SettingOn(YV_SettingsKey::auto_remove_notes)) grid->ClearNotesForValue(cell, digit);
    grid->ClearNote(cell);
    StatsManager::Instance()->RegisterCorrectMove();
    PlayGameSound(CLIP_NAME::Valid);
    // This comes last because it moves the selection on to another cell; the steps above work on
    // the cell just played.
    grid->FindFirstEmpty();
  } else {
    // A rejected digit is not written to the cell or pushed on undoStack, so undo steps back
    // through accepted moves and leaves mistakeCount as it is.
    cell->ShowConflict();
    for (YV_ItemSubGrid* peer : conflicts)
      peer->ShowConflict();
    RegisterMistake();
    if (deadEnd) ShowGameToast("Dead End, Only Undo Possible!");
    PlayGameSound(CLIP_NAME::Invalid);
  }
  selected_PickerItem.Reset();
  // Both outcomes need the check, since one can fill the board and the other can reach the mistake
  // limit. Input stays open during the delay, so further digits may be played before it runs.
  Invoke("CheckGameOver", kEndCheckDelay, [this] { CheckGameOver(); });
}

void YV_GameManager::RegisterMistake() {
  ++mistakeCount;
  UpdateMistakesText();
  StatsManager::Instance()->RegisterMistake();
  if (YV_ScoreManager* score = YV_ScoreManager::instance.Get()) score->RegisterMistake(nullptr);
}

// Shared by undo, which passes the previous digit, and the eraser, which passes 0. Clearing
// isPostFilled is what makes a later eraser tap report the cell as empty.
void YV_GameManager::FreeCell(YV_ItemSubGrid& cell, int value) {
  cell.ID = PickerItemFor(value);
  cell.isPostFilled = false;
  // The hint belonged to the digit that stood here.
  cell._hasHint = false;
  cell._hintValue = 0;
  cell.RefreshLabels();
}

void YV_GameManager::Click_Undo() {
  if (!AcceptsInput() || undoStack.empty()) return;
  const MoveRecord last = undoStack.back();
  undoStack.pop_back();
  if (YV_ItemSubGrid* cell = last.cell.Get()) FreeCell(*cell, last.previousValue);
  StatsManager::Instance()->RegisterUndo();
  PlayGameSound(CLIP_NAME::Undo);
  YV_MainGrid* grid = Grid();
  grid->RefreshPickerCounters();
  RefreshProgress(*grid);
  // The booster is spent here, past the early return, so a tap with nothing to undo costs nothing.
  TQ_StatsData::SetBooster_Undo(TQ_StatsData::Booster_Undo() - 1);
}

void YV_GameManager::Click_Eraser() {
  if (!AcceptsInput()) return;
  YV_ItemSubGrid* cell = selected_SubgridItem.Get();
  if (cell == nullptr) {
    ShowGameToast("Select a cell First!");
    return;
  }
  // The three refusals return before the count is lowered, so an eraser is spent just when a
  // player's digit is removed.
  if (cell->isPrefilled) {
    ShowGameToast("Cannot clear a prefilled cell");
    return;
  }
  if (!cell->isPostFilled) {
    ShowGameToast("Cell is empty");
    return;
  }
  FreeCell(*cell, 0);
  PlayGameSound(CLIP_NAME::Eraser);
  YV_MainGrid* grid = Grid();
  grid->RefreshPickerCounters();
  RefreshProgress(*grid);
  TQ_StatsData::SetBooster_Eraser(TQ_StatsData::Booster_Eraser() - 1);
}

void YV_GameManager::Click_Hints() {
  if (!AcceptsInput()) return;
  YV_ItemSubGrid* cell = selected_SubgridItem.Get();
  if (cell == nullptr) {
    ShowGameToast("Select a cell first");
    return;
  }
  // Returning here keeps the booster when the cell already has a hint or is locked.
  if (cell->_hasHint || cell->IsLocked()) return;
  // Leaving notes mode means the next digit is placed, whichever open cell is selected by then.
  if (isNotes) {
    isNotes = false;
    ShowImage(_notesCheck, false);
  }
  ShowImage(_hintsCheck, false);
  cell->SetHint();
  if (cell->_notesGrid != nullptr) cell->_notesGrid->Hide();
  StatsManager::Instance()->RegisterHint();
  if (YV_ScoreManager* score = YV_ScoreManager::instance.Get()) score->RegisterHint(nullptr);
  PlayGameSound(CLIP_NAME::Hint);
  TQ_StatsData::SetBooster_Hint(TQ_StatsData::Booster_Hint() - 1);
}

void YV_GameManager::Click_Notes() {
  if (!AcceptsInput()) return;
  isNotes = !isNotes;
  ShowImage(_notesCheck, isNotes);
  PlayGameSound(CLIP_NAME::Notes);
}

void YV_GameManager::Click_Back() {
  YV_BackResume* keeper = YV_BackResume::instance.Get();
  // Without the keeper the tap does nothing at all, so the scene is not left with the game
  // unsaved.
  if (keeper == nullptr) return;
  const YV_MainGrid* grid = Grid();
  if (grid != nullptr && grid->HasLevel()) {
    // The check runs before the save, so a board filled less than 2 s ago is settled as a win
    // first.
    RunPendingEndCheck();
    keeper->SaveGame();
  }
  StatsManager::Instance()->PauseSession();
  if (YV_SceneManager* navigator = YV_SceneManager::instance.Get()) {
    navigator->LoadCoreScene(CoreScene::MainMenu);
  }
}

void YV_GameManager::RunPendingEndCheck() {
  // The name must match the one PlaceValue gives to Invoke, or the delayed check would stay
  // scheduled.
  CancelInvoke("CheckGameOver");
  CheckGameOver();
}

void YV_GameManager::CheckGameOver() {
  if (TQ_StatsData::_isGameOver) return;
  YV_MainGrid* grid = Grid();
  if (grid == nullptr || !grid->HasLevel()) return;
  // The full board is tested before the mistakes, so a player who fills it with three mistakes
  // still wins.
  if (grid->board().IsFull()) {
    YV_GameOvers* panels = YV_GameOvers::instance.Get();
    if (panels != nullptr) panels->ShowWon();
    StatsManager::Instance()->EndSession(true);
    // The panel's rows show the totals with the game just won counted.
    if (panels != nullptr) panels->RefreshWonRows();
    return;
  }
  if (mistakeCount < MAX_MISTAKES) return;
  // Mistakes are counted whatever this setting says. If it is switched on with three already made,
  // the next check ends the game.
  if (!SettingOn(YV_SettingsKey::mistake_limit)) return;
  // The share left is taken from the rounded figure: 62.4 filled rounds to 62 and the panel says
  // 38% left.
  const int filled = platform::Mathf::RoundToInt(grid->board().GetDiscoveredPercent());
  if (YV_GameOvers* panels = YV_GameOvers::instance.Get()) {
    panels->ShowLost("GameOver", fmt::format("Only {}% left to solve!", 100 - filled));
  }
  StatsManager::Instance()->EndSession(false);
}

// Drops the digit button; the selected cell stays selected.
void YV_GameManager::ClearSelection() {
  selected_PickerItem.Reset();
}

// Only points at the last move: the stack and the undo count stay as they are.
void YV_GameManager::SuggestUndo() {
  if (undoStack.empty()) return;
  if (YV_ItemSubGrid* cell = undoStack.back().cell.Get()) cell->PulseWarning();
  ShowGameToast("Tip: Undo last move to continue!");
}

}  // namespace hub
