/*
 * Spends and restores one player's lives, keeping the recorded reasons, the icons and the count in
 * step.
 */
#include "carrom/match/life_handler.h"

#include "platform/core/game_object.h"

namespace carrom {
namespace {

void Show(const platform::Handle<platform::GameObject>& icon, bool shown) {
  if (platform::GameObject* live = icon.Get()) live->SetActive(shown);
}

}  // namespace

void LifeHandler::reduceLife(LIFE_REASON reason) {
  // A reason still at None marks an unspent life, so the reason passed in must not be None.
  if (reason3 == LIFE_REASON::None) {
    reason3 = reason;
    Show(life3, false);
  } else if (reason2 == LIFE_REASON::None) {
    reason2 = reason;
    Show(life2, false);
  } else if (reason1 == LIFE_REASON::None) {
    reason1 = reason;
    Show(life1, false);
  }
  // Stops at zero however often it is called.
  if (lifeLeft > 0) lifeLeft -= 1;
}

void LifeHandler::resetLife() {
  reason1 = reason2 = reason3 = LIFE_REASON::None;
  Show(life1, true);
  Show(life2, true);
  Show(life3, true);
  lifeLeft = 3;
}

}  // namespace carrom
