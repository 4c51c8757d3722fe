#include "sudoku/saved/yv_back_resume.h"

#include "platform/prefs/player_prefs.h"

namespace hub {

bool YV_BackResume::CheckLoadGame() const {
  return platform::PlayerPrefs::HasKey(SAVE_KEY);
}

void YV_BackResume::ClearSavedGame() {
  platform::PlayerPrefs::DeleteKey(SAVE_KEY);
  platform::PlayerPrefs::Save();
}

void YV_BackResume::SaveGame() {}

bool YV_BackResume::LoadGame() {
  return false;
}

}  // namespace hub
