/*
 * Builds a tween that reads and writes the group's alpha through its address, so a fade begun
 * halfway through another continues from the current alpha instead of jumping.
 */
#include "app/ui_services/group_fade.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"

namespace hub {

platform::Tween FadeGroup(platform::CanvasGroup& group, float endAlpha, float duration) {
  platform::CanvasGroup* target = &group;
  return platform::Tweens::To([target] { return target->alpha(); },
                              [target](float alpha) { target->SetAlpha(alpha); }, endAlpha,
                              duration)
      .SetTarget(target)
      .SetLink(group.gameObject());
}

}  // namespace hub
