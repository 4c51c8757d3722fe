#pragma once

#include <vector>

#include "app/frame/singleton.h"
#include "ludo/board/ludo_constants.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace ludo {

// The game-over panel: the winner's art in the colour the winning seat showed, Rematch (a new
// game with the same options) and Home (the Ludo menu).
class Ludo_GameOver : public hub::InstanceOF<Ludo_GameOver> {
 public:
  // The panel this component shows and hides; the component's own object stays active, so
  // that it registers when the scene loads.
  platform::Handle<platform::GameObject> panel;
  // Designer objects the code leaves as they are.
  platform::Handle<platform::GameObject> title, winnerBg, winnerRays;
  platform::Handle<platform::Button> rematchBtn, homeBtn;
  // Each image takes the winner art of the winner's colour.
  std::vector<platform::Handle<platform::Image>> winnerPegs;
  platform::Sprite redPegs, greenPegs, bluePegs, yellowPegs;

  // Shown, in the winner's colour; each show sends event 105.
  void Show();
  void Hide();
  void Click_Rematch();
  void Click_Home();

  const platform::Sprite& winnerArtOf(Ludo_PEG_COLOR color) const;
};

}  // namespace ludo
