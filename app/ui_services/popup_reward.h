#pragma once

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace hub {

// "+amount" with an icon, popping in; its button collects it.
class Popup_Reward : public Singleton<Popup_Reward> {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kGrowSeconds = 0.4f;
  static constexpr float kCollectSeconds = 0.2f;

  platform::Handle<platform::GameObject> root;
  platform::Handle<platform::CanvasGroup> canvasGroup;
  platform::Handle<platform::Image> icon;
  platform::Handle<platform::Text> amountText;
  platform::Handle<platform::GameObject> holder;  // scaled in and out

  // Shows the popup: it fades in over 0.3 s while the holder grows from nothing to full size
  // over 0.4 s (out-back) with a punch of 0.2 on top.
  void Show(const platform::Sprite& iconSprite, int amount);
  // The holder shrinks away in 0.2 s, then the popup closes.
  void Collect();
};

}  // namespace hub
