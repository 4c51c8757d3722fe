/*
 * Decides whether a saved game can be continued and finds the level it belongs to.
 * SavedGameProblem checks the save's own data first, then its difficulty and level, and returns
 * the first problem as text or nullopt. SavedGameLevel does the level lookup for it, and
 * ParseDateKey separately turns a date text into a DateTime.
 */
#include "sudoku/saved/saved_game_check.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "app/profile/tq_stats_data.h"
#include "platform/core/enum_name.h"
#include "sudoku/board/yv_assets_manager.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {
namespace {

const std::vector<SudokuLevelData>* LevelList(int difficulty) {
  if (const YV_AssetsManager* catalogue = YV_AssetsManager::instance.Get()) {
    return catalogue->ListFor(difficulty);
  }
  return YV_AssetsManager::PackagedListFor(difficulty);
}

// A save without a level index falls back on the level that the stats hold for its difficulty.
int SavedIndex(const SudokuGameSaveData& save) {
  if (save.levelIndex) return *save.levelIndex;
  return TQ_StatsData::LevelOnDifficulty(static_cast<Difficulty>(save.difficulty));
}

bool IsDigit(int value) {
  return value >= 0 && value <= 9;
}

bool ReadNumber(std::string_view text, int& out) {
  // from_chars stops quietly at the first character that does not fit, so "1x" would read as 1
  // without the test against end.
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

}  // namespace

const SudokuLevelData* SavedGameLevel(const SudokuGameSaveData& save, int& index) {
  // Set before any check, so the caller can name the index even when the result is nullptr. A
  // returned pointer refers to an element of the list, not to a copy.
  index = SavedIndex(save);
  const std::vector<SudokuLevelData>* list = LevelList(save.difficulty);
  if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  const SudokuLevelData& level = (*list)[static_cast<std::size_t>(index)];
  return YV_AssetsManager::IsPlayable(level) ? &level : nullptr;
}

std::optional<std::string> SavedGameProblem(const SudokuGameSaveData& save) {
  if (!save.isActiveGame) return "it is not an active game";
  if (save.cells.empty()) return "it has no cells";
  if (save.cells.size() != SudokuGameSaveData::kCells) {
    return fmt::format("it has {} cells, not {}", save.cells.size(), SudokuGameSaveData::kCells);
  }
  for (std::size_t i = 0; i < save.cells.size(); ++i) {
    const SudokuCellSaveData& cell = save.cells[i];
    if (!IsDigit(cell.value) || !IsDigit(cell.hintValue)) {
      return fmt::format("cell {} holds a digit outside 0-9", i);
    }
  }
  const std::string difficulty = platform::EnumName(static_cast<Difficulty>(save.difficulty));
  // SavedGameLevel returns nullptr for a missing list too; testing it first gives that case its
  // own message.
  if (LevelList(save.difficulty) == nullptr) {
    return fmt::format("its difficulty {} has no levels", difficulty);
  }
  int index = 0;
  if (SavedGameLevel(save, index) == nullptr) {
    return fmt::format("its level {} #{} is beyond its list", difficulty, index);
  }
  return std::nullopt;
}

std::optional<platform::DateTime> ParseDateKey(std::string_view text) {
  // The length test comes first, which keeps the two index reads and the substr calls below within
  // the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int year = 0;
  int month = 0;
  int day = 0;
  if (!ReadNumber(text.substr(0, 4), year) || !ReadNumber(text.substr(5, 2), month) ||
      !ReadNumber(text.substr(8, 2), day)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth is called with it.
  if (month < 1 || month > 12 || day < 1 || day > platform::DaysInMonth(year, month)) {
    return std::nullopt;
  }
  // The 64-bit type matters: 20,000 days make 1,728,000,000,000 milliseconds, far beyond 32 bits.
  constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
  return platform::WallClock::FromUnixMilliseconds(platform::DaysFromCivil(year, month, day) *
                                                   kMillisecondsPerDay);
}

}  // namespace hub
