#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {

class Button;
class GameObject;

// The device's back key (Escape on the desktop). A press acts on the topmost thing on screen
// that has a back action, and on nothing below it; while something blocks it (a scene change
// under way, a fade over the screen), a press does nothing, as taps do then.
//
// Whatever can be closed or left registers its back action while it is shown: a popup or panel
// its close, back or dismiss control, a screen its own way out. Of the entries whose element is
// shown, the topmost is the one drawn last: the higher canvas sorting order, then the later
// canvas, then the later element in that canvas's hierarchy (children over their parents). An
// element that is no part of the UI (no RectTransform: a scene's controller object, say) ranks
// below every UI element; that is where a screen's own back action goes. Between equals the
// later registration wins.
//
// Register and Unregister are the plain interface; the BackAction component below registers
// its object while it is enabled and active, which is what a popup shown and hidden by
// activating its root wants.
class BackActions final : public EngineService {
 public:
  using Id = std::uint64_t;

  // The current engine's helper, added on first use; from then on it reads the back key in
  // every frame's input step, after the UI has taken the frame's taps.
  static BackActions& Get();
  static BackActions* Find();

  // action runs on a back-key press while element is shown and topmost. The entry lasts until
  // Unregister, or until element is destroyed. Ids are never 0.
  Id Register(GameObject& element, std::function<void()> action);
  void Unregister(Id id);

  // While isBlocked() answers true, a press does nothing.
  Id AddBlocker(std::function<bool()> isBlocked);
  void RemoveBlocker(Id id);
  bool Blocked() const;

  // The element whose action a press would run now (blockers aside); null when no registered
  // element is shown.
  GameObject* Topmost();
  // One press: nothing while blocked or with nothing to act on; else the topmost entry's
  // action. True when an action ran.
  bool Press();

  void OnPhase(FramePhase phase) override;

 private:
  struct Entry {
    Id id;
    Handle<GameObject> element;
    std::function<void()> action;
  };
  struct Blocker {
    Id id;
    std::function<bool()> isBlocked;
  };

  const Entry* TopmostEntry();

  std::vector<Entry> entries_;
  std::vector<Blocker> blockers_;
  Id next_id_ = 1;
};

// Its object's back action while the component is enabled and the object active in the
// hierarchy: shown, it takes part; hidden or destroyed, it leaves.
class BackAction final : public Component {
 public:
  std::function<void()> action;

  void OnEnable() override;
  void OnDisable() override;

 private:
  BackActions::Id id_ = 0;
};

// A press of the back key does what a tap on the button does, while the button is shown.
BackAction* AddBackButton(Button& button);

}  // namespace platform
