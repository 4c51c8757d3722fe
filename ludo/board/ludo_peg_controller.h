#pragma once

#include "ludo/board/ludo_constants.h"
#include "ludo/engine/ludo_enums.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/art/sprite.h"

namespace ludo {

// One peg on the board, a UI element under the board root. Its place is a 3D position as the
// board's world has it: x and z are the element's anchored position in board units, y is its
// height above the board. The top-down view does not draw the height; it changes only while
// the peg jumps, and the scale rule reads it.
class Ludo_Peg_Controller : public platform::Component {
 public:
  static constexpr float kJumpScale = 0.6f;

  Ludo_PEG_COLOR pegColor = Ludo_PEG_COLOR::RED;  // logic colour (designer-set)
  int pegIndex = 0;                               // 0 to 3 within its colour (designer-set)
  Ludo_TURN myPlayer = Ludo_TURN::NONE;           // the owning seat, set at game start
  platform::Vector3 pegHomePosition;              // its place in the house
  // Steps along its colour's path: 0 in its house, 1 its start tile, 57 home.
  int pegCurrentValue = 0;
  int pegStartValue = 0;  // designer-set steps at scene start; the game start sets 0
  bool hasReached = false;
  bool isPegInHouse = true;
  platform::Handle<platform::GameObject> clickButton;  // "Canvas/PegClicked"
  platform::Handle<platform::GameObject> activePeg;    // "ActivePeg", the movable marker
  platform::Vector3 pegCurrentPosition;                // resting place the fan-out offsets from
  platform::Vector3 pegOriginalScale = platform::Vector3::One();
  bool isOverLapping = false;  // laid out by the fan-out: the scale rule leaves it alone
  platform::Sprite pegSprite;  // current skin and base skin (the match screen sets them)
  platform::Sprite baseSprite;

  void Start() override;
  // While the peg jumps (its height differs from its house height) its scale is 0.6, else its
  // original scale; not while the fan-out lays it out.
  void FixedUpdate() override;

  void setPegActive();
  void setPegInactive();
  // The tap on the peg's marker: the turn engine decides whether it moves.
  void onPegClicked();
  // Back in the house at once.
  void pegReset();
  // Captured: back in the house with a jump, and the turn engine is told at once.
  void pegKilled();
  // Out of the fan-out: back on its resting place at once.
  void resetOverlap();

  platform::Vector3 position() const;
  void SetPosition(platform::Vector3 place);
  // One hop to a place: the ground track straight, the height on `jumps` arcs up to `power`
  // above the place's height. A sequence of one step, for appending.
  platform::Sequence jumpTo(platform::Vector3 place, float power, int jumps, float duration);
  // The fan-out's placing: at once, or by a 0.1 s move and scale.
  void layOut(platform::Vector3 place, platform::Vector3 scale, bool atOnce);

 private:
  // Steps 0 and the house as its resting place; its tweens stop.
  void backInHouse();
  void stopLayingOut();

  float height_ = 0;
  platform::Tween lay_move_;
  platform::Tween lay_scale_;
  platform::Tween jump_home_;
};

}  // namespace ludo
