/*
 * Climbs from an object through its parents: an enabled, non-interactable group answers false, and
 * ignoreParentGroups ends the climb after that object's own groups are read.
 */
#include "platform/ui/canvas_group.h"

namespace platform {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* level = &object; level != nullptr; level = level->parent()) {
    bool stop = false;
    for (CanvasGroup* group : level->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      if (group->ignoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace platform
