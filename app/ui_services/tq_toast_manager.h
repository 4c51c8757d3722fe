#pragma once

#include <string>

#include "app/frame/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"
#include "platform/ui/build.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hub {

enum class TOAST_COLOR {
  RED = 0,
  GREEN = 1,
  GREY = 2,
  YELLOW = 3,
  BLACK = 4,
  QUEST = 5,
  TUTE = 6,
  UNLOCK_AT = 7,
  HAND = 8
};

// Short messages to the player.
//
// Stand-in: every toast is logged as "[Toast] <message>" and, under _safeArea when it is set,
// shown as a plain dark label near the bottom for two seconds; there are no styles or
// animations yet. TUTE and HAND show nothing, as they have no template.
class TQ_ToastManager : public InstanceOF<TQ_ToastManager> {
 public:
  static constexpr double kShowSeconds = 2.0;

  platform::Handle<platform::GameObject> _safeArea;

  void ShowToast(const std::string& message, TOAST_COLOR color) {
    if (color == TOAST_COLOR::TUTE || color == TOAST_COLOR::HAND) return;
    platform::Log::Info("[Toast] " + message);
    platform::GameObject* parent = _safeArea.Get();
    if (parent == nullptr) return;
    const platform::Color fill =
        color == TOAST_COLOR::QUEST ? platform::Theme::kPrimary : platform::Theme::kText;
    platform::Image* toast = platform::MakePanel(parent, "Toast", fill.WithAlpha(0.92f),
                                                 platform::Sprite::RoundedRect(40));
    toast->SetRaycastTarget(false);
    platform::Place(&toast->gameObject(), {0.5f, 0.2f}, {860, 120});
    platform::MakeText(&toast->gameObject(), "Message", message, platform::Theme::kBody,
                       platform::Theme::kTextOnPrimary);
    platform::Handle<platform::GameObject> shown(&toast->gameObject());
    Invoke("CloseToast", kShowSeconds, [shown] {
      if (shown) platform::Destroy(shown);
    });
  }
};

}  // namespace hub
