#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "sudoku/stats/stats_ids.h"

namespace hub {

// The id's name split into words: an upper-case letter with the lower-case letters after it, or
// a run of digits, joined by single spaces ("Streak30" reads "Streak 30").
std::string FormatAchievement(AchievementID id);

// The achievements page order: earned entries first, then by id; entries that tie keep their
// order.
template <class Entry, class IdOf, class EarnedOf>
void SortAchievementsForDisplay(std::vector<Entry>& entries, IdOf idOf, EarnedOf earnedOf) {
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const bool aEarned = earnedOf(a);
    const bool bEarned = earnedOf(b);
    if (aEarned != bEarned) return aEarned;
    return static_cast<int>(idOf(a)) < static_cast<int>(idOf(b));
  });
}

}  // namespace hub
