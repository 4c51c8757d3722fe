/*
 * Stores bools as ints in PlayerPrefs; a key never written reads as false.
 */
#include "app/profile/pref_bool.h"

#include "platform/prefs/player_prefs.h"

namespace hub {

void PrefBool::SetBool(std::string_view key, bool state) {
  platform::PlayerPrefs::SetInt(key, state ? 1 : 0);
}

bool PrefBool::GetBool(std::string_view key) {
  return platform::PlayerPrefs::GetInt(key, 0) == 1;
}

}  // namespace hub
