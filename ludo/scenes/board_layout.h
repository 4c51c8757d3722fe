#pragma once

#include "ludo/board/ludo_constants.h"
#include "ludo/engine/ludo_enums.h"
#include "ludo/screen/ludo_camera_bound.h"
#include "platform/core/math.h"

// Where the game scene puts things, in board units (one grid cell is one unit, the board's
// centre the origin, y up): designer data of the board and the seat corners around it.
namespace ludo::layout {

inline constexpr float kBoardSize = 15;
inline constexpr float kTileSize = 0.92f;
// A peg's element and its original scale: drawn 1 unit wide, 1.2 while it hops (the jump's
// absolute scale of 0.6).
inline constexpr float kPegSize = 2.0f;
inline constexpr float kPegScale = 0.5f;
inline constexpr float kPegTapSize = 2.6f;  // in the peg's own units, before its scale
// How far the fan-out spreads pegs sharing a tile.
inline constexpr float kLocationDifference = 0.32f;

inline constexpr float kDiceSize = 1.9f;
inline constexpr float kSeatRowY = 9.4f;  // above and below the board
// A seat's countdown ring around its button, and its name beyond the ring.
inline constexpr float kRingSize = 2.15f;
inline constexpr float kNameSize = 0.5f;
// A seat's panel: the plate in its shown colour behind its dice, button, ring and name.
inline constexpr platform::Vector2 kSeatPanelSize{5.8f, 3.4f};
// The whole board and the seat panels: what the fit keeps on screen.
inline constexpr BoardBox kTargetBox{{0, 0}, {8.4f, 11.5f}};

// The centre of a colour's house (its 6 x 6 corner) and the place of peg `pegIndex` in it.
platform::Vector2 HouseCentre(Ludo_PEG_COLOR color);
platform::Vector2 HouseSpot(Ludo_PEG_COLOR color, int pegIndex);
// A seat's corner: its panel's centre, its dice, and its button beside it on the outer side.
platform::Vector2 SeatPanelPlace(Ludo_TURN seat);
platform::Vector2 SeatDicePlace(Ludo_TURN seat);
platform::Vector2 SeatButtonPlace(Ludo_TURN seat);
// The shared dice, between the two bottom seats.
inline constexpr platform::Vector2 kSharedDicePlace{0, -kSeatRowY};
// The seat's logic colour.
Ludo_PEG_COLOR SeatColour(Ludo_TURN seat);

}  // namespace ludo::layout
