#pragma once

#include "carrom/common/carrom_enums.h"

namespace carrom {

// Where a pocketed coin flies.
enum class TrayTarget { None, Challenge, P1Black, P1White, P2Black, P2White };

struct TrayRules {
  bool challenge = false;
  bool freeStyle = true;
  TURN onTurn = TURN::PLAYER_1;
  int p1Color = 1;  // CoinKind::COIN_WHITE
  int p2Color = 0;  // CoinKind::COIN_BLACK
};

// Challenge levels have one tray; in free style the coin goes to the trays of the player on
// turn; in black and white to the trays of the player whose colour it is, whoever shot; black
// coins to a B tray, white ones to a W tray; the queen has none.
TrayTarget ChooseTray(const TrayRules& rules, int coinType);

}  // namespace carrom
