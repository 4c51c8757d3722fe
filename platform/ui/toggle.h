#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class ToggleGroup;

// An on/off switch: a tap flips it; its graphic (a check mark) shows while it is on. In a
// ToggleGroup at most one toggle is on (exactly one unless the group allows all off).
class Toggle : public Selectable, public PointerClickHandler {
 public:
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return is_on_; }
  // Changes the state and runs onValueChanged (when it changed).
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return toggle_transition_; }
  void SetToggleTransition(ToggleTransition value) { toggle_transition_ = value; }

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);

  bool is_on_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
  ToggleTransition toggle_transition_ = ToggleTransition::Fade;
};

class ToggleGroup : public UiBehaviour {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool value) { allow_switch_off_ = value; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Exactly one toggle on unless switching off is allowed (then at most one).
  void EnsureValidState();

  void Start() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> Members() const;
  std::vector<Handle<Toggle>> toggles_;
  bool allow_switch_off_ = false;
};

}  // namespace platform
