#pragma once

#include "platform/core/event.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

// A view that scrolls its content: drag it, flick it (it glides on and slows down), or turn
// the mouse wheel over it. Elastic content springs back when pulled past its ends; Clamped
// content stops at them. normalizedPosition is 0 at the content's left/bottom end and 1 at its
// right/top end.
class ScrollRect : public UiBehaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content() const;
  void SetContent(RectTransform* rect);
  // The visible area; the scroll rect's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rect);
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType movementType() const { return movement_type_; }
  void SetMovementType(MovementType value) { movement_type_ = value; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  // The share of the velocity left after one second.
  float decelerationRate() const { return deceleration_rate_; }
  void SetDecelerationRate(float value) { deceleration_rate_ = value; }
  // Canvas units per notch of the mouse wheel.
  float scrollSensitivity() const { return scroll_sensitivity_; }
  void SetScrollSensitivity(float value) { scroll_sensitivity_ = value; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 value) { velocity_ = value; }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  // Stops any glide.
  void StopMovement() { velocity_ = {}; }

  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
  };
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  float NormalizedOnAxis(int axis);
  void NotifyIfChanged();

  Handle<GameObject> content_;
  Handle<GameObject> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 60;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointer_start_;
  Vector2 content_start_;
  Vector2 previous_position_;
  Bounds view_bounds_;
  Bounds content_bounds_;
  Bounds previous_view_bounds_;
  Bounds previous_content_bounds_;
  bool has_previous_ = false;
};

}  // namespace platform
