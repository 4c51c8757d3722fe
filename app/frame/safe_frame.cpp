/*
 * Fits a fixed-size frame into the rectangle that a sibling SafeArea panel leaves. MakeSafeFrame
 * builds both under one canvas and links them; SafeFrameFit then repeats the fit on every
 * LateUpdate, reading the area's current anchors and offsets and keeping nothing between calls.
 */
#include "app/frame/safe_frame.h"

#include <algorithm>

#include "app/frame/safe_area.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/build.h"

namespace hub {

void SafeFrameFit::Fit() {
  const platform::RectTransform* safe = area.Get();
  auto* frame = dynamic_cast<platform::RectTransform*>(&transform());
  const platform::GameObject* parent = gameObject().parent();
  if (safe == nullptr || frame == nullptr || parent == nullptr) return;
  const auto* holder = dynamic_cast<const platform::RectTransform*>(&parent->transform());
  if (holder == nullptr) return;
  // The area in the parent's space, from its anchors and offsets.
  const platform::Rect outer = holder->rect();
  const platform::Vector2 low{outer.x + safe->anchorMin().x * outer.width + safe->offsetMin().x,
                              outer.y + safe->anchorMin().y * outer.height + safe->offsetMin().y};
  const platform::Vector2 high{outer.x + safe->anchorMax().x * outer.width + safe->offsetMax().x,
                               outer.y + safe->anchorMax().y * outer.height + safe->offsetMax().y};
  const platform::Vector2 size = frame->sizeDelta();
  if (size.x <= 0 || size.y <= 0) return;
  // The tighter axis decides: a 1080 x 1920 frame in a 1080 x 1740 area gets min(1, 0.906) =
  // 0.906. The upper bound stops enlargement, and the lower one turns an inverted area into 0.
  const float scale =
      std::clamp(std::min((high.x - low.x) / size.x, (high.y - low.y) / size.y), 0.0f, 1.0f);
  frame->SetAnchorMin({0.5f, 0.5f});
  frame->SetAnchorMax({0.5f, 0.5f});
  frame->SetPivot({0.5f, 0.5f});
  const platform::Vector2 centre = (low + high) * 0.5f;
  const platform::Vector2 outer_centre{outer.x + outer.width * 0.5f, outer.y + outer.height * 0.5f};
  // The anchors sit at the parent's centre, so the position is an offset from there: 180 units
  // lost at the bottom move the frame up by 90.
  frame->SetAnchoredPosition(centre - outer_centre);
  frame->SetLocalScale({scale, scale, 1});
}

platform::GameObject* MakeSafeFrame(platform::GameObject* canvas, platform::Vector2 size) {
  platform::GameObject* area = platform::MakeRect(canvas, "SafeArea");
  area->AddComponent<SafeArea>();
  platform::GameObject* frame = platform::MakeRect(canvas, "Frame");
  platform::Place(frame, {0.5f, 0.5f}, size);
  frame->AddComponent<SafeFrameFit>()->area = &platform::RectOf(area);
  return frame;
}

}  // namespace hub
