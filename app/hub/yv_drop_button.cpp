/*
 * Keeps the arrow and the part below in step through one flag: a click flips isDropped and SetUI
 * redraws both from it.
 */
#include "app/hub/yv_drop_button.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hub {

void YV_DropButton::Start() {
  isDropped = false;
  SetUI();
  platform::BindClick(_button.Get(), this, &YV_DropButton::Click_Action);
}

void YV_DropButton::Click_Action() {
  isDropped = !isDropped;
  SetUI();
}

void YV_DropButton::SetUI() {
  if (platform::GameObject* holder = _bottomHolder.Get()) holder->SetActive(isDropped);
  if (platform::Image* arrow = _dropImage.Get()) {
    platform::Vector3 scale = arrow->transform().localScale();
    // Only y is replaced, by 1 or -1; the arrow keeps its x and z scale.
    scale.y = isDropped ? -1.0f : 1.0f;
    arrow->transform().SetLocalScale(scale);
  }
}

}  // namespace hub
