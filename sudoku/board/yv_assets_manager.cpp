/*
 * Turns packaged JSON assets into lists of Sudoku levels and hands out single levels by difficulty
 * and index. ReadList parses and checks an asset, PackagedList caches the result for the run, and
 * LoadPackagedLevels copies six of those lists into the object's own fields. GetLevel takes its
 * index from the player's counters and reads those fields through At, so they must be filled
 * first. Damaged entries stay in the lists as blanks and come out as nullptr.
 */
#include "sudoku/board/yv_assets_manager.h"

#include <map>
#include <optional>
#include <string>

#include "app/profile/tq_stats_data.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/json/record.h"

namespace hub {

std::vector<SudokuLevelData> YV_AssetsManager::ReadList(std::string_view path) {
  std::vector<SudokuLevelData> levels;
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Error(fmt::format("Sudoku levels: {} is missing", path));
    return levels;
  }
  const std::optional<platform::json::JsonValue> root = platform::json::Parse(*text);
  if (!root || !root->is_array()) {
    platform::Log::Error(fmt::format("Sudoku levels: {} is not a list of levels", path));
    return levels;
  }
  for (const platform::json::JsonValue& element : *root) {
    std::optional<SudokuLevelData> level = platform::json::FromJsonValue<SudokuLevelData>(element);
    if (!level || !YV_AssetsManager::IsPlayable(*level)) {
      // levels.size() is the index of this entry, because each earlier one, damaged or not, has
      // added exactly one element.
      platform::Log::Error(fmt::format("Sudoku levels: level {} of {} is damaged and is skipped",
                                       levels.size(), path));
      // Without this blank, damage at index 3 would move level 4 to index 3 and shift all that
      // follow. Both boards are emptied so that the size test in IsPlayable rejects it.
      SudokuLevelData unplayable;
      unplayable.puzzleFlat.clear();
      unplayable.solutionFlat.clear();
      levels.push_back(std::move(unplayable));
      continue;
    }
    levels.push_back(std::move(*level));
  }
  return levels;
}

bool YV_AssetsManager::IsPlayable(const SudokuLevelData& level) {
  // Sizes come first, because the loop indexes both boards up to 80. A 0 is allowed in the puzzle
  // but not in the solution.
  if (level.puzzleFlat.size() != SudokuLevelData::kCells ||
      level.solutionFlat.size() != SudokuLevelData::kCells) {
    return false;
  }
  for (std::size_t i = 0; i < SudokuLevelData::kCells; ++i) {
    if (level.puzzleFlat[i] < 0 || level.puzzleFlat[i] > 9) return false;
    if (level.solutionFlat[i] < 1 || level.solutionFlat[i] > 9) return false;
  }
  return true;
}

const std::vector<SudokuLevelData>& YV_AssetsManager::PackagedList(std::string_view path) {
  static std::map<std::string, std::vector<SudokuLevelData>> cache;
  // The key is the file the path resolves to, not the path itself. An empty list from a failed
  // read is cached too, so it is not retried. References handed out stay valid, since std::map
  // does not move its elements.
  const std::string file = platform::Resources::FindFile(path, {""}).value_or(std::string(path));
  auto found = cache.find(file);
  if (found == cache.end()) found = cache.emplace(file, ReadList(path)).first;
  return found->second;
}

const std::vector<SudokuLevelData>* YV_AssetsManager::PackagedListFor(int difficulty) {
  switch (difficulty) {
    case static_cast<int>(Difficulty::Easy):
      return &PackagedList("levels/easy.json");
    case static_cast<int>(Difficulty::Medium):
      return &PackagedList("levels/medium.json");
    case static_cast<int>(Difficulty::Hard):
      return &PackagedList("levels/hard.json");
    case static_cast<int>(Difficulty::Expert):
      return &PackagedList("levels/expert.json");
    case static_cast<int>(Difficulty::Daily):
      return &PackagedList("levels/daily.json");
    case static_cast<int>(Difficulty::Starter):
      return &PackagedList("levels/starter.json");
    default:
      return nullptr;
  }
}

void YV_AssetsManager::LoadPackagedLevels() {
  // PackagedListFor has a case for each difficulty named here, so no pointer is null. The
  // assignments copy, so later changes to these fields leave the cache as it was.
  StarterLevels = *PackagedListFor(static_cast<int>(Difficulty::Starter));
  EasyLevels = *PackagedListFor(static_cast<int>(Difficulty::Easy));
  MediumLevels = *PackagedListFor(static_cast<int>(Difficulty::Medium));
  HardLevels = *PackagedListFor(static_cast<int>(Difficulty::Hard));
  ExpertLevels = *PackagedListFor(static_cast<int>(Difficulty::Expert));
  DailyLevels = *PackagedListFor(static_cast<int>(Difficulty::Daily));
}

const std::vector<SudokuLevelData>* YV_AssetsManager::ListFor(int difficulty) const {
  switch (difficulty) {
    case static_cast<int>(Difficulty::Easy):
      return &EasyLevels;
    case static_cast<int>(Difficulty::Medium):
      return &MediumLevels;
    case static_cast<int>(Difficulty::Hard):
      return &HardLevels;
    case static_cast<int>(Difficulty::Expert):
      return &ExpertLevels;
    case static_cast<int>(Difficulty::Daily):
      return &DailyLevels;
    case static_cast<int>(Difficulty::Starter):
      return &StarterLevels;
    default:
      return nullptr;
  }
}

const SudokuLevelData* YV_AssetsManager::At(int difficulty, int index) const {
  const std::vector<SudokuLevelData>* list = ListFor(difficulty);
  // With 200 levels, counter 199 gives the last one and 200 gives nullptr. The result points into
  // the list itself, so it must not be kept across a refill.
  if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  const SudokuLevelData& level = (*list)[static_cast<std::size_t>(index)];
  return IsPlayable(level) ? &level : nullptr;
}

const SudokuLevelData* YV_AssetsManager::GetLevel() const {
  return At(TQ_StatsData::DifficultySelected(), TQ_StatsData::LevelOn());
}

const SudokuLevelData* YV_AssetsManager::GetLevel(Difficulty diff) const {
  return At(static_cast<int>(diff), TQ_StatsData::LevelOnDifficulty(diff));
}

}  // namespace hub
