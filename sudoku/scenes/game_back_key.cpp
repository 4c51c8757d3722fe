/*
 * Passes a press of the Escape key to the game controller's Click_Back, or ignores it without a
 * controller.
 */
#include "sudoku/scenes/game_back_key.h"

#include "platform/core/input.h"
#include "sudoku/game/yv_game_manager.h"

namespace hub {

void GameBackKey::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  if (YV_GameManager* controller = YV_GameManager::instance.Get()) controller->Click_Back();
}

}  // namespace hub
