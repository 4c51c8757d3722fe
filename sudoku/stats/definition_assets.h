#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json/fields.h"
#include "sudoku/stats/stats_ids.h"

namespace hub {

// How a statistic is shown: its label and icon (the name of a platform::IconKind; empty for
// none). valueType and suffix are designer notes that no screen reads.
struct StatDefinition {
  StatID id = StatID::SessionTime;
  std::string label;
  std::string icon;
  StatValueType valueType = StatValueType::Integer;
  std::string suffix;
  KV_FIELDS(id, label, icon, valueType, suffix)
};

struct AchievementDefinition {
  AchievementID id = AchievementID::FirstWin;
  std::string title;
  std::string description;
  std::string icon;  // the name of a platform::IconKind; empty for none
  bool hidden = false;
  KV_FIELDS(id, title, description, icon, hidden)
};

// A definitions list with a lookup by id built on first use; a later entry with an id replaces
// an earlier one.
template <class Id, class Definition>
class DefinitionLookup {
 public:
  const Definition* Find(const std::vector<Definition>& list, Id id) const {
    if (built_for_ != list.size() || !built_) {
      index_.clear();
      for (std::size_t i = 0; i < list.size(); ++i)
        index_[static_cast<int>(list[i].id)] = i;
      built_ = true;
      built_for_ = list.size();
    }
    const auto found = index_.find(static_cast<int>(id));
    return found == index_.end() ? nullptr : &list[found->second];
  }

 private:
  mutable std::unordered_map<int, std::size_t> index_;
  mutable bool built_ = false;
  mutable std::size_t built_for_ = 0;
};

struct StatDatabase {
  static constexpr std::string_view kAssetPath = "stats/stat_database.json";

  std::vector<StatDefinition> stats;
  KV_FIELDS(stats)

  // The definition of the id, or nullptr when the list has none.
  const StatDefinition* Get(StatID id) const { return lookup_.Find(stats, id); }

  // The authored asset; an empty database (logged) when it is missing or unreadable.
  static StatDatabase LoadAsset(std::string_view path = kAssetPath);

 private:
  DefinitionLookup<StatID, StatDefinition> lookup_;
};

struct AchievementDatabase {
  static constexpr std::string_view kAssetPath = "stats/achievement_database.json";

  std::vector<AchievementDefinition> achievements;
  KV_FIELDS(achievements)

  const AchievementDefinition* Get(AchievementID id) const {
    return lookup_.Find(achievements, id);
  }

  static AchievementDatabase LoadAsset(std::string_view path = kAssetPath);

 private:
  DefinitionLookup<AchievementID, AchievementDefinition> lookup_;
};

}  // namespace hub
