#include "ludo/screen/ludo_camera_bound.h"

#include "platform/core/camera_fit.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"

namespace ludo {

void Ludo_CameraBound::LateUpdate() {
  // The board's view is its parent's area: the screen for a board straight on its canvas, the
  // part the banner leaves for a board in the safe area.
  const platform::GameObject* parentObject = gameObject().parent();
  const auto* parent =
      parentObject != nullptr
          ? dynamic_cast<const platform::RectTransform*>(&parentObject->transform())
          : nullptr;
  const platform::Rect area =
      parent != nullptr ? parent->WorldRect() : platform::RectTransform::ScreenRect();
  size_ = platform::OrthographicSizeToFit(targetBounds.extents.x, targetBounds.extents.y,
                                          area.width, area.height, size_);
  if (!(size_ > 0) || !(area.height > 0)) return;
  pixels_per_unit_ = area.height / (2 * size_);
  const float parentScale = parent != nullptr ? parent->WorldScale().y : 1.0f;
  if (!(parentScale > 0)) return;
  const float scale = pixels_per_unit_ / parentScale;
  auto& rect = transformAs<platform::RectTransform>();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetLocalScale({scale, scale, 1});
  rect.SetAnchoredPosition(targetBounds.center * -scale);
}

}  // namespace ludo
