#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class Image;
}

namespace ludo {

// The Ludo settings panel, one in each Ludo scene: sound effects and music on or off (kept in
// the preferences), and for the run the seating, the dice and the speed; an about box with a
// link. In the game scene a change of seating or dice shows at once.
class Ludo_Settings : public platform::Component {
 public:
  platform::Handle<platform::Image> buttonSfx;    // the sound-effects switch's image
  platform::Handle<platform::Image> buttonMusic;  // the music switch's image
  platform::Sprite onImage;
  platform::Sprite offImage;
  platform::Handle<platform::GameObject> AboutUSMenu;
  platform::Handle<platform::GameObject> seatingSameTick, seatingOppositeTick;
  platform::Handle<platform::GameObject> diceSameTick, diceSeperateTick;
  // Named one step off the speed they mark: by Slow, by Normal and by Fast.
  platform::Handle<platform::GameObject> speedNormalTick, speedFastTick, speedFastestTick;

  // Refreshed (both switches, the ticks), then shown.
  void Show();
  void Hide();
  // The cute click, and the panel shown as it was.
  void openSettings();
  // A click; "ON" becomes "OFF", anything else "ON"; the switch (and the music) follows.
  void toggleSfx();
  void toggleMusic();
  void setSfx();
  // Also starts or stops the music at once.
  void setMusic();
  // The dice, seating and speed ticks; in a game the seating and the dice of the seat in turn
  // are applied again at once.
  void updateUI();
  void seatingSameAction();
  void seatingOppositeAction();
  void diceSeperateAction();
  void diceSingleAction();
  void speedSlowAction();
  void speedNormalAction();
  void speedFastAction();
  void AboutUs();
  void CloseAboutUs();
  // The click of the about box's link (the link itself is its Ludo_OpenUrl's).
  void openUrl();

 private:
  void showPanel(bool shown);
};

}  // namespace ludo
