#pragma once

#include "ludo/engine/ludo_enums.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace ludo {

// The pre-game panel of the Ludo menu: how many play (2, 3 or 4) and the colour of the bottom
// seat, then Play. It sits on the panel, which starts hidden: its first show selects two
// players and red.
class Ludo_GameMenu : public platform::Component {
 public:
  platform::Handle<platform::GameObject> selectPlayer;  // the count picker
  platform::Handle<platform::GameObject> selectColor;   // the colour picker
  platform::Handle<platform::Button> playBtn;
  platform::Handle<platform::Button> backBtn;
  platform::Handle<platform::GameObject> tick2P, tick3P, tick4P;
  platform::Handle<platform::GameObject> checkRed, checkBlue, checkYellow, checkGreen;
  // The colour buttons' own images: only the chosen one's is on.
  platform::Handle<platform::Image> colorRedBtn, colorBlueBtn, colorYellowBtn, colorGreenBtn;
  Ludo_GAME_MODE gameMode = Ludo_GAME_MODE::LOCAL;

  void Start() override { resetViews(); }

  // The mode kept, the panel shown.
  void ShowMenu(Ludo_GAME_MODE mode);
  void HideMenu();
  // Two players and red, both pickers redrawn.
  void resetViews();
  // 2, 3 or 4 players; any other value leaves the choice.
  void playerSelectAction(int count);
  // 1 red, 2 blue, 3 yellow, 4 green; any other value leaves the choice.
  void colorSelectAction(int color);
  void setSelectPlayerUI();
  void setSelectColorUI();
  // A CPU game makes seats 1 to 3 computer seats (the bottom seat stays a person's); a LOCAL
  // game keeps the flags the run holds. Then the full overlay and the game scene.
  void Click_Play();
};

}  // namespace ludo
