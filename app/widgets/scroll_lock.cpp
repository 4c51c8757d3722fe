#include "app/widgets/scroll_lock.h"

#include "platform/core/game_object.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_tweens.h"

namespace hub {
namespace {
constexpr float kSamePosition = 1e-3f;
}

void ScrollLock::Start() {
  if (!scrollRect) scrollRect = GetComponent<platform::ScrollRect>();
  platform::ScrollRect* view = scrollRect.Get();
  if (view == nullptr) return;
  subscription_ =
      view->onValueChanged.Subscribe([this](platform::Vector2 position) { OnScrolled(position); });
}

void ScrollLock::OnDestroy() {
  spring_.Kill();
  if (platform::ScrollRect* view = scrollRect.Get(); view != nullptr && subscription_ != 0) {
    view->onValueChanged.Unsubscribe(subscription_);
  }
  subscription_ = 0;
}

void ScrollLock::OnScrolled(platform::Vector2 position) {
  // The spring's own moves come back here as changes too; they are no reason to start over.
  if (written_ && (position - *written_).Magnitude() < kSamePosition) return;
  // One spring at a time: the one running is dropped where it is.
  spring_.Kill();
  platform::ScrollRect* view = scrollRect.Get();
  if (view == nullptr) return;
  platform::Handle<platform::ScrollRect> watched(view);
  spring_ =
      platform::DONormalizedPos(*view, lockedPosition, kSpringSeconds).OnUpdate([this, watched] {
        // As the view reads it: an axis that doesn't scroll keeps its own value.
        if (watched) written_ = watched->normalizedPosition();
      });
}

}  // namespace hub
