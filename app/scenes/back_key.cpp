#include "app/scenes/back_key.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/ui/back_actions.h"

namespace hub {

platform::BackAction* AddSceneBackAction(std::function<void()> action) {
  // An object outside the UI: it ranks below every element the scene draws.
  auto* back = platform::CreateGameObject("BackKey")->AddComponent<platform::BackAction>();
  back->action = std::move(action);
  return back;
}

}  // namespace hub
