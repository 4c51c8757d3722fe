#pragma once

#include <string_view>
#include <vector>

#include "app/frame/singleton.h"
#include "sudoku/levels/difficulty.h"
#include "sudoku/levels/sudoku_level_data.h"

namespace hub {

// The level catalogue: one ordered list per difficulty (none for Fast). A level is addressed
// by its difficulty's level counter, a 0-based index; the daily list by the day of the month.
class YV_AssetsManager : public InstanceOF<YV_AssetsManager> {
 public:
  std::vector<SudokuLevelData> StarterLevels;
  std::vector<SudokuLevelData> EasyLevels;
  std::vector<SudokuLevelData> MediumLevels;
  std::vector<SudokuLevelData> HardLevels;
  std::vector<SudokuLevelData> ExpertLevels;
  std::vector<SudokuLevelData> DailyLevels;

  // The level of the selected difficulty at its counter; nullptr when the list is finished,
  // for Fast, for any other value, or for a damaged level.
  const SudokuLevelData* GetLevel() const;
  // The level of diff at diff's own counter, whatever difficulty is selected.
  const SudokuLevelData* GetLevel(Difficulty diff) const;
  // The list of a difficulty number (Easy 0 ... Daily 4, Starter 6); nullptr for Fast and any
  // other value.
  const std::vector<SudokuLevelData>* ListFor(int difficulty) const;

  // Fills the six lists from the packaged level assets ("levels/starter.json" ...).
  void LoadPackagedLevels();
  // The packaged list that LoadPackagedLevels gives a difficulty number; nullptr for Fast and
  // any other value. For readers outside the game scene, where no catalogue is loaded.
  static const std::vector<SudokuLevelData>* PackagedListFor(int difficulty);
  // A packaged list: a JSON array of level records. An entry that does not read keeps its
  // place (the counters index the list) but is never played. Read once per run.
  static const std::vector<SudokuLevelData>& PackagedList(std::string_view path);
  // The same list read afresh from its asset, without the cache (a missing or unreadable asset
  // is logged and gives an empty list).
  static std::vector<SudokuLevelData> ReadList(std::string_view path);
  // Both boards hold 81 digits in range: anything else would put a broken puzzle in play.
  static bool IsPlayable(const SudokuLevelData& level);

 private:
  const SudokuLevelData* At(int difficulty, int index) const;
};

}  // namespace hub
