/*
 * Moves a content element inside a view by drag, wheel, inertia and elastic return, and maps its
 * position to a normalized 0..1 value. UpdateBounds measures both rectangles in the view's local
 * space, and the other calculations work from those stored bounds, so it must run after anything
 * that moves or resizes the content and before CalculateOffset. Pointer events set the position
 * directly; LateUpdate then refreshes the layout, springs or coasts while no drag is on, measures
 * the drag's speed, and finally reports changes to listeners.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

// Resolves the handle on each call; the result is null when there is no object or its transform is
// not a RectTransform, so callers check it each time.
RectTransform* RectOf(const Handle<GameObject>& object) {
  GameObject* found = object.Get();
  return found != nullptr ? dynamic_cast<RectTransform*>(&found->transform()) : nullptr;
}

float& On(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float On(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far content may show past its edge when pulled by overStretching. The pull weakens with
// distance and stays under viewSize: 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// The engine's critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates e to the power -x by a polynomial, which stays stable for long frames.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float original_target = target;
  target = current - change;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // If the step went past the target, it lands on the target exactly and the velocity becomes 0,
  // so the spring does not swing back.
  if ((original_target - current > 0) == (output > original_target)) {
    output = original_target;
    velocity = dt > 0 ? (output - original_target) / dt : 0;
  }
  return output;
}

// Without a current engine the step is 0, and LateUpdate's dt > 0 tests then skip all motion and
// the division by dt.
float UnscaledDelta() {
  const Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->unscaledDeltaTime() : 0.0f;
}

}  // namespace

RectTransform* ScrollRect::content() const {
  return RectOf(content_);
}
void ScrollRect::SetContent(RectTransform* rect) {
  content_ = rect != nullptr ? &rect->gameObject() : nullptr;
}

RectTransform* ScrollRect::viewport() const {
  RectTransform* view = RectOf(viewport_);
  // With no usable viewport set, the scroll rect's own rectangle serves as the view.
  return view != nullptr ? view : rectTransform();
}
void ScrollRect::SetViewport(RectTransform* rect) {
  viewport_ = rect != nullptr ? &rect->gameObject() : nullptr;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  RectTransform* target = content();
  if (view == nullptr) return;
  Rect view_rect;
  const Affine2D view_to_screen = LocalToScreen(*view, &view_rect);
  view_bounds_ = {{view_rect.x, view_rect.y}, {view_rect.xMax(), view_rect.yMax()}};
  // Without content, or with a collapsed view, there is no mapping into view space, so the content
  // bounds are reset while the view bounds stay current.
  if (target == nullptr || !view_to_screen.Invertible()) {
    content_bounds_ = {};
    return;
  }
  Rect content_rect;
  const Affine2D content_to_view = view_to_screen.Inverse() * LocalToScreen(*target, &content_rect);
  const Rect bounds = content_to_view.Bounds(content_rect);
  Vector2 size = bounds.size();
  Vector2 center = bounds.center();
  // Content smaller than the view counts as filling it, from its pivot.
  const Vector2 excess = view_bounds_.size() - size;
  const Vector2 pivot = target->pivot();
  // Example: content 60 wide in a view of 100 has an excess of 40; with pivot x 0 the centre moves
  // right by 20, so the left edge stays and the bounds grow rightwards.
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = view_bounds_.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = view_bounds_.size().y;
  }
  content_bounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The correction that closes the gap between view and content edges, were the content moved by
// delta from its stored bounds. A disabled axis gives 0, as does Unrestricted movement. With the
// view at 0..100 and content at 0..300, a delta of 20 opens a gap on the left and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_type_ == MovementType::Unrestricted) return offset;
  Vector2 min = content_bounds_.min;
  Vector2 max = content_bounds_.max;
  if (horizontal_) {
    min.x += delta.x;
    max.x += delta.x;
    const float max_offset = view_bounds_.max.x - max.x;
    const float min_offset = view_bounds_.min.x - min.x;
    // UpdateBounds makes the content at least as large as the view, so a gap can open at one end
    // only; the 0.001 tolerance keeps rounding errors from causing corrections.
    if (min_offset < -0.001f) {
      offset.x = min_offset;
    } else if (max_offset > 0.001f) {
      offset.x = max_offset;
    }
  }
  if (vertical_) {
    min.y += delta.y;
    max.y += delta.y;
    const float max_offset = view_bounds_.max.y - max.y;
    const float min_offset = view_bounds_.min.y - min.y;
    if (max_offset > 0.001f) {
      offset.y = max_offset;
    } else if (min_offset < -0.001f) {
      offset.y = min_offset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* target = content();
  if (target == nullptr) return;
  const Vector2 now = target->anchoredPosition();
  // A disabled axis keeps its present position, whatever the caller worked out for it.
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) {
    target->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  // Stops content that is still coasting as soon as it is pressed, before any drag begins.
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* target = content();
  RectTransform* view = viewport();
  if (eventData.button != 0 || !isActiveAndEnabled() || target == nullptr || view == nullptr) {
    return;
  }
  UpdateBounds();
  // The pointer and content positions at the start are kept as a pair: OnDrag adds the whole
  // pointer movement to the start position instead of adding up steps, so the rubber band's
  // resistance does not build up from event to event.
  pointer_start_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                           pointer_start_);
  content_start_ = target->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* target = content();
  RectTransform* view = viewport();
  if (!dragging_ || eventData.button != 0 || !isActiveAndEnabled() || target == nullptr ||
      view == nullptr) {
    return;
  }
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, local)) {
    return;
  }
  UpdateBounds();
  Vector2 position = content_start_ + (local - pointer_start_);
  // The bounds describe the content where it is now, so the offset is asked for the step from
  // there to the wanted position.
  const Vector2 offset = CalculateOffset(position - target->anchoredPosition());
  position += offset;
  // The offset has just put the content back at its edge; taking off the rubber share lets it
  // stand past the edge again, by less than the pointer moved. Clamped movement stays at the edge.
  if (movement_type_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view_bounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view_bounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  // The velocity is kept, so LateUpdate can let the content coast on from it.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* target = content();
  if (!isActiveAndEnabled() || target == nullptr) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1;  // wheel away from the user shows what is above
  // With one scroll direction, the stronger wheel axis drives it, so a sideways wheel also scrolls
  // a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  // Makes the elastic return in the next LateUpdate three times slower, so it does not fight the
  // wheel; LateUpdate clears it at its end.
  scrolling_ = true;
  Vector2 position = target->anchoredPosition() + delta * scroll_sensitivity_;
  if (movement_type_ == MovementType::Clamped) {
    position += CalculateOffset(position - target->anchoredPosition());
  }
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* target = content();
  if (target == nullptr) return;
  // The content's size may have changed in this frame's updates.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*target);
  UpdateBounds();
  const float dt = UnscaledDelta();
  const Vector2 offset = CalculateOffset({});
  // Nothing moves while a drag holds the content, or when it is at rest within its edges.
  if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = target->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // An axis out of bounds is pulled back by the spring, which takes over its velocity; an axis
      // within bounds coasts if inertia is on.
      if (movement_type_ == MovementType::Elastic && On(offset, axis) != 0) {
        float speed = On(velocity_, axis);
        float smooth_time = elasticity_;
        if (scrolling_) smooth_time *= 3;
        const float now = On(target->anchoredPosition(), axis);
        On(position, axis) = SmoothDamp(now, now + On(offset, axis), speed, smooth_time, dt);
        // Speeds under one unit a second are cut to 0, as the decay alone would never quite end
        // the motion.
        if (std::fabs(speed) < 1) speed = 0;
        On(velocity_, axis) = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of 0.25
        // leaves half the speed after half a second, however many frames that took.
        On(velocity_, axis) *= std::pow(deceleration_rate_, dt);
        if (std::fabs(On(velocity_, axis)) < 1) On(velocity_, axis) = 0;
        On(position, axis) += On(velocity_, axis) * dt;
      } else {
        On(velocity_, axis) = 0;
      }
    }
    if (movement_type_ == MovementType::Clamped) {
      position += CalculateOffset(position - target->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  // Follows the drag's speed smoothly: at dt 0.02 the velocity moves a fifth of the way to the
  // measured one, so holding still before release lets it fade. This must come before
  // NotifyIfChanged, which overwrites previous_position_.
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 measured = (target->anchoredPosition() - previous_position_) / dt;
    velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  NotifyIfChanged();
  scrolling_ = false;
}

void ScrollRect::NotifyIfChanged() {
  RectTransform* target = content();
  if (target == nullptr) return;
  const Vector2 position = target->anchoredPosition();
  const bool changed = !has_previous_ || position != previous_position_ ||
                       view_bounds_.min != previous_view_bounds_.min ||
                       view_bounds_.max != previous_view_bounds_.max ||
                       content_bounds_.min != previous_content_bounds_.min ||
                       content_bounds_.max != previous_content_bounds_.max;
  if (!changed) return;
  // The new state is stored before listeners run, so if one of them moves the content, the next
  // LateUpdate sees that as a change of its own.
  previous_position_ = position;
  previous_view_bounds_ = view_bounds_;
  previous_content_bounds_ = content_bounds_;
  const bool first = !has_previous_;
  has_previous_ = true;
  // The first call just records a starting state and raises no event.
  if (!first) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable() {
  // A drag cut off here does not resume on enabling; OnDrag ignores events until a new
  // OnBeginDrag.
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float content_size = On(content_bounds_.size(), axis);
  const float view_size = On(view_bounds_.size(), axis);
  const float view_min = On(view_bounds_.min, axis);
  const float content_min = On(content_bounds_.min, axis);
  // Content that fits has no range to divide by, so the answer is one end or the other. Otherwise,
  // with a view of 100 starting at 0 and content of 300, a content start of 0 gives 0 and -200
  // gives 1.
  if (content_size <= view_size + 1e-4f) return view_min > content_min ? 1.0f : 0.0f;
  return (view_min - content_min) / (content_size - view_size);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* target = content();
  if (target == nullptr) return;
  // The layout is brought up to date first, so that a position set right after adding items uses
  // the new content size.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*target);
  UpdateBounds();
  const float hidden = On(content_bounds_.size(), axis) - On(view_bounds_.size(), axis);
  // The reverse of NormalizedOnAxis: with 200 hidden and the view starting at 0, a value of 0.5
  // wants the content to start at -100. The value is not limited to 0..1.
  const float content_min_wanted = On(view_bounds_.min, axis) - value * hidden;
  Vector2 position = target->anchoredPosition();
  const float wanted = On(position, axis) + content_min_wanted - On(content_bounds_.min, axis);
  if (std::fabs(On(position, axis) - wanted) > 0.01f) {
    On(position, axis) = wanted;
    // Set directly on the content, so this also moves an axis on which scrolling is disabled.
    // Ending the velocity keeps inertia from carrying the content off again.
    target->SetAnchoredPosition(position);
    On(velocity_, axis) = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() {
  return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOnAxis(value.x, 0);
  SetNormalizedPositionOnAxis(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
  return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPositionOnAxis(value, 0);
}
float ScrollRect::verticalNormalizedPosition() {
  return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPositionOnAxis(value, 1);
}

}  // namespace platform
