/*
 * Decides whether a mode is playable and starts it. SetUI compares the player's level counter with
 * the task and leaves the result in _task.isUnlocked, which Click_Action later trusts without
 * counting again, so SetUI has to run before a click can see fresh progress.
 */
#include "app/hub/yv_mode_button.h"

#include <fmt/format.h>

#include "app/navigation/yv_scene_manager.h"
#include "app/profile/tq_stats_data.h"
#include "app/ui_services/tq_toast_manager.h"
#include "platform/core/enum_name.h"
#include "platform/ui/text.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/saved/yv_back_resume.h"

namespace hub {

std::string YV_ModeButton::LockedText(const ModeButtonTask& task, int levelsDone) {
  // With 10 levels required and 4 done, the text asks for 6 more. SetUI uses it only while the
  // count is below the requirement, so the number stays above zero.
  return fmt::format("Complete {} {} levels to unlock", task.levelsToComplete - levelsDone,
                     platform::EnumName(task.taskMode));
}

void YV_ModeButton::SetUI() {
  if (YV_AssetsManager::Instance()->GetLevel(_task.thisMode) == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  if (platform::GameObject* line = _line.Get()) line->SetActive(hasLine);
  platform::Text* name = _textName.Get();
  if (name != nullptr) name->SetText(platform::EnumName(_task.thisMode));

  // The counter belongs to taskMode, the mode that must be played, not to thisMode, which the
  // button starts.
  const int count = TQ_StatsData::LevelOnDifficulty(_task.taskMode);
  // This only ever raises the flag: a task already marked unlocked stays so whatever the count,
  // and a requirement of 0 is met at once.
  if (!_task.isUnlocked && count >= _task.levelsToComplete) _task.isUnlocked = true;

  platform::Text* desc = _textDesc.Get();
  const bool locked = !_task.isUnlocked;
  if (platform::GameObject* lock = _lock.Get()) lock->SetActive(locked);
  if (desc != nullptr) desc->gameObject().SetActive(locked);
  if (name != nullptr) name->SetColor(locked ? _lockedColor : _activeColor);
  if (desc != nullptr) desc->SetText(locked ? LockedText(_task, count) : kUnlockedText);
}

void YV_ModeButton::Click_Action() {
  if (!_task.isUnlocked) {
    if (TQ_ToastManager* toasts = TQ_ToastManager::instance.Get()) {
      toasts->ShowToast(kLockedToast, TOAST_COLOR::BLACK);
    }
    return;
  }
  YV_SceneManager* navigator = YV_SceneManager::Instance();
  // A request the navigator would drop must not throw the saved game away.
  if (navigator->IsBusy()) return;
  // The old save is dropped and the difficulty stored before the load, so the Game scene finds
  // both settled.
  YV_BackResume::ClearSavedGame();
  TQ_StatsData::SetDifficultySelected(static_cast<int>(_task.thisMode));
  navigator->LoadCoreScene(CoreScene::Game);
}

}  // namespace hub
