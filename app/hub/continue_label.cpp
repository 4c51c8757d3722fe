#include "app/hub/continue_label.h"

#include <fmt/format.h>

#include "platform/core/enum_name.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {

std::string ContinueLabel(float elapsedSeconds, Difficulty difficulty) {
  return fmt::format("{} - {}", StatsManager::FormatTime(elapsedSeconds),
                     platform::EnumName(difficulty));
}

std::optional<std::string> SavedGameContinueLabel() {
  const YV_BackResume* keeper = YV_BackResume::instance.Get();
  if (keeper == nullptr) return std::nullopt;
  // A save that cannot be played reads as none (the keeper logs and clears it).
  const std::optional<SudokuGameSaveData> save = keeper->GetSaveData();
  if (!save) return std::nullopt;
  return ContinueLabel(save->elapsedTime, static_cast<Difficulty>(save->difficulty));
}

}  // namespace hub
