/*
 * Handles the game scene's menu taps and the end of the game by passing them on to panels held
 * through handles; a panel that is gone is skipped.
 */
#include "ludo/screen/ld_in_game.h"

#include "app/navigation/yv_scene_manager.h"
#include "ludo/engine/ludo_local_storage.h"
#include "ludo/screen/ludo_add_remove_player.h"
#include "ludo/screen/ludo_game_over.h"
#include "ludo/shell/game_speed.h"
#include "ludo/shell/ludo_settings.h"
#include "platform/core/enum_name.h"
#include "platform/core/log.h"

namespace ludo {

void LD_InGame::Start() {
  ApplyGameSpeed();
}

void LD_InGame::Click_AddRemovePlayer() {
  if (Ludo_AddRemovePlayer* seats = _AddRemovePlayer.Get()) seats->showView();
}

void LD_InGame::Click_Settings() {
  if (Ludo_Settings* settings = _Settings.Get()) {
    settings->openSettings();
    settings->Show();
  }
}

void LD_InGame::Click_Back() {
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu_Ludo);
}

void LD_InGame::Click_GameOver() {
  // The winner is read from the store, so it must be recorded there before this call. The line is
  // logged even when there is no panel to show.
  platform::Log::Infof("Ludo game over: {} wins",
                       platform::EnumName(Ludo_LocalStorage::getInstance().winnerColor));
  if (Ludo_GameOver* panel = _GameOver.Get()) panel->Show();
}

}  // namespace ludo
