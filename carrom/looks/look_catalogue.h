#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

// The carrom game's looks, drawn by code: the boards of the two sets with their background
// colours, the strikers and the puck sets in shop order (index i of each list is shop item i),
// the slider art, the players' avatars. Every picture is a sprite painted at its own colours.
namespace carrom::looks {

struct BoardLook {
  std::string name;
  platform::Color frame;
  platform::Color surface;
  platform::Color lines;
  platform::Color accent;
  platform::Color pocket;
  int pattern = 0;  // the centre's design
  platform::Color background;
};

// Set 1: the shop's twelve boards; set 2: six more for skill-shot levels and elite rooms.
const std::vector<BoardLook>& BoardSet1();
const std::vector<BoardLook>& BoardSet2();
platform::Sprite BoardPicture(const BoardLook& look);

struct StrikerLook {
  platform::Color rim;
  platform::Color face;
  platform::Color emblem;
  int tier = 0;  // 0 STANDARD .. 4 DRAGON: the emblem's shape
};
// Fifteen strikers, three to a tier.
const std::vector<StrikerLook>& Strikers();
platform::Sprite StrikerPicture(int index);

struct PuckSetLook {
  platform::Color black;
  platform::Color white;
  platform::Color queen;
  platform::Color blackRing;
  platform::Color whiteRing;
  platform::Color queenRing;
  int pattern = 0;  // the rings on the pieces
};
// Twelve puck sets.
const std::vector<PuckSetLook>& PuckSets();
platform::Sprite BlackCoinPicture(int set);
platform::Sprite WhiteCoinPicture(int set);
platform::Sprite QueenPicture(int set);

// The slider tracks the match picks from.
const std::vector<platform::Sprite>& SliderBackgrounds();

// The players' pictures, and the computer's.
const std::vector<platform::Sprite>& Avatars();
platform::Sprite CpuAvatar();

// The rings and glows of the striker.
platform::Sprite PowerRing();
platform::Sprite Glow();
platform::Sprite AimArrow();

}  // namespace carrom::looks
