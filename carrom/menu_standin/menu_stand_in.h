#pragma once

#include "carrom/common/carrom_enums.h"
#include "platform/core/component.h"

namespace carrom {

// The carrom menu until the full menu comes: the ways into a match and the way back to the
// hub. Each start clears the run's set-up, takes its mode and style, names the second player
// ("Player 2" with a random avatar, or "CPU" against the computer) and opens the match; a
// level start opens the campaign's open level.
class CarromMenuStandIn : public platform::Component {
 public:
  void Click_TwoPlayers();
  void Click_TwoPlayersBlackWhite();
  void Click_Practice();
  // The open level of the basic or the advanced campaign.
  void Click_BasicLevel();
  void Click_AdvancedLevel();
  // A free-style match against the computer.
  void Click_Computer();
  // The hub, through the navigator (also the back key here).
  void Click_Hub();

 private:
  void StartMatch(GAME_MODE mode, bool freeStyle, const char* guestName = "Player 2");
  void StartLevel(LEVEL_FROM campaign);
};

}  // namespace carrom
