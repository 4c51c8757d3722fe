/*
 * Hides the match screen's two player groups and main canvas by deactivating whichever of them
 * still exist.
 */
#include "carrom/match/game_screen_handler.h"

#include "platform/core/game_object.h"

namespace carrom {

void GameScreenHandler::hideView() {
  for (const platform::Handle<platform::GameObject>* group : {&player1, &player2, &mainCanvas}) {
    if (platform::GameObject* live = group->Get()) live->SetActive(false);
  }
}

}  // namespace carrom
