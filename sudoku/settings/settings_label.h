#pragma once

#include <array>
#include <string>
#include <string_view>

#include "sudoku/settings/yv_settings_key.h"

namespace hub {

// Every setting, in key order.
inline constexpr std::array<YV_SettingsKey, 16> kAllSettingsKeys = {
    YV_SettingsKey::sounds,
    YV_SettingsKey::vibrations,
    YV_SettingsKey::auto_lock,
    YV_SettingsKey::timer,
    YV_SettingsKey::animated_scoring,
    YV_SettingsKey::statistics_message,
    YV_SettingsKey::smart_hints,
    YV_SettingsKey::number_first_input,
    YV_SettingsKey::mistake_limit,
    YV_SettingsKey::Auto_check_mistakes,
    YV_SettingsKey::highlight_duplicates,
    YV_SettingsKey::hightlight_areas,
    YV_SettingsKey::highlight_identical_numbers,
    YV_SettingsKey::hide_used_numbers,
    YV_SettingsKey::auto_remove_notes,
    YV_SettingsKey::highlight_combos,
};

// A key name as the settings row shows it: split at every "_", each piece's first letter upper
// case and the rest kept, joined by single spaces ("hightlight_areas" reads Hightlight Areas).
std::string SettingLabel(std::string_view keyName);
std::string SettingLabel(YV_SettingsKey key);

// Stores a setting as the game reads it (SettingOn): an int 1/0 under the key's name. The write
// is not flushed at once; the preference store saves it within a second, or at pause and quit.
void SetSetting(YV_SettingsKey key, bool on);

// Whether some part of the game reads the setting. The others are stored and nothing more, so
// the settings screen offers only these.
bool SettingHasEffect(YV_SettingsKey key);

}  // namespace hub
