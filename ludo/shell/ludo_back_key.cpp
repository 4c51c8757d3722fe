/*
 * Polls the Escape key in each update and runs onBack on the frame it goes down, if an action is
 * set.
 */
#include "ludo/shell/ludo_back_key.h"

#include "platform/core/input.h"

namespace ludo {

void LudoBackKey::Update() {
  if (onBack && platform::Input::GetKeyDown(platform::KeyCode::Escape)) onBack();
}

}  // namespace ludo
