/*
 * Switches the Ludo loading layers and runs the two toasts, each as a coroutine that slides a
 * panel in, waits and slides it out. SetToast and SetBlockingToast keep the same order: snap the
 * old run away, write the text and the time, then start the routine, which reads the time from the
 * member. Each toast has its own routine and panel, so one does not cut the other short.
 */
#include "ludo/shell/loading_manager.h"

#include "platform/core/rect_transform.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace ludo {
namespace {

constexpr float kSlideInSeconds = 0.2f;
constexpr float kToastSlideOutSeconds = 0.25f;
constexpr float kBlockingFadeInSeconds = 0.2f;
constexpr float kBlockingFadeOutSeconds = 0.1f;

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
  if (platform::Text* live = label.Get()) live->SetText(text);
}

platform::Image* ImageOf(platform::RectTransform& panel) {
  return panel.gameObject().GetComponent<platform::Image>();
}

void SetAlpha(platform::Image* image, float alpha) {
  if (image != nullptr) image->SetColor(image->color().WithAlpha(alpha));
}

}  // namespace

void ShowLoading(bool show, bool isFull) {
  if (LoadingManager* overlay = LoadingManager::Instance()) overlay->Loading(show, isFull);
}

void LoadingManager::Loading(bool show, bool isFull) {
  if (!show) {
    platform::SetActive(loading, false);
    platform::SetActive(fullLoading, false);
    platform::SetActive(dimLoading, false);
    return;
  }
  platform::SetActive(loading, true);
  if (isFull) {
    platform::SetActive(fullLoading, true);
  } else {
    platform::SetActive(dimLoading, true);
  }
}

// Unlike Loading, this clears both covers even when it turns the spinner on.
void LoadingManager::SpinLoading(bool show) {
  platform::SetActive(loading, show);
  platform::SetActive(fullLoading, false);
  platform::SetActive(dimLoading, false);
}

void LoadingManager::SetToast(const std::string& text, float time) {
  SnapToastAway();
  SetText(textToast, text);
  toastTime = time;
  toastRoutine_ = StartCoroutine(ToastRoutine());
}

void LoadingManager::SetBlockingToast(const std::string& text, float time) {
  SnapBlockingToastAway();
  SetText(textBlockingToast, text);
  blockingToastTime = time;
  blockingToastRoutine_ = StartCoroutine(BlockingToastRoutine());
}

void LoadingManager::SnapToastAway() {
  if (toastRoutine_.IsRunning()) StopCoroutine(toastRoutine_);
  // The routine ends as soon as it has started the slide out, so a tween may still move the panel
  // when no routine runs. It is killed in either case, or it would overwrite the position set
  // here.
  if (platform::RectTransform* panel = toast.Get()) {
    platform::DOKill(*panel);
    panel->SetAnchoredPosition({panel->anchoredPosition().x, kToastHiddenY});
  }
}

void LoadingManager::SnapBlockingToastAway() {
  if (blockingToastRoutine_.IsRunning()) StopCoroutine(blockingToastRoutine_);
  if (platform::RectTransform* panel = blockingToast.Get()) {
    platform::DOKill(*panel);
    panel->SetAnchoredPosition({panel->anchoredPosition().x, kBlockingToastHiddenY});
    platform::Image* image = ImageOf(*panel);
    // The fade runs on the image, not on the panel, so it is killed separately before the alpha
    // goes to zero.
    if (image != nullptr) platform::Tweens::Kill(static_cast<const platform::Graphic*>(image));
    SetAlpha(image, 0);
  }
}

platform::Routine LoadingManager::ToastRoutine() {
  platform::RectTransform* panel = toast.Get();
  if (panel == nullptr) co_return;
  platform::DOAnchorPosY(*panel, kToastShownY, kSlideInSeconds)
      .SetEase(platform::Ease::OutBack)
      .SetUpdate(true);
  // The slide in is added so that it does not eat into the time asked for: with 1.5 the wait is
  // 0.2 + 1.5 = 1.7 seconds.
  co_await platform::WaitForSecondsRealtime(kSlideInSeconds + toastTime);
  // The panel is looked up again because it may have been destroyed during the wait.
  if (platform::RectTransform* live = toast.Get()) {
    platform::DOAnchorPosY(*live, kToastHiddenY, kToastSlideOutSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetUpdate(true);
  }
}

platform::Routine LoadingManager::BlockingToastRoutine() {
  platform::RectTransform* panel = blockingToast.Get();
  if (panel == nullptr) co_return;
  platform::DOAnchorPosY(*panel, kToastShownY, kSlideInSeconds)
      .SetEase(platform::Ease::OutCubic)
      .SetUpdate(true);
  if (platform::Image* image = ImageOf(*panel)) {
    platform::DOFade(*image, kBlockingToastAlpha, kBlockingFadeInSeconds).SetUpdate(true);
  }
  co_await platform::WaitForSecondsRealtime(kSlideInSeconds + blockingToastTime);
  platform::RectTransform* live = blockingToast.Get();
  if (live == nullptr) co_return;
  // The darkening fades in 0.1 seconds, so it is gone halfway through the 0.2 second slide out.
  if (platform::Image* image = ImageOf(*live)) {
    platform::DOFade(*image, 0, kBlockingFadeOutSeconds).SetUpdate(true);
  }
  platform::DOAnchorPosY(*live, kBlockingToastHiddenY, kSlideInSeconds)
      .SetEase(platform::Ease::OutCubic)
      .SetUpdate(true);
}

}  // namespace ludo
