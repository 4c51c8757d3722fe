#pragma once

#include "carrom/scenes/scene_parts.h"

namespace carrom {

class GameManager;
class ToastController;

// The match screen over the board: the players' cards (avatars, clock rings, tallies, queen
// icons, lives, turn markers), both sliders, the buttons (pause, info, music, and undo on the
// two-player and practice screens), the banners, the toast and the popups (seating, leave,
// pause, info), all calling the referee.
scene_parts::Hud BuildHud(GameManager& referee, bool withUndo);

}  // namespace carrom
