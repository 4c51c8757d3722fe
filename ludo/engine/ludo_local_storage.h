#pragma once

#include <string>
#include <string_view>

#include "ludo/board/ludo_constants.h"
#include "ludo/engine/ludo_enums.h"

namespace ludo {

// The Ludo run-time store: one plain object per app run, made on first use and never saved. It
// outlives scene loads, so it carries the menu's choices into the game scene and from one game
// of the run to the next.
class Ludo_LocalStorage {
 public:
  static Ludo_LocalStorage& getInstance();
  // A fresh store, as at the start of a run (tests).
  static void ResetForTests();

  // The current roll; -1 only until the first roll of the run; 0 once a move consumed it.
  int diceValue = -1;
  Ludo_TURN currentPlayerTurn = Ludo_TURN::NONE;
  // The count of active seats.
  Ludo_NUMBER_OF_PLAYERS numberOfPlayers = Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER;
  bool isP1_Active = false;
  bool isP2_Active = false;
  bool isP3_Active = false;
  bool isP4_Active = false;
  bool isP1_Cpu = false;
  bool isP2_Cpu = false;
  bool isP3_Cpu = false;
  bool isP4_Cpu = false;
  Ludo_PEG_COLOR playerColor = Ludo_PEG_COLOR::RED;
  // The player count chosen in the menu.
  Ludo_NUMBER_OF_PLAYERS playerNumber = Ludo_NUMBER_OF_PLAYERS::ONE_PLAYER;
  // The shown colour of the last winner.
  Ludo_PEG_COLOR winnerColor = Ludo_PEG_COLOR::RED;
  Ludo_DICE_TYPE diceType = Ludo_DICE_TYPE::SEPERATE_DICE;
  Ludo_SITTING_TYPE sittingSides = Ludo_SITTING_TYPE::OPPOSITE_SIDE;
  Ludo_GAME_MODE game_Mode = Ludo_GAME_MODE::LOCAL;
  // The speed the settings chose for the run (Ludo_Constants::SPEED_*): the engine time scale
  // while a Ludo scene shows, 1 everywhere else.
  float gameSpeed = Ludo_Constants::SPEED_NORMAL;

  // The flags of one seat (PLAYER_1 .. PLAYER_4; NONE reads a flag no seat has).
  bool& activeFlag(Ludo_TURN seat);
  bool& cpuFlag(Ludo_TURN seat);

  // The sound preferences: SFX reads "sfk_key", MUSIC "music_key", "ON" or "OFF", default "ON".
  std::string getSoundStatus(Ludo_SOUND_TYPE type) const;
  void setSoundStatus(Ludo_SOUND_TYPE type, std::string_view status);

 private:
  bool& seatFlag(bool* const (&flags)[4], Ludo_TURN seat);
  bool no_seat_ = false;
};

}  // namespace ludo
