/*
 * Start hooks that link a scene to the menu: one finds the menu object by name to record its
 * scene, the other reaches the menu through its shared instance.
 */
#include "carrom/menu/scene_markers.h"

#include "carrom/menu/data_manager.h"
#include "platform/core/game_object.h"

namespace carrom {

void ActiveSceneSetter::Start() {
  platform::GameObject* object = platform::GameObject::Find("DataManager");
  DataManager* menu = object != nullptr ? object->GetComponent<DataManager>() : nullptr;
  if (menu != nullptr) menu->currentActiveScene = thisScene;
}

void AppController::Start() {
  if (DataManager* menu = DataManager::instance.Get()) {
    if (platform::GameObject* root = menu->_parent.Get()) root->SetActive(true);
  }
}

}  // namespace carrom
