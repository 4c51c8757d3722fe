#pragma once

#include <functional>
#include <string>

#include "app/frame/singleton.h"
#include "app/ui_services/tq_toast.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace platform {
class Transform;
}

namespace hub {

// A toast style as the designer made it: each call builds a fresh copy under a parent, with
// its look and its hasAutoHide, closeTime and _isTemp values. An empty template is a style
// that has none.
struct ToastTemplate {
  std::function<TQ_Toast*(platform::GameObject* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

// Short messages to the player. There is no queue: every toast is an object of its own, and
// several can be on screen at once.
class TQ_ToastManager : public InstanceOF<TQ_ToastManager> {
 public:
  platform::Handle<platform::GameObject> _safeArea;     // where toasts appear
  platform::Handle<platform::GameObject> _questParent;  // where QUEST toasts appear
  ToastTemplate _toastRed;
  ToastTemplate _toastGreen;
  ToastTemplate _toastGrey;
  ToastTemplate _toastYellow;
  ToastTemplate _toastBlack;
  ToastTemplate _toastQuest;
  ToastTemplate _toastUnlockAt;
  ToastTemplate _toastHand;

  // A copy of the style's template, started with the message and growing from zero width.
  // TUTE, HAND and values outside the enumeration have no template here and show nothing,
  // silently. Returns the toast, or nullptr when none was shown.
  TQ_Toast* ShowToast(const std::string& message, TOAST_COLOR color);
  // A HAND toast (a pointer) over target, with no text.
  TQ_Toast* ShowToastHand(platform::Transform* target);

  // The template ShowToast uses for a style (nullptr for TUTE, HAND and unknown values).
  const ToastTemplate* TemplateFor(TOAST_COLOR color) const;

 private:
  TQ_Toast* Start(const ToastTemplate& style, platform::GameObject* parent, TOAST_COLOR color,
                  const std::string& message);
};

}  // namespace hub
