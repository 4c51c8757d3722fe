/*
 * Switches the control layer on and off and passes dice clicks to the engine, dropping them while
 * there is none.
 */
#include "ludo/engine/ludo_game_controller.h"

#include "ludo/engine/ludo_game_manager.h"
#include "platform/core/game_object.h"

namespace ludo {

void Ludo_GameController::Show() {
  // Hiding first makes the layer go from inactive to active even if it was already shown.
  Hide();
  gameObject().SetActive(true);
}

void Ludo_GameController::Hide() {
  gameObject().SetActive(false);
}

void Ludo_GameController::Click_Dice() {
  if (Ludo_GameManager* engine = Ludo_GameManager::instance.Get()) engine->diceThrown();
}

}  // namespace ludo
