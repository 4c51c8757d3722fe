/*
 * Turns setting keys into display labels, stores their values and tells which of them have an
 * effect. Label and storage both start from SettingKeyName, so renaming a key changes both.
 */
#include "sudoku/settings/settings_label.h"

#include <cctype>

#include "app/profile/pref_bool.h"

namespace hub {

std::string SettingLabel(std::string_view keyName) {
  std::string label;
  std::size_t start = 0;
  while (start <= keyName.size()) {
    // The last piece has no "_" after it, so find gives npos and min cuts it to the name's length.
    const std::size_t end = std::min(keyName.find('_', start), keyName.size());
    std::string piece(keyName.substr(start, end - start));
    if (!piece.empty()) {
      // The cast to unsigned char matters because toupper is undefined for negative char values.
      piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
    }
    if (start > 0) label += ' ';
    label += piece;
    start = end + 1;
  }
  return label;
}

std::string SettingLabel(YV_SettingsKey key) {
  return SettingLabel(SettingKeyName(key));
}

void SetSetting(YV_SettingsKey key, bool on) {
  PrefBool::SetBool(SettingKeyName(key), on);
}

bool SettingHasEffect(YV_SettingsKey key) {
  switch (key) {
    case YV_SettingsKey::sounds:  // the game's sound effects
    case YV_SettingsKey::timer:
    case YV_SettingsKey::animated_scoring:
    case YV_SettingsKey::mistake_limit:
    case YV_SettingsKey::hightlight_areas:
    case YV_SettingsKey::highlight_identical_numbers:
    case YV_SettingsKey::auto_remove_notes:
      return true;
    // A key added to the enum lands here until it is listed above.
    default:
      return false;
  }
}

}  // namespace hub
