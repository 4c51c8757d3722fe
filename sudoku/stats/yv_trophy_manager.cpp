/*
 * Keeps the trophy records in memory and answers date lookups with a linear search. Lookups load
 * the list on first use, and an award appends to it and then has the statistics owner write it
 * out. Dates are compared as exact strings, so callers must pass keys in the form DateKey
 * produces.
 */
#include "sudoku/stats/yv_trophy_manager.h"

#include <algorithm>

#include "platform/core/enum_name.h"
#include "platform/core/log.h"
#include "sudoku/stats/date_keys.h"
#include "sudoku/stats/stats_manager.h"

namespace hub {

void YV_TrophyManager::Awake() {
  InstanceOF<YV_TrophyManager>::Awake();
  EnsureLoaded();
}

void YV_TrophyManager::EnsureLoaded() {
  if (!loaded_) Load(StatsManager::ReadStoredTrophies());
}

void YV_TrophyManager::Load(std::optional<TrophySaveData> saved) {
  data = saved ? std::move(*saved) : TrophySaveData{};
  // Set even when nothing was stored, so an empty book is not read again at the next lookup.
  loaded_ = true;
}

const TrophySaveData& YV_TrophyManager::GetSaveData() {
  EnsureLoaded();
  return data;
}

bool YV_TrophyManager::HasTrophy(std::string_view date, TrophyType type) {
  EnsureLoaded();
  return std::any_of(data.trophies.begin(), data.trophies.end(), [&](const TrophyRecord& record) {
    return record.date == date && record.type == type;
  });
}

bool YV_TrophyManager::HasAnyTrophy(std::string_view date) {
  EnsureLoaded();
  return std::any_of(data.trophies.begin(), data.trophies.end(),
                     [&](const TrophyRecord& record) { return record.date == date; });
}

std::vector<TrophyRecord> YV_TrophyManager::GetTrophiesForDate(std::string_view date) {
  EnsureLoaded();
  std::vector<TrophyRecord> found;
  for (const TrophyRecord& record : data.trophies) {
    if (record.date == date) found.push_back(record);
  }
  return found;
}

void YV_TrophyManager::AwardTrophy(TrophyType type, const platform::DateTime& forDate) {
  // The owner first: one made now loads the stored book before the new record goes in.
  StatsManager::Instance()->EnsureLoaded();
  EnsureLoaded();
  const std::string key = DateKey(forDate);
  // Keeps one record per date and type: a repeated award returns here, with no append, save or log
  // line.
  if (HasTrophy(key, type)) return;
  data.trophies.push_back(TrophyRecord{key, type});
  Save();
  platform::Log::Infof("🏆 Trophy awarded: {0} on {1}", platform::EnumName(type), key);
}

void YV_TrophyManager::Save() {
  StatsManager::Instance()->Save();
}

std::string YV_TrophyManager::DateKey(const platform::DateTime& date) {
  // The hub:: qualifier picks the free function; the bare name would find this member and recurse.
  return hub::DateKey(date);
}

std::string YV_TrophyManager::TodayKey() {
  return UtcDateKey();
}

}  // namespace hub
