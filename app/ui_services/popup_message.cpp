/*
 * Shows message popups one at a time from a queue. Show adds a request, and TryShowNext fills the
 * labels, buttons and callbacks from the front one and animates it in. A click or the auto close
 * leads to Hide, whose finish step frees the popup and calls TryShowNext again. isShowing stays
 * true from the moment a request is taken until its closing animation ends, while hiding_ marks
 * only that closing part.
 */
#include "app/ui_services/popup_message.h"

#include <utility>

#include "app/ui_services/yv_audio_manager.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace hub {
namespace {

// The card grows from this scale when it opens and shrinks back to it when it closes.
constexpr float kHiddenScale = 0.8f;

// A handle that resolves to nothing is skipped, here and in SetShown, so a popup layout may leave
// parts out.
void SetLabel(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* shown = label.Get()) shown->SetText(text);
}

void SetShown(const platform::Handle<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}

// Returns a reference to one of its arguments, so both must outlive the use of the result;
// SetupButtons keeps its fallbacks static.
const std::string& Or(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

}  // namespace

void Popup_Message::Show(PopupRequest request) {
  queue.push_back(std::move(request));
  TryShowNext();
}

void Popup_Message::ShowSimple(const std::string& title, const std::string& message,
                               const std::string& buttonText, std::function<void()> onConfirm,
                               const std::string& subtitle) {
  PopupRequest request;
  request.title = title;
  request.subtitle = subtitle;
  request.message = message;
  request.confirmText = buttonText;
  request.onConfirm = std::move(onConfirm);
  Show(std::move(request));
}

// No cancel callback is set, so a click on No only closes the popup.
void Popup_Message::ShowConfirm(const std::string& title, const std::string& message,
                                std::function<void()> onYes) {
  PopupRequest request;
  request.title = title;
  request.message = message;
  request.confirmText = "Yes";
  request.cancelText = "No";
  request.onConfirm = std::move(onYes);
  request.useDualButtons = true;
  Show(std::move(request));
}

void Popup_Message::TryShowNext() {
  // Also holds back requests that arrive while a popup is closing; finish picks them up.
  if (isShowing || queue.empty()) return;
  PopupRequest request = std::move(queue.front());
  queue.pop_front();
  isShowing = true;
  hiding_ = false;
  SetLabel(titleText, request.title);
  SetLabel(messageText, request.message);
  if (platform::Text* subtitle = subtitleText.Get()) {
    subtitle->gameObject().SetActive(!request.subtitle.empty());
    subtitle->SetText(request.subtitle);
  }
  // The callbacks move into members because the request is a local that ends with this function,
  // while the clicks come later. SetupButtons may still read the request after this, as it uses
  // only the texts and the button flag.
  onConfirm = std::move(request.onConfirm);
  onCancel = std::move(request.onCancel);
  SetupButtons(request);
  SetShown(root, true);
  AnimateIn();
  // A time of 0 or less starts no timer, so the popup stays until it is clicked or hidden by a
  // call.
  if (request.autoCloseTime > 0) auto_close_ = StartCoroutine(AutoClose(request.autoCloseTime));
}

void Popup_Message::SetupButtons(const PopupRequest& request) {
  static const std::string kOk = "OK";
  static const std::string kCancel = "Cancel";
  SetShown(dualButtonObj, request.useDualButtons);
  SetShown(singleButtonObj, !request.useDualButtons);
  if (request.useDualButtons) {
    SetLabel(confirmText, Or(request.confirmText, kOk));
    SetLabel(cancelText, Or(request.cancelText, kCancel));
  } else {
    SetLabel(singleButtonText, Or(request.confirmText, kOk));
  }
}

// Run before each animation, so an opening tween still in progress can't pull against the closing
// one on the same alpha or scale.
void Popup_Message::KillTweens() {
  if (platform::CanvasGroup* group = canvasGroup.Get()) platform::Tweens::Kill(group);
  if (platform::GameObject* card = panel.Get()) platform::DOKill(card->transform());
}

void Popup_Message::AnimateIn() {
  KillTweens();
  if (platform::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(0);
    platform::DOFade(*group, 1, animTime);
  }
  if (platform::GameObject* card = panel.Get()) {
    card->transform().SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
    // OutBack goes slightly past full size before settling at 1.
    platform::DOScale(card->transform(), 1.0f, animTime).SetEase(platform::Ease::OutBack);
  }
}

platform::Routine Popup_Message::AutoClose(float seconds) {
  co_await platform::WaitForSeconds(seconds);
  Hide();
}

void Popup_Message::Hide() {
  // The second test ignores repeated calls during the closing animation, which would otherwise
  // start it again.
  if (!isShowing || hiding_) return;
  hiding_ = true;
  // The auto close belongs to the popup on screen: it must not fire on the next one.
  if (auto_close_.IsRunning()) StopCoroutine(auto_close_);
  auto_close_ = {};
  KillTweens();
  // Clears the flags before TryShowNext, which would return at once if isShowing were still true.
  const auto finish = [this] {
    SetShown(root, false);
    isShowing = false;
    hiding_ = false;
    TryShowNext();
  };
  if (platform::CanvasGroup* group = canvasGroup.Get()) platform::DOFade(*group, 0, animTime);
  platform::GameObject* card = panel.Get();
  // Without a card there is no scale tween to wait for, so the popup closes at once and the next
  // one may open inside this call.
  if (card == nullptr) {
    finish();
    return;
  }
  platform::DOScale(card->transform(), kHiddenScale, animTime)
      .SetEase(platform::Ease::InBack)
      .OnComplete(finish);
}

void Popup_Message::ClickConfirm() {
  if (!isShowing || hiding_) return;
  // Copied before Hide, because a popup without a card closes at once and TryShowNext may then
  // overwrite onConfirm with the next request's callback.
  const std::function<void()> callback = onConfirm;
  Hide();
  // Runs after Hide, so a popup requested by the callback waits in the queue until the closing
  // animation ends, or opens directly if there was no card.
  if (callback) callback();
  PlayClick();
}

void Popup_Message::ClickCancel() {
  if (!isShowing || hiding_) return;
  const std::function<void()> callback = onCancel;
  Hide();
  if (callback) callback();
  PlayClick();
}

// Closes without running either callback, just as the auto close does.
void Popup_Message::ClickClose() {
  if (!isShowing || hiding_) return;
  Hide();
  PlayClick();
}

void Popup_Message::PlayClick() {
  // The click sound is optional: with no audio manager the popup still works and only a warning is
  // logged.
  if (YV_AudioManager* audio = YV_AudioManager::instance.Get()) {
    audio->Play(CLIP_NAME::Click);
  } else {
    platform::Log::Warning("No YV_AudioManager is present");
  }
}

}  // namespace hub
