/*
 * Computes board places from a seat or a colour. Seat places mirror one set of distances through
 * SeatSide's signs, while peg spots are offsets from their house's centre.
 */
#include "ludo/scenes/board_layout.h"

namespace ludo::layout {
namespace {

// Which way a seat's corner lies from the centre: -1 or 1 on each axis.
platform::Vector2 SeatSide(Ludo_TURN seat) {
  // PLAYER_4 and NONE share the default, the bottom left corner.
  switch (seat) {
    case Ludo_TURN::PLAYER_1:
      return {-1, 1};
    case Ludo_TURN::PLAYER_2:
      return {1, 1};
    case Ludo_TURN::PLAYER_3:
      return {1, -1};
    default:
      return {-1, -1};
  }
}

}  // namespace

Ludo_PEG_COLOR SeatColour(Ludo_TURN seat) {
  // NONE gives -1, which the range check turns into BLUE instead of an index outside the array.
  const int index = static_cast<int>(seat) - 1;
  return index >= 0 && index < 4 ? kColourOrder[static_cast<std::size_t>(index)]
                                 : Ludo_PEG_COLOR::BLUE;
}

platform::Vector2 HouseCentre(Ludo_PEG_COLOR color) {
  // The board reaches 7.5 from the centre and half a 6-unit house is 3, so 7.5 - 3 = 4.5.
  constexpr float kCorner = 4.5f;
  switch (color) {
    case Ludo_PEG_COLOR::RED:
      return {-kCorner, kCorner};
    case Ludo_PEG_COLOR::GREEN:
      return {kCorner, kCorner};
    case Ludo_PEG_COLOR::YELLOW:
      return {kCorner, -kCorner};
    case Ludo_PEG_COLOR::BLUE:
      break;
  }
  return {-kCorner, -kCorner};
}

platform::Vector2 HouseSpot(Ludo_PEG_COLOR color, int pegIndex) {
  // Pegs 0 and 1 form the upper pair, 2 and 3 the lower; red's peg 3 lands at (-4.5 + 1, 4.5 - 1)
  // = (-3.5, 3.5).
  const float dx = pegIndex % 2 == 0 ? -1.0f : 1.0f;
  const float dy = pegIndex < 2 ? 1.0f : -1.0f;
  return HouseCentre(color) + platform::Vector2{dx, dy};
}

platform::Vector2 SeatPanelPlace(Ludo_TURN seat) {
  const platform::Vector2 side = SeatSide(seat);
  return {side.x * 5.4f, side.y * 9.7f};
}

platform::Vector2 SeatDicePlace(Ludo_TURN seat) {
  const platform::Vector2 side = SeatSide(seat);
  return {side.x * 4.2f, side.y * kSeatRowY};
}

platform::Vector2 SeatButtonPlace(Ludo_TURN seat) {
  const platform::Vector2 side = SeatSide(seat);
  return {side.x * 6.6f, side.y * kSeatRowY};
}

}  // namespace ludo::layout
