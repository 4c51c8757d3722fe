#include "ludo/shell/ld_home.h"

#include "app/navigation/yv_scene_manager.h"
#include "ludo/shell/game_speed.h"
#include "ludo/shell/loading_manager.h"
#include "ludo/shell/ludo_audio_controller.h"
#include "ludo/shell/ludo_game_menu.h"
#include "ludo/shell/theme_manager.h"

namespace ludo {

void LD_Home::Start() {
  if (ThemeManager* theme = ThemeManager::Instance()) theme->Show();
  ShowLoading(false, false);
  if (Ludo_AudioController* audio = Ludo_AudioController::instance.Get()) audio->playBgMusic();
  ApplyGameSpeed();
}

void LD_Home::Click_Local() {
  if (Ludo_GameMenu* menu = _GameMenu.Get()) menu->ShowMenu(Ludo_GAME_MODE::LOCAL);
}

void LD_Home::Click_Cpu() {
  if (Ludo_GameMenu* menu = _GameMenu.Get()) menu->ShowMenu(Ludo_GAME_MODE::CPU);
}

void LD_Home::Click_Back() {
  // Nothing outside Ludo runs at the Ludo speed.
  LeaveGameSpeed();
  // The hub itself, never a step back: the game scene may be what lies behind.
  hub::YV_SceneManager::Instance()->LoadCoreScene(hub::CoreScene::MainMenu);
  if (ThemeManager* theme = ThemeManager::Instance()) theme->Hide();
  if (Ludo_AudioController* audio = Ludo_AudioController::instance.Get()) audio->StopBgm();
}

}  // namespace ludo
