#include "app/ui_services/tq_toast.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"

namespace hub {

void TQ_Toast::ShowToast(const std::string& msg) {
  if (platform::Text* label = _text.Get()) label->SetText(msg);
  width_tween_.Kill();
  width_tween_ =
      platform::DOScaleX(transform(), 1.0f, kGrowSeconds).SetEase(platform::Ease::InOutBack);
  if (hasAutoHide) {
    Invoke("CloseToast", closeTime * platform::Time::timeScale(), [this] { CloseToast(); });
  }
}

void TQ_Toast::CloseToast() {
  CancelInvoke();
  // A tap while it still grows: the growth stops where it is, so the shrink is the last word
  // on its width.
  width_tween_.Kill();
  if (_color == TOAST_COLOR::HAND) {
    if (_isTemp) platform::Destroy(&gameObject());
    return;
  }
  platform::Handle<platform::GameObject> self(&gameObject());
  const bool destroy = _isTemp;
  width_tween_ = platform::DOScaleX(transform(), 0.0f, kShrinkSeconds).OnComplete([self, destroy] {
    if (destroy && self) platform::Destroy(self);
  });
}

}  // namespace hub
