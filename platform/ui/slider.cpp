/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rects. Code
 * and pointer input both end in Set, which clamps, stores, redraws and then notifies. A drag
 * travels there from a screen point through UpdateDrag, as a fraction of the track, and
 * SetNormalizedValue. Anchors are fractions of the parent, so the visuals follow a resized track
 * without being recomputed.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/rect_transform_utility.h"

namespace platform {
namespace {

// Null when the object is gone or its transform is not a RectTransform; callers then skip that
// part.
RectTransform* RectOf(const Handle<GameObject>& object) {
  GameObject* found = object.Get();
  return found != nullptr ? dynamic_cast<RectTransform*>(&found->transform()) : nullptr;
}

RectTransform* ParentRect(RectTransform* rect) {
  if (rect == nullptr) return nullptr;
  GameObject* parent = rect->gameObject().parent();
  return parent != nullptr ? dynamic_cast<RectTransform*>(&parent->transform()) : nullptr;
}

float& On(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* Slider::fillRect() const {
  return RectOf(fill_);
}
RectTransform* Slider::handleRect() const {
  return RectOf(handle_);
}

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect != nullptr ? &rect->gameObject() : nullptr;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect != nullptr ? &rect->gameObject() : nullptr;
  UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
  direction_ = value;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  min_ = value;
  // The old value may fall outside the new range, so it is clamped again and listeners hear of a
  // change. Set returns early when the value stands, yet its place in the range has moved, hence
  // the explicit UpdateVisuals.
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  whole_numbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
  // The ends are sorted because std::clamp needs low <= high, and minValue may be set above
  // maxValue.
  const float low = std::min(min_, max_);
  const float high = std::max(min_, max_);
  float clamped = std::clamp(value, low, high);
  if (whole_numbers_) clamped = std::round(clamped);
  return clamped;
}

float Slider::value() const {
  return whole_numbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero; it counts as the start.
  if (Mathf::Approximately(min_, max_)) return 0;
  return Mathf::InverseLerp(min_, max_, value());
}

void Slider::SetNormalizedValue(float value) {
  SetValue(Mathf::Lerp(min_, max_, value));
}

void Slider::Set(float input, bool sendCallback) {
  const float clamped = ClampValue(input);
  // Compared after clamping, so dragging on past an end, or within one whole-number step, notifies
  // nobody.
  if (value_ == clamped) return;
  value_ = clamped;
  // Runs before the callback, so listeners find the fill and handle already at the new value.
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(clamped);
}

// Changes anchors on the slider's axis and leaves the other axis as set. For value 3 in 0 to 10,
// the fill spans 0 to 0.3 and the handle sits at 0.3; reversed, the fill spans 0.7 to 1 and the
// handle sits at 0.7.
void Slider::UpdateVisuals() {
  const float normalized = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect()) {
    Vector2 anchor_min = fill->anchorMin();
    Vector2 anchor_max = fill->anchorMax();
    if (reversed()) {
      On(anchor_min, a) = 1 - normalized;
      On(anchor_max, a) = 1;
    } else {
      On(anchor_min, a) = 0;
      On(anchor_max, a) = normalized;
    }
    fill->SetAnchorMin(anchor_min);
    fill->SetAnchorMax(anchor_max);
  }
  if (RectTransform* handle = handleRect()) {
    Vector2 anchor_min = handle->anchorMin();
    Vector2 anchor_max = handle->anchorMax();
    On(anchor_min, a) = On(anchor_max, a) = reversed() ? 1 - normalized : normalized;
    handle->SetAnchorMin(anchor_min);
    handle->SetAnchorMax(anchor_max);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == 0;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The handle's parent is the track; a slider without a handle measures along the fill's parent
  // instead.
  RectTransform* area = ParentRect(handleRect());
  if (area == nullptr) area = ParentRect(fillRect());
  if (area == nullptr) return;
  const Rect rect = area->rect();
  const float size = On(rect.size(), axis());
  if (size <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) {
    return;
  }
  // Moves the origin from the pivot to the rect's lower left corner. On a 200-wide track with
  // rect.x = -100, a local x of 50 becomes 150, so along is 0.75 with no offset.
  local -= Vector2{rect.x, rect.y};
  const float along = Mathf::Clamp01((On(local, axis()) - On(offset_, axis())) / size);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Cleared on each press, or a grip left from an earlier handle drag would shift this one.
  offset_ = {};
  RectTransform* handle = handleRect();
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position)) {
    // Pressed on the handle: it keeps its place under the pointer instead of jumping.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 local)) {
      // The grip is measured from the handle's own origin; UpdateDrag subtracts it on later drags,
      // so the value does not change on the press itself.
      offset_ = local;
    }
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Dragging starts with the first movement, so small adjustments are not swallowed by the
  // threshold.
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value into range silently; UpdateVisuals follows because Set skips it when
  // nothing changed.
  Set(value_, false);
  UpdateVisuals();
}

}  // namespace platform
