/*
 * Sets the home screen to PLAYING before calling playMenuMusic, so the call already sees that
 * state; a missing menu or home is skipped.
 */
#include "carrom/scenes/menu_aside.h"

#include "carrom/menu/data_manager.h"
#include "carrom/menu/ui_manager.h"

namespace carrom {

void PutMenuAside(DataManager& menu) {
  menu.hideALL();
  menu.hideTopBar();
  menu.hideBottomBar();
  if (UI_Manager* home = menu.uiManager.Get()) {
    home->game_state = GAME_STATE::PLAYING;
    home->playMenuMusic();
  }
}

void PutMenuAsideIfAny() {
  if (DataManager* menu = DataManager::instance.Get()) PutMenuAside(*menu);
}

}  // namespace carrom
