#pragma once

#include "app/frame/singleton.h"
#include "ludo/board/ludo_peg_container.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace ludo {

// The colours the seats show. For now every seat shows its logic colour on the board as drawn
// (seat 4 blue at the bottom, yaw 0), and the seating option changes nothing on screen.
class Ludo_ColorManager : public hub::InstanceOF<Ludo_ColorManager> {
 public:
  platform::Handle<Ludo_Peg_Container> pegs1, pegs2, pegs3, pegs4;  // seats 1 to 4
  platform::Handle<platform::GameObject> boardVisual;

  void setPlayerColor();
  // Records the colour each container shows.
  void setPegAssigedColor();
  // Turns the board art about the axis out of the screen, keeping its other angles.
  void rotateBoardVisual(float yaw);
  void setPlayerSeating();
};

}  // namespace ludo
