#include "app/widgets/scroll_lock.h"

#include "platform/core/game_object.h"
#include "platform/ui/scroll_rect.h"

namespace hub {
namespace {
constexpr float kSamePosition = 1e-3f;
}

void ScrollLock::Start() {
  if (!scrollRect) scrollRect = GetComponent<platform::ScrollRect>();
  platform::ScrollRect* view = scrollRect.Get();
  if (view == nullptr) return;
  subscription_ = view->onValueChanged.Subscribe(
      [this](platform::Vector2 position) { OnScrolled(position); });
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
  if (spring_.IsActive() && (position - written_).Magnitude() < kSamePosition) return;
  // One spring at a time: the one running is dropped where it is.
  spring_.Kill();
  platform::Handle<platform::ScrollRect> view = scrollRect;
  spring_ = platform::Tweens::To(
                [view] { return view ? view->normalizedPosition() : platform::Vector2{}; },
                [this, view](platform::Vector2 value) {
                  if (!view) return;
                  written_ = value;
                  view->SetNormalizedPosition(value);
                },
                lockedPosition, kSpringSeconds)
                .SetTarget(this)
                .SetLink(gameObject());
}

}  // namespace hub
