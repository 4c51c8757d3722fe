#pragma once

#include "platform/core/handle.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {

// The colours a selectable's target graphic is tinted with in each state.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

// Base of the controls: interactable or not, and how it shows its state (normal, highlighted
// under the mouse, pressed, selected, disabled): a tint on a target graphic or a press scale.
// A selectable that is not interactable (itself or through a CanvasGroup) takes no click, but
// still takes the pointer, so nothing under it gets it.
class Selectable : public UiBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  enum class Transition { None, ColorTint, Scale };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  Transition transition() const { return transition_; }
  void SetTransition(Transition value) { transition_ = value; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& value) { colors_ = value; }
  // The Scale transition's size while pressed.
  float pressedScale() const { return pressed_scale_; }
  void SetPressedScale(float value) { pressed_scale_ = value; }
  Graphic* targetGraphic() const { return target_graphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { target_graphic_ = graphic; }

  // Interactable, active, and allowed by every CanvasGroup over it.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  bool IsPressed() const { return IsActive() && pointer_inside_ && pointer_down_; }
  bool IsHighlighted() const { return IsActive() && pointer_inside_ && !pointer_down_; }
  SelectionState currentSelectionState() const;
  // Takes the selection (the keyboard, for an input field).
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

  // Called by the UI before each drawn frame: shows the current state.
  virtual void UpdateVisualState();
  // The press scale now, for drawing.
  float visualScale() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CollectUiParts(UiParts& parts) override {
    if (parts.selectable == nullptr) parts.selectable = this;
  }

 protected:
  // Whether a press gives it the selection (input fields); other controls stay unselected,
  // so a tapped button does not stay tinted.
  virtual bool takesSelectionOnPress() const { return false; }
  bool hasSelection() const { return has_selection_; }

 private:
  void ApplyState(SelectionState state, bool instant);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  float pressed_scale_ = 0.94f;
  Handle<Graphic> target_graphic_;
  bool pointer_inside_ = false;
  bool pointer_down_ = false;
  bool has_selection_ = false;
  bool state_shown_ = false;
  SelectionState shown_state_ = SelectionState::Normal;
  // The press scale fades like a tint: from, to, start (real time), duration.
  float scale_from_ = 1;
  float scale_to_ = 1;
  double scale_start_ = 0;
};

}  // namespace platform
