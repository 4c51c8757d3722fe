/*
 * Sets up the game scene's board and plays out what follows from a placement. Start collects the
 * cells, takes the saved or the catalogue level, restores it or lays it out, then selects a cell.
 * Rule questions pass to board_, which holds the same cell pointers as _gridItems, and the
 * wrappers convert between base and widget lists. After a placement, CheckCompletions starts
 * animations whose callbacks ask the game controller for the end check.
 */
#include "sudoku/board/yv_main_grid.h"

#include <fmt/format.h>

#include "app/profile/tq_stats_data.h"
#include "platform/core/enum_name.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/rect_transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/game/game_feedback.h"
#include "sudoku/game/yv_game_manager.h"
#include "sudoku/game/yv_game_overs.h"
#include "sudoku/game/yv_sub_bar.h"
#include "sudoku/saved/saved_game_check.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/score/yv_score_manager.h"
#include "sudoku/stats/stats_manager.h"
#include "sudoku/tutorial/yv_tutorial_manager.h"
#include "sudoku/widgets/yv_grid_progress.h"
#include "sudoku/widgets/yv_item_slot_picker.h"
#include "sudoku/widgets/yv_item_sub_grid.h"
#include "sudoku/widgets/yv_slot_picker.h"

namespace hub {
namespace {

platform::RectTransform* BackgroundRect(const YV_ItemSubGrid* cell) {
  platform::Image* background = cell->_background.Get();
  if (background == nullptr) return nullptr;
  return &background->gameObject().transformAs<platform::RectTransform>();
}

// nullopt marks a group that was not completed. A cell without a background still adds a nullptr,
// so nine cells give nine entries in cell order.
YV_ScoreManager::Group GroupRects(const SudokuBoard::CellList& cells) {
  if (cells.empty()) return std::nullopt;
  std::vector<platform::RectTransform*> rects;
  for (const YV_ItemSubGrid* cell : CellsAs<YV_ItemSubGrid>(cells)) {
    rects.push_back(BackgroundRect(cell));
  }
  return rects;
}

SudokuBoard::CellList Untyped(const YV_MainGrid::CellList& cells) {
  return SudokuBoard::CellList(cells.begin(), cells.end());
}

}  // namespace

void YV_MainGrid::Start() {
  // Done before LoadGame, so the reset cannot wipe out anything a resumed game brings back.
  if (YV_ScoreManager* score = YV_ScoreManager::instance.Get()) score->ResetScore();
  // The cells must be on board_ before givens are laid out or the first empty cell is sought.
  BuildGrid();
  // A resume request is for this board start only, whether or not it finds a level.
  YV_BackResume* keeper = YV_BackResume::instance.Get();
  const bool resuming = keeper != nullptr && keeper->isResuming;
  if (keeper != nullptr) keeper->isResuming = false;
  std::optional<SudokuGameSaveData> saved;
  if (resuming) {
    saved = keeper->GetSaveData();
    if (!saved) {
      platform::Log::Warning("There is no saved game to continue; the level starts afresh");
    }
  }
  TakeLevel(saved);

  bool restored = false;
  if (HasLevel()) {
    // saved is filled only when keeper is not null, so keeper needs no check here. When LoadGame
    // returns false, the same level starts from its givens in a new session.
    if (saved && keeper->LoadGame(*saved)) {
      restored = true;
      StatsManager::Instance()->ResumeSession();
    } else {
      board_.LayOutGivens(*_levelSelected);
      StatsManager::Instance()->StartSession();
    }
    for (YV_ItemSubGrid* cell : _gridItems)
      cell->RefreshLabels();
    if (YV_GridProgress* progress = _gridProgress.Get()) progress->SetProgress();
    // A starter game opens on the first cell to fill, which is nullptr when a restored board is
    // already full; other games open on the top left cell.
    YV_ItemSubGrid* first = _levelSelected->difficulty == Difficulty::Starter
                                ? static_cast<YV_ItemSubGrid*>(board_.FirstEmpty())
                                : TopLeftCell();
    if (first != nullptr) {
      if (YV_GameManager* controller = YV_GameManager::instance.Get())
        controller->SetSubGrid(first);
    }
    if (YV_SubBar* bar = YV_SubBar::instance.Get()) {
      if (platform::Text* text = bar->_text_Difficulty.Get()) {
        text->SetText(fmt::format(
            "{} #{}",
            platform::EnumName(static_cast<Difficulty>(TQ_StatsData::DifficultySelected())),
            _levelIndex));
      }
    }
  }
  // The counts are read when the delay ends, not now, so they include digits placed meanwhile.
  Invoke("RefreshPickerCounters", 0.5, [this] { RefreshPickerCounters(); });
  if (HasLevel()) {
    if (YV_TutorialManager* tutorial = YV_TutorialManager::instance.Get()) tutorial->StartCustom();
  }
  if (restored) {
    // A game saved after its last digit or its last mistake ends now, once the controller has
    // started, rather than waiting for a move that can no longer come.
    if (YV_GameManager* controller = YV_GameManager::instance.Get()) {
      controller->Invoke("CheckGameOver", 0, [controller] { controller->CheckGameOver(); });
    }
  }
}

void YV_MainGrid::TakeLevel(const std::optional<SudokuGameSaveData>& saved) {
  // Cleared first, so a path that finds nothing leaves HasLevel false and the index at -1.
  _levelSelected.reset();
  _levelIndex = -1;
  if (saved) {
    // The saved puzzle, whatever difficulty and counter are selected now: its hints and its
    // win belong to it. The counter itself is not written (each write counts a won level).
    TQ_StatsData::SetDifficultySelected(saved->difficulty);
    int index = -1;
    // index is used only when a level is found. With no match the function still returns below, so
    // the catalogue's current level does not stand in for the saved one.
    if (const SudokuLevelData* level = SavedGameLevel(*saved, index)) {
      _levelSelected = *level;
      _levelIndex = index;
    }
    return;
  }
  if (const YV_AssetsManager* catalogue = YV_AssetsManager::instance.Get()) {
    if (const SudokuLevelData* level = catalogue->GetLevel()) {
      // A copy, so refilling the catalogue's lists does not change the game in play.
      _levelSelected = *level;
      _levelIndex = TQ_StatsData::LevelOn();
    }
  }
}

// Positions count every child, not just cells: child 13 gets row 13 / 9 = 1 and column 13 % 9 = 4.
// A child without the cell component placed among the cells would leave a gap and push later cells
// along.
void YV_MainGrid::BuildGrid() {
  _gridItems.clear();
  int index = 0;
  for (platform::GameObject* child : gameObject().children()) {
    if (YV_ItemSubGrid* cell = child->GetComponent<YV_ItemSubGrid>()) {
      cell->GlobalRow = index / 9;
      cell->GlobalCol = index % 9;
      _gridItems.push_back(cell);
    }
    ++index;
  }
  board_.SetCells(Untyped(_gridItems));
}

YV_ItemSubGrid* YV_MainGrid::TopLeftCell() const {
  for (YV_ItemSubGrid* cell : _gridItems) {
    if (cell->GlobalRow == 0 && cell->GlobalCol == 0) return cell;
  }
  return nullptr;
}

// The downcast here and in the methods below holds because BuildGrid fills board_ with
// YV_ItemSubGrid cells alone; setting plain cells through board() would break it.
YV_MainGrid::CellList YV_MainGrid::GetRow(int row) const {
  return CellsAs<YV_ItemSubGrid>(board_.GetRow(row));
}

YV_MainGrid::CellList YV_MainGrid::GetColumn(int col) const {
  return CellsAs<YV_ItemSubGrid>(board_.GetColumn(col));
}

YV_MainGrid::CellList YV_MainGrid::GetBox(int boxRow, int boxCol) const {
  return CellsAs<YV_ItemSubGrid>(board_.GetBox(boxRow, boxCol));
}

bool YV_MainGrid::IsValidPlacement(const YV_ItemSubGrid& cell, int value,
                                   CellList& conflicts) const {
  SudokuBoard::CellList found;
  const bool valid = board_.IsValidPlacement(cell, value, found);
  conflicts = CellsAs<YV_ItemSubGrid>(found);
  return valid;
}

bool YV_MainGrid::IsGroupComplete(const CellList& cells) {
  return SudokuBoard::IsGroupComplete(Untyped(cells));
}

// The new digit must already be in the cell, since CompletedGroups reads the board as it stands. A
// digit that fills a row and a box starts two sequences, each with its own end check. The last
// digit on the board completes three groups, so filling the board leads to an end check.
void YV_MainGrid::CheckCompletions(YV_ItemSubGrid* cell) {
  if (cell == nullptr || !HasLevel()) return;
  const SudokuBoard::Completions done = board_.CompletedGroups(*cell);
  if (!done.row.empty()) {
    PlayCompletionAnimation(CellsAs<YV_ItemSubGrid>(done.row));
    PlayGameSound(CLIP_NAME::RowComplete);
  }
  if (!done.column.empty()) {
    PlayCompletionAnimation(CellsAs<YV_ItemSubGrid>(done.column));
    PlayGameSound(CLIP_NAME::ColumnComplete);
  }
  if (!done.box.empty()) {
    PlayCompletionAnimation(CellsAs<YV_ItemSubGrid>(done.box));
    PlayGameSound(CLIP_NAME::BlockComplete);
  }
  CellList blocked;
  // Applies to levels not marked as having a unique solution, where valid digits can still leave a
  // cell that no digit fits. The return skips scoring, so the placement that blocks the board
  // registers no score here.
  if (!_levelSelected->hasUniqueSolution && IsExpertGameOver(blocked)) {
    TriggerExpertGameOver(blocked);
    return;
  }
  if (YV_ScoreManager* score = YV_ScoreManager::instance.Get()) {
    score->RegisterCorrectPlacement(BackgroundRect(cell), GroupRects(done.row),
                                    GroupRects(done.column), GroupRects(done.box));
  }
}

bool YV_MainGrid::IsDeadEnd(CellList& deadCells) const {
  SudokuBoard::CellList found;
  const bool dead = board_.IsDeadEnd(found);
  deadCells = CellsAs<YV_ItemSubGrid>(found);
  return dead;
}

bool YV_MainGrid::IsExpertGameOver(CellList& blockedCells) const {
  return IsDeadEnd(blockedCells);
}

void YV_MainGrid::TriggerExpertGameOver(const CellList& blockedCells) {
  // Keeps a finished game from being lost a second time, with another panel and another
  // EndSession.
  if (TQ_StatsData::_isGameOver) return;
  for (YV_ItemSubGrid* cell : blockedCells)
    cell->FlashRed();
  if (YV_GameOvers* panels = YV_GameOvers::instance.Get()) {
    panels->ShowLost("No valid moves remain", "This Expert puzzle can no longer be completed.");
  }
  StatsManager::Instance()->EndSession(false);
}

void YV_MainGrid::ResetHighlights() {
  board_.ResetHighlights();
}
void YV_MainGrid::HighlightSameNumber(int value) {
  board_.HighlightSameNumber(value);
}
void YV_MainGrid::HightlightAreas(YV_ItemSubGrid* sourceCell) {
  if (sourceCell != nullptr) board_.HightlightAreas(*sourceCell);
}
void YV_MainGrid::ClearSameNumberHighlights() {
  board_.ClearSameNumberHighlights();
}

void YV_MainGrid::ClearNotesForValue(YV_ItemSubGrid* sourceCell, int value) {
  if (sourceCell != nullptr) board_.ClearNotesForValue(*sourceCell, value);
}

void YV_MainGrid::ClearNote(YV_ItemSubGrid* cell) {
  if (cell != nullptr) board_.ClearNote(*cell);
}

void YV_MainGrid::FindFirstEmpty() {
  SudokuCell* first = board_.FirstEmpty();
  if (first == nullptr) return;
  if (YV_GameManager* controller = YV_GameManager::instance.Get()) {
    controller->SetSubGrid(static_cast<YV_ItemSubGrid*>(first));
  }
}

void YV_MainGrid::RefreshPickerCounters() {
  YV_SlotPicker* row = YV_SlotPicker::instance.Get();
  if (row == nullptr) return;
  // 81 cells give an allowance of 9, so with seven locked 5s the button for 5 is told 9 and 7. A
  // button whose digit is outside 1 to 9 is told 0 placed.
  const int allowed = board_.DigitAllowance();
  const std::array<int, 10> placed = board_.LockedDigitCounts();
  for (const platform::Handle<YV_ItemSlotPicker>& handle : row->_items) {
    YV_ItemSlotPicker* button = handle.Get();
    if (button == nullptr) continue;
    const int digit = button->Digit();
    button->UpdateCounter(allowed,
                          digit >= 1 && digit <= 9 ? placed[static_cast<std::size_t>(digit)] : 0);
  }
}

std::vector<int> YV_MainGrid::GetCandidates(const YV_ItemSubGrid& cell) const {
  return board_.GetCandidates(cell);
}

YV_ItemSubGrid* YV_MainGrid::FindForcedCell(int& forcedValue) const {
  return static_cast<YV_ItemSubGrid*>(board_.FindForcedCell(forcedValue));
}

bool YV_MainGrid::ValidateRow(int row) const {
  return board_.ValidateRow(row);
}
bool YV_MainGrid::ValidateColumn(int col) const {
  return board_.ValidateColumn(col);
}
bool YV_MainGrid::ValidateBox(int boxRow, int boxCol) const {
  return board_.ValidateBox(boxRow, boxCol);
}
bool YV_MainGrid::ValidateWholeGrid() const {
  return board_.ValidateWholeGrid();
}

void YV_MainGrid::PlayDeadEndWarning(const CellList& deadCells) {
  if (deadCells.empty()) return;
  // Append starts a new step and Join runs alongside the current one, so the first cell opens each
  // step and the rest move with it: all grow, the board shakes, all shrink.
  platform::Sequence sequence = platform::Tweens::NewSequence();
  bool first = true;
  for (YV_ItemSubGrid* cell : deadCells) {
    platform::Tween grow =
        platform::DOScale(cell->transform(), 1.15f, 0.15f).SetEase(platform::Ease::OutBack);
    if (first) {
      sequence.Append(grow);
    } else {
      sequence.Join(grow);
    }
    first = false;
    if (platform::Tween flash = cell->FlashRed()) sequence.Join(flash);
  }
  sequence.Append(platform::DOShakeAnchorPos(transformAs<platform::RectTransform>(), 0.3f,
                                             platform::Vector2{10, 0}, 10, 90, true));
  first = true;
  for (YV_ItemSubGrid* cell : deadCells) {
    platform::Tween shrink = platform::DOScale(cell->transform(), 1.0f, 0.15f);
    if (first) {
      sequence.Append(shrink);
    } else {
      sequence.Join(shrink);
    }
    first = false;
  }
  sequence.SetLink(*this);
}

void YV_MainGrid::PlayCompletionAnimation(const CellList& cells) {
  // Cells without a label are left out of the scaling but still count towards the opening wait.
  std::vector<platform::Text*> digits;
  for (YV_ItemSubGrid* cell : cells) {
    if (platform::Text* label = cell->_text.Get()) digits.push_back(label);
  }
  platform::Sequence sequence = platform::Tweens::NewSequence();
  // For nine cells the wait is 9 x 0.05 = 0.45 s; growing and holding take 0.15 s each, so the end
  // check comes 0.75 s after the start.
  sequence.AppendInterval(kCompletionStepPerCell * static_cast<float>(cells.size()));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    platform::Tween grow = platform::DOScale(digits[i]->transform(), 1.15f, kCompletionScaleTime)
                               .SetEase(platform::Ease::OutBack);
    if (i == 0) {
      sequence.Append(grow);
    } else {
      sequence.Join(grow);
    }
  }
  // Takes the place of the grow step, so the end check comes at the same time when no cell has a
  // label.
  if (digits.empty()) sequence.AppendInterval(kCompletionScaleTime);
  sequence.AppendInterval(kCompletionHold);
  sequence.AppendCallback([] {
    if (YV_GameManager* controller = YV_GameManager::instance.Get()) controller->CheckGameOver();
  });
  for (platform::Text* digit : digits) {
    // Joined rather than appended, so the digits shrink from the moment of the end check and all
    // together.
    sequence.Join(platform::DOScale(digit->transform(), 1.0f, kCompletionScaleTime)
                      .SetEase(platform::Ease::InOutQuad));
  }
  sequence.SetLink(*this);
}

}  // namespace hub
