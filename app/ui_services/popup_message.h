#pragma once

#include <deque>
#include <functional>
#include <string>

#include "app/frame/singleton.h"
#include "app/ui_services/popup_request.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace hub {

// The message popup. Requests wait in a queue and show one at a time, in arrival order; each
// is shown once the one before it has finished animating out.
class Popup_Message : public Singleton<Popup_Message> {
 public:
  platform::Handle<platform::GameObject> root;
  platform::Handle<platform::CanvasGroup> canvasGroup;
  platform::Handle<platform::GameObject> panel;  // scaled in and out
  platform::Handle<platform::Text> titleText;
  platform::Handle<platform::Text> subtitleText;
  platform::Handle<platform::Text> messageText;
  platform::Handle<platform::GameObject> singleButtonObj;
  platform::Handle<platform::Text> singleButtonText;
  platform::Handle<platform::GameObject> dualButtonObj;
  platform::Handle<platform::Text> confirmText;
  platform::Handle<platform::Text> cancelText;

  std::function<void()> onConfirm;  // of the popup on screen
  std::function<void()> onCancel;
  std::deque<PopupRequest> queue;
  bool isShowing = false;
  float animTime = 0.25f;

  void Show(PopupRequest request);
  // One button labelled buttonText ("OK" when empty); the subtitle line only when there is one.
  void ShowSimple(const std::string& title, const std::string& message,
                  const std::string& buttonText = "", std::function<void()> onConfirm = {},
                  const std::string& subtitle = "");
  // "Yes" runs onYes; "No" just closes.
  void ShowConfirm(const std::string& title, const std::string& message,
                   std::function<void()> onYes);
  // Animates the popup out; the next request shows when that has ended. Nothing while no
  // popup shows or it is already on its way out.
  void Hide();

  // The buttons: each hides the popup, runs its callback (if any) at once and clicks. While
  // the popup animates out they do nothing, so a callback runs once.
  void ClickConfirm();
  void ClickCancel();
  void ClickClose();

  // Animating out now.
  bool isHiding() const { return hiding_; }

 private:
  void TryShowNext();
  void SetupButtons(const PopupRequest& request);
  void AnimateIn();
  platform::Routine AutoClose(float seconds);
  void PlayClick();
  void KillTweens();

  bool hiding_ = false;
  platform::Coroutine auto_close_;
};

}  // namespace hub
