#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace hub {

class YV_CardUI;
class YV_Popup_Modes;

// The hub's home panel: the continue button of the saved game, the play button that opens the
// mode chooser, and the daily card.
class YV_Home : public platform::Component {
 public:
  static constexpr const char* kShareTitle = "Kivanta";

  platform::Handle<platform::GameObject> _bg;
  platform::Handle<YV_Popup_Modes> Popup_Modes;
  platform::Handle<platform::Button> _btnContinue;
  platform::Handle<platform::Text> _txtContinueValue;
  platform::Handle<platform::Button> _btnPlay;
  platform::Handle<YV_CardUI> _dailyCard;

  // Today's date on the daily card, which hides once today's daily is won; then Show.
  void Start() override;

  // Shows the panel, with the continue button only while a readable saved game waits.
  void Show();
  void Hide();

  void Click_Play();
  void Click_Continue();
  void Click_Achievement();
  // Asks for the invite code (a reply shows how many friends joined) and shares the invite.
  void Click_NativeShare();
};

}  // namespace hub
