#pragma once

#include "app/profile/pref_bool.h"
#include "sudoku/settings/yv_settings_key.h"

namespace hub {

// A Sudoku setting as the player left it.
inline bool SettingOn(YV_SettingsKey key) {
  return PrefBool::GetBool(SettingKeyName(key));
}

}  // namespace hub
