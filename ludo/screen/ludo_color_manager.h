#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "ludo/board/ludo_peg_container.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
}

namespace ludo {

// The colours the seats show. The logic keeps seat 1 red, 2 green, 3 yellow, 4 blue; the skin
// puts the colour chosen in the menu at the bottom seat (seat 4), the others following in the
// order red, green, yellow, blue, and turns the board art to match. It also flips the far
// seats' panels for players across the device.
class Ludo_ColorManager : public hub::InstanceOF<Ludo_ColorManager> {
 public:
  platform::Handle<Ludo_Peg_Container> pegs1, pegs2, pegs3, pegs4;  // seats 1 to 4
  platform::Handle<platform::GameObject> boardVisual;
  // Each seat's panel image, and its panel.
  platform::Handle<platform::Image> activePeg1, activePeg2, activePeg3, activePeg4;
  platform::Handle<platform::GameObject> canvasP1, canvasP2, canvasP3, canvasP4;
  // The art sets of red, green, yellow and blue: entry 0 the panel image, entry selectIndex the
  // peg.
  std::vector<platform::Sprite> spriteList1, spriteList2, spriteList3, spriteList4;
  // The base art of red, green, yellow and blue.
  platform::Sprite base1, base2, base3, base4;
  int selectIndex = 2;

  // The skin for the chosen colour: the board's yaw, each seat's art, the shown colours.
  void setPlayerColor();
  // Records the colour each container shows.
  void setPegAssigedColor();
  // Turns the board art about the vertical axis (clockwise seen from above for a positive
  // yaw), keeping its other angles; the tiles and pegs stay where they are.
  void rotateBoardVisual(float yaw);
  // Every peg of the container takes the peg art and the base art, the panel image the panel
  // art.
  void setColorForPlayer(const platform::Sprite& pegSprite, platform::Image* activePeg,
                         Ludo_Peg_Container* container, const platform::Sprite& activeSprite,
                         const platform::Sprite& baseSprite);
  // Facing seats: the panels of seats 1 and 2 upside down (scale 1, -1, 1); else upright.
  void setPlayerSeating();

  // The board's yaw for a chosen colour, and the colour a seat shows with it.
  static float BoardYaw(Ludo_PEG_COLOR chosen);
  static Ludo_PEG_COLOR ShownColour(Ludo_PEG_COLOR chosen, Ludo_TURN seat);

 private:
  const std::vector<platform::Sprite>& artSetOf(Ludo_PEG_COLOR color) const;
  const platform::Sprite& baseOf(Ludo_PEG_COLOR color) const;
};

}  // namespace ludo
