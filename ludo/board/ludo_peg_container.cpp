/*
 * Decides which of a colour's four pegs may use a roll and answers questions about the group.
 * diceRolled asks the shared peg rule about each peg, stores the answers in the four canMovePeg
 * flags and shows or hides the markers to match. The flags hold until the next roll, and
 * canMovePeg and checkInvalidCondition read them.
 */
#include "ludo/board/ludo_peg_container.h"

#include "ludo/board/peg_rules.h"
#include "platform/ui/button.h"

namespace ludo {

void Ludo_Peg_Container::diceRolled(int roll) {
  Ludo_Peg_Controller* lone = nullptr;
  int movable = 0;
  for (int i = 0; i < 4; ++i) {
    Ludo_Peg_Controller* controller = peg(i);
    const bool can = controller != nullptr && checkPegSituation(*controller, roll);
    setCanMove(i, can);
    if (controller == nullptr) continue;
    if (can) {
      controller->setPegActive();
      lone = controller;
      ++movable;
    } else {
      controller->setPegInactive();
    }
  }
  // The click waits until the loop has settled every flag and marker, so what it sets off sees
  // this roll's answers and not the last one's. With two or more movable pegs the choice is left
  // to a tap; a count of one guarantees that lone is set.
  if (movable == 1) lone->onPegClicked();
}

bool Ludo_Peg_Container::checkPegSituation(const Ludo_Peg_Controller& controller, int roll) const {
  return CanPegMove(controller.pegCurrentValue, controller.hasReached, controller.isPegInHouse,
                    roll);
}

// The flags start false, so this is also true before the first roll.
bool Ludo_Peg_Container::checkInvalidCondition() const {
  return !canMovePeg1 && !canMovePeg2 && !canMovePeg3 && !canMovePeg4;
}

void Ludo_Peg_Container::setPlayerTurnIndex(Ludo_TURN seat) {
  for (const auto& controller : peg_ControllerList) {
    if (Ludo_Peg_Controller* live = controller.Get()) live->myPlayer = seat;
  }
}

// Only the markers go; the canMovePeg flags keep the last roll's answers.
void Ludo_Peg_Container::setContainerInactive() {
  for (const auto& controller : peg_ControllerList) {
    if (Ludo_Peg_Controller* live = controller.Get()) live->setPegInactive();
  }
}

bool Ludo_Peg_Container::canMovePeg(int pegIndex) const {
  switch (pegIndex) {
    case 0:
      return canMovePeg1;
    case 1:
      return canMovePeg2;
    case 2:
      return canMovePeg3;
    case 3:
      return canMovePeg4;
    default:
      return false;
  }
}

void Ludo_Peg_Container::setCanMove(int pegIndex, bool value) {
  switch (pegIndex) {
    case 0:
      canMovePeg1 = value;
      break;
    case 1:
      canMovePeg2 = value;
      break;
    case 2:
      canMovePeg3 = value;
      break;
    case 3:
      canMovePeg4 = value;
      break;
    default:
      break;
  }
}

// Gives null both for an index outside the list and for a peg that no longer exists, so callers
// need just one check.
Ludo_Peg_Controller* Ludo_Peg_Container::peg(int pegIndex) const {
  if (pegIndex < 0 || pegIndex >= static_cast<int>(peg_ControllerList.size())) return nullptr;
  return peg_ControllerList[static_cast<std::size_t>(pegIndex)].Get();
}

std::array<int, 4> Ludo_Peg_Container::steps() const {
  std::array<int, 4> counts{};
  for (int i = 0; i < 4; ++i) {
    if (const Ludo_Peg_Controller* controller = peg(i)) {
      counts[static_cast<std::size_t>(i)] = controller->pegCurrentValue;
    }
  }
  return counts;
}

// Missing pegs are skipped here, whereas allHome counts a missing peg as not home.
bool Ludo_Peg_Container::hasPegOnBoard() const {
  for (int i = 0; i < 4; ++i) {
    const Ludo_Peg_Controller* controller = peg(i);
    if (controller != nullptr && !controller->isPegInHouse && !controller->hasReached) return true;
  }
  return false;
}

bool Ludo_Peg_Container::allHome() const {
  for (int i = 0; i < 4; ++i) {
    const Ludo_Peg_Controller* controller = peg(i);
    if (controller == nullptr || !controller->hasReached) return false;
  }
  return true;
}

}  // namespace ludo
