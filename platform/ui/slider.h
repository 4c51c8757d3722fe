#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

// A value between minValue and maxValue, set by pressing or dragging along its track. The fill
// rect stretches from the start to the value and the handle sits at the value; both are moved
// inside their parents (the fill area and the handle area). Setting the value from code runs
// onValueChanged as a drag does, unless SetValueWithoutNotify.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return direction_; }
  void SetDirection(Direction value);
  float minValue() const { return min_; }
  void SetMinValue(float value);
  float maxValue() const { return max_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool value);
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  int axis() const;
  bool reversed() const;

  Handle<GameObject> fill_;
  Handle<GameObject> handle_;
  Direction direction_ = Direction::LeftToRight;
  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
  Vector2 offset_;
};

}  // namespace platform
