#include "ludo/screen/ludo_camera_bound.h"

#include "platform/core/camera_fit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/canvas.h"

namespace ludo {

void Ludo_CameraBound::LateUpdate() {
  const platform::Screen& screen = platform::Engine::Current().screen();
  const float width = static_cast<float>(screen.widthPixels);
  const float height = static_cast<float>(screen.heightPixels);
  size_ = platform::OrthographicSizeToFit(targetBounds.extents.x, targetBounds.extents.y, width,
                                          height, size_);
  if (!(size_ > 0) || !(height > 0)) return;
  pixels_per_unit_ = height / (2 * size_);
  const platform::Canvas* canvas = gameObject().GetComponentInParent<platform::Canvas>();
  const float canvasScale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  const float scale = pixels_per_unit_ / canvasScale;
  auto& rect = transformAs<platform::RectTransform>();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetLocalScale({scale, scale, 1});
  rect.SetAnchoredPosition(targetBounds.center * -scale);
}

}  // namespace ludo
