#include "app/hub/continue_label.h"

#include <fmt/format.h>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "platform/json/record.h"
#include "platform/prefs/player_prefs.h"
#include "sudoku/saved/yv_back_resume.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {
namespace {

// What the label needs of the saved game record.
struct SavedGameHeader {
  int difficulty = -1;
  float elapsedTime = 0;
  KV_FIELDS(difficulty, elapsedTime)
};

std::optional<SavedGameHeader> ReadSavedGameHeader() {
  const std::string text =
      platform::PlayerPrefs::GetString(std::string(YV_BackResume::SAVE_KEY), "");
  return platform::json::FromJson<SavedGameHeader>(text);
}

bool IsKnownDifficulty(int value) {
  return platform::EnumName(static_cast<Difficulty>(value)) != std::to_string(value);
}

}  // namespace

std::string ContinueLabel(float elapsedSeconds, Difficulty difficulty) {
  return fmt::format("{} - {}", StatsManager::FormatTime(elapsedSeconds),
                     platform::EnumName(difficulty));
}

std::optional<std::string> SavedGameContinueLabel() {
  const YV_BackResume* keeper = YV_BackResume::instance.Get();
  if (keeper == nullptr || !keeper->CheckLoadGame()) return std::nullopt;
  const std::optional<SavedGameHeader> save = ReadSavedGameHeader();
  if (!save || !IsKnownDifficulty(save->difficulty)) {
    platform::Log::Warning("The saved game cannot be read: the continue button stays hidden");
    return std::nullopt;
  }
  return ContinueLabel(save->elapsedTime, static_cast<Difficulty>(save->difficulty));
}

}  // namespace hub
