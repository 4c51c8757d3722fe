#pragma once

namespace ludo {

// The seats. Seat 1 plays red, 2 green, 3 yellow, 4 blue (the bottom seat, which moves first);
// the logic never changes this binding.
enum class Ludo_TURN { NONE = 0, PLAYER_1 = 1, PLAYER_2 = 2, PLAYER_3 = 3, PLAYER_4 = 4 };
enum class Ludo_NUMBER_OF_PLAYERS {
  ONE_PLAYER = 0,
  TWO_PLAYER = 1,
  THREE_PLAYER = 2,
  FOUR_PLAYER = 3
};
// One shared dice, or one per seat.
enum class Ludo_DICE_TYPE { SAME_DICE = 0, SEPERATE_DICE = 1 };
enum class Ludo_SITTING_TYPE { SAME_SIDE = 0, OPPOSITE_SIDE = 1 };
enum class Ludo_GAME_MODE { LOCAL = 0, CHALLENGE = 1, CPU = 2, MULTIPLAYER = 3, PRACTICE = 4 };
enum class Ludo_SOUND_TYPE { SFX = 0, MUSIC = 1 };

}  // namespace ludo
