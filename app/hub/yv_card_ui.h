#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace hub {

// One game card of the hub: Sudoku, the daily puzzle, carrom or Ludo. Which handler its play
// button runs is the card's design.
class YV_CardUI : public platform::Component {
 public:
  platform::Handle<platform::Image> icon;
  platform::Handle<platform::Text> valueText;
  platform::Handle<platform::Text> labelText;
  platform::Handle<platform::Button> playButton;
  platform::Handle<platform::Image> background;

  void Click_Sudoku();
  void Click_Carrom();
  void Click_Ludo();
  void Click_Action() {}
  // Today's daily puzzle: the Daily difficulty, its counter at today's day of the month and
  // today's date, then the game.
  void Click_Daily();
};

}  // namespace hub
