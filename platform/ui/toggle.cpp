/*
 * Keeps on/off switches and the groups that make them exclusive. A tap or a setter ends in
 * Toggle::Set, which updates the state, lets the group turn the others off, then fades the graphic
 * and runs the callback. Toggles join their group when enabled and leave it when disabled, so a
 * group rules only over enabled ones.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

namespace platform {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle joins later, in OnEnable. One that is already on turns the group's other
  // toggles off as it joins.
  if (group != nullptr && IsActive()) {
    group->RegisterToggle(this);
    if (is_on_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (is_on_ == value) return;
  // Stored before the group is told: the others, on being turned off, ask whether any toggle is on
  // and must find this one.
  is_on_ = value;
  ToggleGroup* group = group_.Get();
  if (group != nullptr && group->isActiveAndEnabled() && IsActive()) {
    // Turning off the last toggle that is on is undone here unless the group allows it.
    if (is_on_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
      is_on_ = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggle_transition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(is_on_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* graphic = graphic_.Get();
  if (graphic == nullptr) return;
  graphic->CrossFadeAlpha(is_on_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !IsActive() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(this);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(this);
}

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Handle<Toggle>& handle : toggles_) {
    if (Toggle* toggle = handle.Get()) members.push_back(toggle);
  }
  return members;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  for (const Handle<Toggle>& known : toggles_) {
    if (known.Get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Handle<Toggle>& known) {
    return known.GetUnchecked() == toggle || !known.IsAlive();
  });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Members returns a separate list, so callbacks that add or remove toggles do not disturb this
  // loop.
  for (Toggle* other : Members()) {
    if (other == toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* toggle : Members()) {
    if (toggle->isOn()) return true;
  }
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* toggle : Members()) {
    if (toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allow_switch_off_;
  // Without this the last toggle would switch itself back on; the group's own setting is restored
  // afterwards.
  allow_switch_off_ = true;
  for (Toggle* toggle : Members()) {
    if (sendCallback) {
      toggle->SetIsOn(false);
    } else {
      toggle->SetIsOnWithoutNotify(false);
    }
  }
  allow_switch_off_ = allowed;
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = Members();
  if (!allow_switch_off_ && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    // Set skips the group while either is inactive, so the others are told here as well.
    NotifyToggleOn(members.front());
  }
  const std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    // The earliest registered toggle that is on wins.
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* toggle : on) {
      if (toggle != first) toggle->SetIsOn(false);
    }
  }
}

}  // namespace platform
