/*
 * Checks for the Escape press on each Update and hands it to the scene manager's history.
 */
#include "app/scenes/back_key.h"

#include "app/navigation/yv_scene_manager.h"
#include "platform/core/input.h"

namespace hub {

void BackKeyGoesBack::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) YV_SceneManager::Instance()->GoBack();
}

}  // namespace hub
