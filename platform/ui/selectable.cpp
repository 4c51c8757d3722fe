/*
 * Turns pointer and selection events into one visual state and shows that state as a tint or a
 * press scale. The event handlers record flags and draw nothing; UpdateVisualState later derives
 * the state from them and calls ApplyState when it differs from the one last shown. The tint fade
 * is handed to the target graphic, while the scale fade is kept here as endpoints and a start time
 * that visualScale interpolates on demand.
 */
#include "platform/ui/selectable.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

double RealNow() {
  const Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->unscaledTime() : 0.0;
}

Color Times(Color color, float multiplier) {
  return {std::min(1.0f, color.r * multiplier), std::min(1.0f, color.g * multiplier),
          std::min(1.0f, color.b * multiplier), std::min(1.0f, color.a * multiplier)};
}

}  // namespace

bool Selectable::IsInteractable() const {
  return interactable_ && IsActive() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The order of the tests is the priority: a selected control still shows Pressed while held, and
// selection hides the highlight. Dragging outside with the button down ends Pressed without
// starting Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (has_selection_) return SelectionState::Selected;
  if (IsHighlighted()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (!IsActive()) return;
  UiSystem::Get().eventSystem().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  if (IsInteractable() && takesSelectionOnPress()) Select();
  // Recorded even when not interactable; Disabled is tested first, so the flag has no visible
  // effect until interaction is allowed again.
  pointer_down_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != 0) return;
  pointer_down_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointer_inside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointer_inside_ = false;
}
void Selectable::OnSelect() {
  has_selection_ = true;
}
void Selectable::OnDeselect() {
  has_selection_ = false;
}

void Selectable::Awake() {
  if (!target_graphic_) target_graphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Makes the next UpdateVisualState apply its state at once instead of fading from a stale one.
  state_shown_ = false;
}

// Clears the flags, since a press or hover from before must not reappear on enabling, and removes
// the tint and scale without a fade.
void Selectable::OnDisable() {
  pointer_inside_ = false;
  pointer_down_ = false;
  has_selection_ = false;
  if (Graphic* graphic = target_graphic_.Get();
      graphic != nullptr && transition_ == Transition::ColorTint) {
    graphic->CrossFadeColor(Color::White(), 0, true, true);
  }
  scale_from_ = scale_to_ = 1;
}

float Selectable::visualScale() const {
  if (transition_ != Transition::Scale) return 1;
  const float duration = colors_.fadeDuration;
  // Also keeps the division below away from a zero duration.
  if (duration <= 0) return scale_to_;
  const float t = Mathf::Clamp01(static_cast<float>((RealNow() - scale_start_) / duration));
  // For a press from 1 to 0.94 over 0.1 s, 0.05 s in gives t = 0.5 and a scale of 0.97.
  return scale_from_ + (scale_to_ - scale_from_) * t;
}

void Selectable::UpdateVisualState() {
  const SelectionState state = currentSelectionState();
  if (state_shown_ && state == shown_state_) return;
  const bool instant = !state_shown_;
  state_shown_ = true;
  shown_state_ = state;
  ApplyState(state, instant);
}

void Selectable::ApplyState(SelectionState state, bool instant) {
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Graphic* graphic = target_graphic_.Get();
      if (graphic == nullptr) break;
      Color color = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal:
          color = colors_.normalColor;
          break;
        case SelectionState::Highlighted:
          color = colors_.highlightedColor;
          break;
        case SelectionState::Pressed:
          color = colors_.pressedColor;
          break;
        case SelectionState::Selected:
          color = colors_.selectedColor;
          break;
        case SelectionState::Disabled:
          color = colors_.disabledColor;
          break;
      }
      graphic->CrossFadeColor(Times(color, colors_.colorMultiplier),
                              instant ? 0 : colors_.fadeDuration, true, true);
      break;
    }
    case Transition::Scale: {
      const float target = state == SelectionState::Pressed ? pressed_scale_ : 1.0f;
      // Read before the end and start time are overwritten, so a release halfway through a press
      // grows back from 0.97 without a jump.
      scale_from_ = instant ? target : visualScale();
      scale_to_ = target;
      scale_start_ = RealNow();
      break;
    }
  }
}

}  // namespace platform
