#pragma once

// The carrom game's enumerations (value = ordinal). Their names reach logs through
// platform::EnumName, so they keep the spelling the game has always logged.
namespace carrom {

// The mode of the match being set up or played.
enum class GAME_MODE { LOCAL = 0, CHALLENGE = 1, CPU = 2, MULTIPLAYER = 3, PRACTICE = 4 };

// The player on turn, a winner, a striker's owner.
enum class TURN { NONE = 0, PLAYER_1 = 1, PLAYER_2 = 2 };

// Why a match ended. WON marks every normally finished game, whoever won.
enum class GM_Reason { None = 0, Left = 1, NoLife = 2, TimeUp = 3, WON = 4, LOST = 5 };

// The campaign of a challenge match.
enum class LEVEL_FROM { ORIGINAL = 0, SKILL_SHOT = 1 };

// Regular rooms or elite rooms.
enum class ONLINE_MODE { ORIGINAL = 0, ELITE_CLUB = 1 };

enum class CONNECTION_STATE { DISCONNECTED = 0, CONNECTED = 1, CONNECTING = 2, UNKNOWN = 3 };

// How two people on one device sit: side by side, facing each other (the view turns to the
// player on turn), or facing each other with nothing turned.
enum class SITTING_TYPE { SAME_SIDE = 0, OPPOSITE_SIDE = 1, OPPOSITE_NO_ROTATION = 2 };

// The styles of the in-match toast.
enum class TOAST_TYPE {
  AWESOME = 0,
  FOUL = 1,
  COMBO = 2,
  TURN_CHANGE = 3,
  QUEEN_POTTED = 4,
  QUEEN_COVERED = 5,
  GAME_WON = 6,
  GAME_LOST = 7
};

// Why a life was lost; only TimeUp is used.
enum class LIFE_REASON { None = 0, TimeUp = 1, Foul = 2, StrikerPocket = 3 };

// Which carrom scene shows (the menu's scene markers write it).
enum class SCENE_ON { SPLASH = 0, HOME = 1, GAME = 2, GAMEOVER = 3 };

// The menu's open screen.
enum class SCREEN_TYPE {
  HOME = 0,
  PROFILE = 1,
  SHOP = 2,
  SETTING = 3,
  CHALLENGE = 4,
  CPU = 5,
  LOCAL = 6,
  MULTIPLAYER = 7,
  PRACTICE = 8,
  RATEUS = 9,
  EXIT = 10,
  GAMEOVER = 11,
  ABOUT = 12,
  HELP = 13,
  FINDINGOPPONENT = 14,
  GAMEOVER_MULTIPLAYER = 15,
  BOARDS_MANAGER = 16
};

}  // namespace carrom
