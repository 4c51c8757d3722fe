#pragma once

#include <array>
#include <vector>

#include "ludo/board/ludo_constants.h"
#include "ludo/board/ludo_peg_controller.h"
#include "ludo/engine/ludo_enums.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
}

namespace ludo {

// One colour's four pegs: the object they hang under (hidden while its seat does not play),
// and which of them may move with the current roll.
class Ludo_Peg_Container : public platform::Component {
 public:
  Ludo_PEG_COLOR pegColor = Ludo_PEG_COLOR::RED;          // logic colour
  Ludo_PEG_COLOR pegAssignedColor = Ludo_PEG_COLOR::RED;  // colour shown
  platform::Sprite baseSprite;
  std::vector<platform::Handle<Ludo_Peg_Controller>> peg_ControllerList;  // in pegIndex order
  platform::Handle<platform::Button> playerActiveBtn;                     // the seat's button
  bool canMovePeg1 = false;
  bool canMovePeg2 = false;
  bool canMovePeg3 = false;
  bool canMovePeg4 = false;

  // Marks the pegs that may move this roll and shows their markers; a lone movable peg moves
  // at once, for people and computer seats alike.
  void diceRolled(int roll);
  bool checkPegSituation(const Ludo_Peg_Controller& peg, int roll) const;
  // No peg may move.
  bool checkInvalidCondition() const;
  void setPlayerTurnIndex(Ludo_TURN seat);
  // Every marker hidden.
  void setContainerInactive();

  bool canMovePeg(int pegIndex) const;
  Ludo_Peg_Controller* peg(int pegIndex) const;
  // The pegs' step counts in pegIndex order (0 for a missing peg).
  std::array<int, 4> steps() const;
  // A peg of the container is on the board: neither in its house nor home.
  bool hasPegOnBoard() const;
  // Every peg is home.
  bool allHome() const;

 private:
  void setCanMove(int pegIndex, bool value);
};

}  // namespace ludo
