#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/frame/singleton.h"
#include "platform/core/clock.h"
#include "sudoku/stats/stats_ids.h"
#include "sudoku/stats/stats_records.h"

namespace hub {

// The book of daily-challenge trophies. Its data travels inside the statistics text, which
// the statistics owner (StatsManager) loads and saves; the book also reads the stored trophies
// itself when it wakes, so a start hook never sees an empty book.
class YV_TrophyManager : public InstanceOF<YV_TrophyManager> {
 public:
  TrophySaveData data;

  // Registers, then fills the book from the stored statistics.
  void Awake() override;

  // Records a trophy for the date key of forDate, once; a new record saves the statistics.
  void AwardTrophy(TrophyType type, const platform::DateTime& forDate);
  bool HasTrophy(std::string_view date, TrophyType type);
  bool HasAnyTrophy(std::string_view date);
  // Every record of that date key, in stored order.
  std::vector<TrophyRecord> GetTrophiesForDate(std::string_view date);

  // "yyyy-MM-dd" without any time-zone conversion.
  static std::string DateKey(const platform::DateTime& date);
  // The current UTC date. Trophies are keyed by the local date of the daily puzzle, so this is
  // not the key to look today's trophy up with.
  static std::string TodayKey();

  // Takes the given data, or a new empty book when none is given.
  void Load(std::optional<TrophySaveData> saved);
  const TrophySaveData& GetSaveData();
  // Writes the whole statistics text through the statistics owner.
  void Save();

  bool IsLoaded() const { return loaded_; }
  void EnsureLoaded();

 private:
  bool loaded_ = false;
};

}  // namespace hub
