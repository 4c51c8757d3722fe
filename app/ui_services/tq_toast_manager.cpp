/*
 * Turns a style and a message into a live toast: the public methods pick a template and a parent,
 * and Start builds the copy, marks it with its style and sets it growing. The manager keeps no
 * list of toasts, so a returned pointer goes stale once a temporary toast has closed and been
 * destroyed.
 */
#include "app/ui_services/tq_toast_manager.h"

#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace hub {

const ToastTemplate* TQ_ToastManager::TemplateFor(TOAST_COLOR color) const {
  switch (color) {
    case TOAST_COLOR::RED:
      return &_toastRed;
    case TOAST_COLOR::GREEN:
      return &_toastGreen;
    case TOAST_COLOR::GREY:
      return &_toastGrey;
    case TOAST_COLOR::YELLOW:
      return &_toastYellow;
    case TOAST_COLOR::BLACK:
      return &_toastBlack;
    case TOAST_COLOR::QUEST:
      return &_toastQuest;
    case TOAST_COLOR::UNLOCK_AT:
      return &_toastUnlockAt;
    case TOAST_COLOR::TUTE:
    case TOAST_COLOR::HAND:
      return nullptr;
  }
  return nullptr;
}

TQ_Toast* TQ_ToastManager::ShowToast(const std::string& message, TOAST_COLOR color) {
  const ToastTemplate* style = TemplateFor(color);
  if (style == nullptr || !*style) return nullptr;
  platform::GameObject* parent = color == TOAST_COLOR::QUEST ? _questParent.Get() : _safeArea.Get();
  return Start(*style, parent, color, message);
}

TQ_Toast* TQ_ToastManager::ShowToastHand(platform::Transform* target) {
  if (!_toastHand) return nullptr;
  // A null target becomes a null parent, which Start logs and turns into nullptr.
  return Start(_toastHand, target != nullptr ? &target->gameObject() : nullptr, TOAST_COLOR::HAND,
               "");
}

TQ_Toast* TQ_ToastManager::Start(const ToastTemplate& style, platform::GameObject* parent,
                                 TOAST_COLOR color, const std::string& message) {
  if (parent == nullptr) {
    // A toast outside every canvas would never be seen.
    platform::Log::Warningf("[Toast] No parent to show \"{}\" under", message);
    return nullptr;
  }
  TQ_Toast* toast = style.build(parent);
  if (toast == nullptr) return nullptr;
  // The builders leave _color at GREY. CloseToast reads it to decide whether to shrink or, for
  // HAND, to go at once.
  toast->_color = color;
  toast->ShowToast(message);
  // Just x starts at zero, because the growth tween changes x alone; y or z at zero would stay
  // there.
  toast->transform().SetLocalScale({0, 1, 1});
  return toast;
}

}  // namespace hub
