#pragma once

#include <string>

#include "platform/core/enum_name.h"

namespace hub {

// The Sudoku settings. Each member's name is the preference key of one bool setting, stored
// through PrefBool; the spellings are stored keys and stay as they are.
enum class YV_SettingsKey {
  sounds = 0,
  vibrations = 1,
  auto_lock = 2,
  timer = 3,
  animated_scoring = 4,
  statistics_message = 5,
  smart_hints = 6,
  number_first_input = 7,
  mistake_limit = 8,
  Auto_check_mistakes = 9,
  highlight_duplicates = 10,
  hightlight_areas = 11,
  highlight_identical_numbers = 12,
  hide_used_numbers = 13,
  auto_remove_notes = 14,
  highlight_combos = 15,
};

inline std::string SettingKeyName(YV_SettingsKey key) {
  return platform::EnumName(key);
}

}  // namespace hub
