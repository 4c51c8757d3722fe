#pragma once

namespace hub {

// The kind of a cheer banner of the carrom and Ludo games.
enum class CHEER_TYPE { FOUL = 0, HAPPY_WORD = 1, COMBO = 2, AMAZING = 3, LEVEL_CLEAR = 4 };

}  // namespace hub
