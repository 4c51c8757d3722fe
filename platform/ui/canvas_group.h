#pragma once

#include "platform/ui/ui_behaviour.h"

namespace platform {

// Alpha and input switches for a whole branch of the UI. Alpha multiplies down the hierarchy;
// with blocksRaycasts off nothing under it takes a pointer (it lets pointers through to what
// lies below); with alpha 0 and blocksRaycasts on it still takes them. interactable off makes
// every selectable under it non-interactable. ignoreParentGroups cuts the groups above it off.
class CanvasGroup final : public UiBehaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

  // Whether the groups over (and on) an object let it be interacted with.
  static bool GroupsAllowInteraction(const GameObject& object);

  void CollectUiParts(UiParts& parts) override { parts.AddGroup(this); }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace platform
